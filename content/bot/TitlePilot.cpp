#include "content/bot/TitlePilot.h"

#include "content/bot/WidgetTaps.h"
#include "framework/startup/FadeLayer.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "title/TitleMain.h"
#include "title/TitleStat.h"
#include "title/TitleUI.h"

namespace kro::bot {
namespace {

kro::Title::TitleMain* FindTitleMain(platform::Scene& scene) {
    platform::SceneObject* object = scene.Find("TitleMain");
    return object == nullptr ? nullptr : object->GetComponent<kro::Title::TitleMain>();
}

}  // namespace

void TitlePilot::OnSceneEntered(PilotContext& context) {
    pressedStart = false;
    context.report("title: the title scene is up");
}

void TitlePilot::OnFrame(PilotContext& context, float /*deltaTime*/) {
    if (pressedStart || !context.touches.Idle()) return;
    kro::Title::TitleMain* main = FindTitleMain(context.scene);
    // The screen takes touches once the managers are set up and the cover is gone.
    if (main == nullptr || !main->isSetup || main->fadeLayer == nullptr || main->fadeLayer->Object().ActiveSelf()) {
        return;
    }
    const kro::Title::TitleUI* ui = main->titleStat != nullptr ? main->titleStat->titleUI : nullptr;
    if (ui == nullptr || ui->startButton == nullptr) return;
    const auto* rect = ui->startButton->Object().GetComponent<platform::UiRect>();
    if (rect == nullptr) return;
    TapWidget(context.touches, *rect);
    pressedStart = true;
    context.report("title: pressed START, a new run begins");
}

void RegisterTitlePilot() {
    RegisterPilot("TitleScene", [] { return std::make_unique<TitlePilot>(); });
}

}  // namespace kro::bot
