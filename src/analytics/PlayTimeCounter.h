// PlayTimeCounter - keeps the play-time clock of the save data honest across
// app switches, so the play time the analytics events carry counts only time
// spent in the app.
//
// One per process, on a scene object "PlayTimeCounter" kept across scene
// loads, created by CreateAtStart: the class-level hook that runs once after
// the first scene has loaded (installed by InstallAnalyticsHooks). Once the
// process start-up has put the save data in place it restarts the clock
// (SaveData.playStartTime = now, then save). Leaving the app banks the time
// played so far into the process's total; coming back restarts the clock, so
// the time away is never counted. Main thread only.
#pragma once

#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Sequence.h"

namespace Tessel {

class PlayTimeCounter : public platform::ClonedComponent<PlayTimeCounter, platform::Behaviour> {
public:
    static constexpr std::string_view ObjectName = "PlayTimeCounter";

    static inline PlayTimeCounter* instance = nullptr;

    PlayTimeCounter() = default;
    PlayTimeCounter(const PlayTimeCounter&) = default;
    ~PlayTimeCounter() override;

    // Creates the counter on its kept object unless one exists; needs a running engine.
    static void CreateAtStart();

protected:
    void OnStart() override;
    void OnFocusChanged(bool focused) override;

private:
    static bool SaveDataReady();
    static void RestartClock();
    static platform::Sequence RestartWhenSaveDataReadyIE();
};

}  // namespace Tessel
