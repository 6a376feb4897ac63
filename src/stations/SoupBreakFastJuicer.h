#pragma once
#include "stations/JugStation.h"

namespace zestoria {

// The soup pot. The busy flag and the timer belong to each bowl, and the fill time is a fixed 3 s:
// no stored time or upgrade changes it. The bowl's soup (child 0) is hidden while it grows to full
// size, and the pot is put back after every fill; no bowl is filled but by the soup button.
class SoupBreakFastJuicer final : public JugStation {
  Z_COMPONENT(SoupBreakFastJuicer)

 public:
  void jugSoupFillGlass(GameObject* bowl) { request(bowl); }

 protected:
  const Row& row() const override;
  bool busyFor(const JugGlass& bowl) const override;
  void setBusy(JugGlass& bowl, bool busy) override;
  void onAccepted(JugGlass& bowl) override;
  GameObject* timerFor(JugGlass& bowl) const override;
  float fillSeconds() const override { return kSoupSeconds; }
  void rise(JugGlass& bowl, float seconds, std::function<void()> done) override;
  void onFull(JugGlass& bowl) override;
  void reportFilled(JugGlass& bowl) override;

 private:
  static constexpr float kSoupSeconds = 3.0f;
};

}  // namespace zestoria
