// TitleMain - the title scene's entry behaviour and the game's entry point.
//
// It covers the screen, runs the process start-up, connects the analytics
// and attribution services and brings the saved upgrade levels in step with
// the upgrade types. Then: a first start goes straight into a new run; a run
// left in the battle or backpack scene resumes there at once; otherwise the
// title's managers are set up and the title screen fades in. EntryGame
// starts a new run with its start values and loads the battle.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/SystemPhases.h"
#include "platform/core/Behaviour.h"
#include "title/ATitleManager.h"
#include "title/TitleEvent.h"

namespace platform {
class TextLabel;
}
namespace Tessel {
class FadeLayer;
}
namespace kro::Common {
class SaveData;
}

namespace kro::Title {

class TitleStat;

class TitleMain : public platform::ClonedComponent<TitleMain, platform::Behaviour> {
public:
    TitleMain() = default;
    TitleMain(const TitleMain& other);

    Tessel::FadeLayer* fadeLayer = nullptr;
    float fadePeriod = 0.3F;
    std::string battleSceneName = "BattleScene";
    std::string backpackSceneName = "BackPackScene";
    platform::TextLabel* nowLoadingText = nullptr;
    TitleStat* titleStat = nullptr;
    TitleEvent titleEvent;
    std::vector<Tessel::IUpdateSystem*> updateSystems;
    Common::SaveData* saveData = nullptr;
    bool isSetup = false;

    void EntryGame();
    void Reload(const std::string& sceneName);

    // Managers in set-up order: title screen, gem display, upgrade shop.
    [[nodiscard]] const std::vector<std::unique_ptr<ATitleManager>>& Managers() const noexcept {
        return managers;
    }

    void RemapReferences(const platform::CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame(float deltaTime) override;

private:
    platform::Sequence StartUp();
    platform::Sequence SetupManagers();
    platform::Sequence ReloadCoroutine(std::string sceneName);
    void StartNewRunData();

    std::vector<std::unique_ptr<ATitleManager>> managers;
};

}  // namespace kro::Title
