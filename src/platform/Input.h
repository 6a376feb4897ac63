#pragma once

namespace zestoria {

// Keys the game polls. The front end owns the state: it raises the back key (Escape on the desktop)
// for exactly the one frame after the key went down, so "pressed this frame" checks fire once.
class Input {
 public:
  static bool backPressed();
  // Front end only: set before the frame's tick, cleared after it.
  static void setBackPressed(bool pressed);
};

}  // namespace zestoria
