/*
 * Drives the title screen as a small state machine that advances by at most one step per idle
 * frame. OnSceneEntered resets it, OnFrame waits for the previous touch to finish, and Act looks
 * at the live widgets and chooses the next tap. The path runs from Title through ShopOpening,
 * Buying and ShopClosing to Started, or straight from Title to Started when nothing can be bought.
 * The chosen upgrade and its price are picked in the first step and carried through the later
 * ones, while success is judged by the saved level and not by the tap.
 */
#include "content/bot/TitlePilot.h"

#include <string>

#include "content/bot/WidgetTaps.h"
#include "data/master/ResourcesData.h"
#include "data/save/Singleton.h"
#include "data/upgrades/PermanentUpgradeType.h"
#include "framework/startup/FadeLayer.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "title/PermanentUpgradeListContent.h"
#include "title/PermanentUpgradeUI.h"
#include "title/TitleMain.h"
#include "title/TitleStat.h"
#include "title/TitleUI.h"

namespace kro::bot {
namespace {

// A purchase shows in the save within a few frames of the tap; past this the bot gives up on it.
constexpr int kPurchaseFrameLimit = 30;

kro::Title::TitleMain* FindTitleMain(platform::Scene& scene) {
    platform::SceneObject* object = scene.Find("TitleMain");
    return object == nullptr ? nullptr : object->GetComponent<kro::Title::TitleMain>();
}

// The screen takes touches once the managers are set up and the cover is gone.
bool TitleIsUp(const kro::Title::TitleMain* main) {
    // The checks run left to right, so each pointer is tested before it is followed. An active
    // fade layer object means the cover is still up.
    return main != nullptr && main->isSetup && main->titleStat != nullptr &&
           main->titleStat->titleUI != nullptr && main->fadeLayer != nullptr &&
           !main->fadeLayer->Object().ActiveSelf();
}

// An upgrade that was never bought has no entry in the save and counts as level 0.
int SavedLevel(const Common::SaveData& save, const std::string& typeName) {
    const auto element = save.permanentUpgrades.GetElement(typeName);
    return element != nullptr ? element->value : 0;
}

// The cheapest next level the gems pay for; nullptr when none. Sets price to it.
const Common::PermanentUpgradeType* CheapestAffordable(int& price) {
    const Common::Singleton* process = Common::Singleton::Current();
    if (process == nullptr || process->resourceData == nullptr) return nullptr;
    const Common::SaveData& save = process->saveData;
    const Common::PermanentUpgradeType* cheapest = nullptr;
    for (const Common::PermanentUpgradeType& type : process->resourceData->permanentUpgradeTypes()) {
        const int level = SavedLevel(save, type.typeName);
        const auto& prices = type.upgradeDefinition.requireOfNextLevel;
        // Skips upgrades at their maximum level and those whose price list ends early, which also
        // keeps the index below in range.
        if (level < 0 || level >= type.upgradeDefinition.maxLevel ||
            static_cast<std::size_t>(level) >= prices.size()) {
            continue;
        }
        // The current level is the index of the next price: at level 2, prices[2] is what level 3
        // costs.
        const int next = prices[static_cast<std::size_t>(level)];
        // The strict comparison keeps the first of equal prices. With 100 gems and prices 120, 80,
        // 80, the second type is chosen. The price is only written along with a choice, so it
        // keeps its old value when nullptr is returned.
        if (next > save.gem || (cheapest != nullptr && next >= price)) continue;
        cheapest = &type;
        price = next;
    }
    return cheapest;
}

// Returns false, with no touch queued, when the widget is missing or has no rectangle.
bool Tap(PilotContext& context, const platform::ObjectComponent* widget) {
    const auto* rect = widget != nullptr ? widget->Object().GetComponent<platform::UiRect>() : nullptr;
    if (rect == nullptr) return false;
    TapWidget(context.touches, *rect);
    return true;
}

bool Pressable(const platform::Button* button) {
    return button != nullptr && button->Object().ActiveInHierarchy() && button->IsInteractable();
}

}  // namespace

void TitlePilot::OnSceneEntered(PilotContext& context) {
    // The step has to go back to Title here, since Started makes OnFrame ignore every later frame.
    step = Step::Title;
    wanted = nullptr;
    context.report("title: the title scene is up");
}

void TitlePilot::OnFrame(PilotContext& context, float /*deltaTime*/) {
    // A tap spans more than one frame, so acting before the touches are idle would overlap two
    // taps.
    if (step == Step::Started || !context.touches.Idle()) return;
    Act(context);
}

void TitlePilot::Act(PilotContext& context) {
    // The title objects are looked up again on each call, so no widget pointer is held from one
    // frame to the next.
    kro::Title::TitleMain* main = FindTitleMain(context.scene);
    if (!TitleIsUp(main)) return;
    const kro::Title::TitleStat& stat = *main->titleStat;
    const kro::Title::TitleUI& ui = *stat.titleUI;
    const kro::Title::PermanentUpgradeUI* shop = stat.permanentUpgradeUI;
    switch (step) {
        case Step::Title:
            // The button and the shop are tested first, so an upgrade is only chosen when the shop
            // can be opened.
            if (Pressable(ui.upgradeButton) && shop != nullptr &&
                (wanted = CheapestAffordable(price)) != nullptr) {
                Tap(context, ui.upgradeButton);
                step = Step::ShopOpening;
                return;
            }
            // While START cannot be pressed the step stays at Title, and the next idle frame
            // weighs the purchase again.
            PressStart(context, ui);
            return;
        case Step::ShopOpening: {
            // The shop takes input once it has faded in.
            if (shop->canvasGroup == nullptr || !shop->canvasGroup->interactable) return;
            for (const kro::Title::PermanentUpgradeListContent* row : shop->listContents) {
                // Rows are matched by the address of the upgrade type, so the shop and the
                // resource data must share the same objects.
                if (row->targetUpgradeType != wanted || !Pressable(row->upgradeButton)) continue;
                // Read before the tap, because the Buying step recognises a purchase by the level
                // rising above this value.
                levelBefore = SavedLevel(Common::Singleton::Get().saveData, wanted->typeName);
                framesWaited = 0;
                Tap(context, row->upgradeButton);
                step = Step::Buying;
                return;
            }
            context.report("title: the shop offers no button for " + wanted->typeName);
            CloseShop(context, *shop);
            return;
        }
        case Step::Buying: {
            const int level = SavedLevel(Common::Singleton::Get().saveData, wanted->typeName);
            if (level > levelBefore) {
                context.report("title: bought " + wanted->typeName + " level " + std::to_string(level) +
                               " for " + std::to_string(price) + " gems");
            } else if (++framesWaited < kPurchaseFrameLimit) {
                // The first 29 checks without a higher level wait; the 30th falls through to the
                // failure report. Only frames on which Act gets this far are counted.
                return;
            } else {
                context.report("title: the purchase of " + wanted->typeName + " did not go through");
            }
            // Success and time-out both end here, so a failed purchase is not tried again on this
            // visit.
            CloseShop(context, *shop);
            return;
        }
        case Step::ShopClosing:
            // START is pressable again once the title panels are back.
            PressStart(context, ui);
            return;
        case Step::Started:
            return;
    }
}

void TitlePilot::PressStart(PilotContext& context, const kro::Title::TitleUI& ui) {
    // The step changes only once the tap is queued; until then the caller's step stays as it is
    // and the press is tried again.
    if (!Pressable(ui.startButton) || !Tap(context, ui.startButton)) return;
    step = Step::Started;
    context.report("title: pressed START, a new run begins");
}

void TitlePilot::CloseShop(PilotContext& context, const kro::Title::PermanentUpgradeUI& shop) {
    Tap(context, shop.closeButton);
    step = Step::ShopClosing;
}

void RegisterTitlePilot() {
    // Registers a factory under the scene name, so each call to it makes a pilot with fresh state.
    RegisterPilot("TitleScene", [] { return std::make_unique<TitlePilot>(); });
}

}  // namespace kro::bot
