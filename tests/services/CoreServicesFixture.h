#pragma once
#include "platform/EngineFixture.h"
#include "platform/MainThreadQueue.h"
#include "platform/ManualWallClock.h"
#include "platform/Services.h"
#include "services/CustomAnalytics.h"
#include "services/RemoteValues.h"

namespace zestoria::test {

// A fresh engine with recording service backends, no cached consent, no remote-values object yet
// and nothing left on the main-thread queue from another test.
class CoreServicesTest : public EngineTest {
 protected:
  CoreServicesTest() { reset(); }
  ~CoreServicesTest() override { reset(); }

  static void reset() {
    RemoteValues::discardInstance();  // first: a completion still queued then finds no instance
    MainThreadQueue::drain();
    Services::useRecorders();
    CustomAnalytics::ConsentValue = -1;
  }
  static ManualWallClock& wallClock() { return *Services::manualClock(); }
};

}  // namespace zestoria::test
