#include "analytics/PlayTimeCounter.h"

#include "data/save/DateTime.h"
#include "data/save/Singleton.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace Tessel {

using kro::Common::Singleton;

PlayTimeCounter::~PlayTimeCounter() {
    if (instance == this) instance = nullptr;
}

void PlayTimeCounter::CreateAtStart() {
    if (instance != nullptr) return;
    platform::Engine* engine = platform::Engine::Instance();
    if (engine == nullptr) {
        platform::Log::Error(
            "PlayTimeCounter: no running engine to carry the play-time clock; play time is not counted");
        return;
    }
    instance = &engine->Persistent().CreateObject(std::string(ObjectName)).AddComponent<PlayTimeCounter>();
}

bool PlayTimeCounter::SaveDataReady() {
    // The start-up publishes the singleton before its save data is read; reading the save
    // (LoadSave, then Initialized in the same step) always leaves a play start time, which a
    // default record before loading never has.
    return Singleton::Current() != nullptr && Singleton::Get().saveData.playStartTime != 0;
}

void PlayTimeCounter::RestartClock() {
    Singleton::Get().saveData.playStartTime = kro::Common::DateTime::NowEncoded();
    Singleton::Get().Save();
}

platform::Sequence PlayTimeCounter::RestartWhenSaveDataReadyIE() {
    co_yield platform::Wait::Until(&SaveDataReady);
    RestartClock();
}

void PlayTimeCounter::OnStart() {
    StartSequence(RestartWhenSaveDataReadyIE());
}

void PlayTimeCounter::OnFocusChanged(bool focused) {
    if (!SaveDataReady()) return;
    if (focused) {
        RestartClock();
    } else {
        // Bank the time played up to now: the restart on return would otherwise drop it with the time away.
        (void)Singleton::Get().saveData.wholePlayTime();
    }
}

}  // namespace Tessel
