#pragma once
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "services/AudioSource.h"

namespace zestoria {

class GameObject;
class Image;
class VideoPlayer;

// The splash video: plays once per run of the app on a full-screen object, with its sound, and
// hides the object when it ends. Every later start of the component (a later load of its scene)
// hides the object at once. "first_open" is sent at every start.
class StreamVideo final : public Component {
  Z_COMPONENT(StreamVideo)

 public:
  // Where the video's source comes from; only a clip is used.
  enum class VideoSource { VideoClip, Url };

  Ref<Image> image;         // shows the video; shown once the video plays
  std::string videoToPlay;  // the clip's name (assets/videos.json)
  Ref<VideoPlayer> videoPlayer;                // made when it plays
  VideoSource videoSource = VideoSource::VideoClip;  // not used
  std::optional<AudioSource> audioSource;      // made when it plays
  Ref<GameObject> loadingImage;                // shown until the video plays
  // The clip's sound track, played on the audio source while the video plays (the stand-in player
  // carries none of its own).
  std::string videoSound;

  void start() override;

 private:
  Routine playVideo();
};

}  // namespace zestoria
