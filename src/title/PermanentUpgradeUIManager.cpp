/*
 * Runs the permanent upgrade shop of the title: opening and closing it, filling its rows and
 * selling levels. Set-up connects the buttons; the first opening builds the rows, and each opening
 * or closing starts three timed sequences side by side for the camera, the title panels and the
 * shop panel. A purchase goes from a row's button to the saved level, after which the rows are
 * redrawn from the save, so a row keeps no level of its own. The title's shared state and events
 * must be assigned before set-up runs.
 */
#include "title/PermanentUpgradeUIManager.h"

#include <string>

#include "data/master/ResourcesData.h"
#include "data/save/SaveData.h"
#include "data/upgrades/PermanentUpgradeType.h"
#include "platform/animation/AnimationController.h"
#include "platform/animation/Curve.h"
#include "platform/animation/Interpolation.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "title/PermanentUpgradeListContent.h"
#include "title/PermanentUpgradeUI.h"
#include "title/TitleAccess.h"
#include "title/TitleEvent.h"
#include "title/TitleStat.h"
#include "title/TitleUI.h"

namespace kro::Title {
namespace {

// A scene without a curve moves linearly rather than not at all.
float Ease(const platform::Curve* curve, float x) {
    return curve != nullptr ? curve->Evaluate(x) : x;
}

// Both flags change together, so that a faded-out panel neither reacts nor catches touches meant
// for what lies beneath it.
void TakeInput(platform::CanvasGroup& group, bool takes) {
    group.interactable = takes;
    group.blocksTouches = takes;
}

// The title's start-up gives every upgrade type a saved level; one missing all
// the same reads as level 0 and is added at the first purchase, so it is kept.
int LevelOf(const Common::SaveData& save, const std::string& typeName) {
    const auto element = save.permanentUpgrades.GetElement(typeName);
    return element != nullptr ? element->value : 0;
}

// Returns a reference into the save, not a copy, so writing to it changes the saved level. A
// missing entry is added at 0 and looked up again to get the stored element.
int& SavedLevel(Common::SaveData& save, const std::string& typeName) {
    auto element = save.permanentUpgrades.GetElement(typeName);
    if (element == nullptr) {
        save.permanentUpgrades.Add(typeName, 0);
        element = save.permanentUpgrades.GetElement(typeName);
    }
    return element->value;
}

}  // namespace

platform::Sequence PermanentUpgradeUIManager::Setup() {
    if (titleStat->titleUI != nullptr && titleStat->titleUI->upgradeButton != nullptr) {
        // The listeners capture this, so the manager must live as long as the buttons can be
        // clicked. Running set-up twice would make each click count twice.
        titleStat->titleUI->upgradeButton->onClick.AddListener([this] { OpenUpgradeUI(); });
    }
    if (titleStat->permanentUpgradeUI != nullptr && titleStat->permanentUpgradeUI->closeButton != nullptr) {
        titleStat->permanentUpgradeUI->closeButton->onClick.AddListener([this] { CloseUpgradeUI(); });
    }
    co_yield platform::Wait::NextFrame();
}

void PermanentUpgradeUIManager::OpenUpgradeUI() {
    // Building appends to the row list, so the flag keeps later openings from adding a second set
    // of rows.
    if (!uiSetupped) {
        SetupListContents();
        uiSetupped = true;
    }
    if (titleStat->upgradeBoxAnimator != nullptr)
        titleStat->upgradeBoxAnimator->SetBool(kIsOpenParameter, true);
    titleEvent->onCoroutineActivate(CameraMoveToUpgradeModeIE(true, kCameraMoveSeconds));
    titleEvent->onCoroutineActivate(TitleUIsChangeActivate(false, kTitlePanelsSeconds));
    titleEvent->onCoroutineActivate(PermanentUIChangeActivate(true, kShopSeconds));
    // Done on each opening, not just the first, because gems and levels may have changed since the
    // rows were last drawn.
    RefreshListContents();
}

void PermanentUpgradeUIManager::CloseUpgradeUI() {
    if (titleStat->upgradeBoxAnimator != nullptr)
        titleStat->upgradeBoxAnimator->SetBool(kIsOpenParameter, false);
    titleEvent->onCoroutineActivate(CameraMoveToUpgradeModeIE(false, kCameraMoveSeconds));
    titleEvent->onCoroutineActivate(TitleUIsChangeActivate(true, kTitlePanelsSeconds));
    titleEvent->onCoroutineActivate(PermanentUIChangeActivate(false, kShopSeconds));
}

void PermanentUpgradeUIManager::SetupListContents() {
    PermanentUpgradeUI* ui = titleStat->permanentUpgradeUI;
    const Common::ResourcesData* resources = ResourcesOrNull();
    if (ui == nullptr || ui->listContentPrefab == nullptr || ui->listContentRoot == nullptr ||
        resources == nullptr) {
        return;
    }
    for (const Common::PermanentUpgradeType& type : resources->permanentUpgradeTypes()) {
        platform::SceneObject& copy =
            platform::Instantiate(ui->listContentPrefab->Object(), &ui->listContentRoot->Object());
        auto* row = copy.GetComponent<PermanentUpgradeListContent>();
        if (row == nullptr) continue;
        // A type without an icon keeps the template's picture.
        if (row->upgradeImage != nullptr && type.iconImage != nullptr) {
            row->upgradeImage->sprite = type.iconImage;
        }
        const UpgradeWording* wording = FindWording(titleStat->upgradeWordings, type.typeName);
        if (row->nameText != nullptr)
            row->nameText->text = wording != nullptr ? wording->displayName : type.typeName;
        // Keeps the address of the element in the resource data, so that list must outlive the
        // rows and must not be reallocated meanwhile.
        row->targetUpgradeType = &type;
        if (row->upgradeButton != nullptr)
            row->upgradeButton->onClick.AddListener([this, row] { TryUpgrade(*row); });
        // The template's lamps are trimmed to the type's level count: with 5 lamps and a maximum
        // of 3, lamps 0 to 2 stay and 3 and 4 are hidden. Levels beyond the template's lamps have
        // none.
        for (std::size_t i = 0; i < row->lamps.size(); ++i) {
            row->lamps[i]->Object().SetActive(static_cast<int>(i) < type.upgradeDefinition.maxLevel);
        }
        ui->listContents.push_back(row);
    }
}

void PermanentUpgradeUIManager::RefreshListContents() {
    if (titleStat->permanentUpgradeUI == nullptr) return;
    for (PermanentUpgradeListContent* row : titleStat->permanentUpgradeUI->listContents)
        RefreshListContent(*row);
}

// At level 2 of 5 the line shows the value of level 3 behind the "next" prefix; at 5 of 5 it shows
// the value of level 5 without it. A type with no wording or no attribute gives an empty line, and
// an empty effect gets no prefix.
std::string PermanentUpgradeUIManager::EffectLine(const Common::PermanentUpgradeType& type, int level) const {
    const UpgradeWording* wording = FindWording(titleStat->upgradeWordings, type.typeName);
    const auto* attribute = type.attribute.Item();
    if (wording == nullptr || attribute == nullptr) return {};
    // What buying gives; once every level is bought, what the last one gave.
    const bool maxed = level >= type.upgradeDefinition.maxLevel;
    const std::string effect =
        FillEffect(wording->effect, attribute->LevelValueText(maxed ? level : level + 1));
    if (effect.empty() || maxed) return effect;
    return std::string(NEXTTEXT) + effect;
}

void PermanentUpgradeUIManager::RefreshListContent(PermanentUpgradeListContent& row) const {
    if (row.targetUpgradeType == nullptr) return;
    const Common::PermanentUpgradeType& type = *row.targetUpgradeType;
    const Common::SaveData& save = Save();
    const int level = LevelOf(save, type.typeName);
    // Lamps are switched to the lit sprite and not back, which is enough as long as a level does
    // not fall while the rows exist. The second bound covers levels that have no lamp.
    for (int i = 0; i < level && i < static_cast<int>(row.lamps.size()); ++i) {
        row.lamps[static_cast<std::size_t>(i)]->sprite = titleStat->permanentUpgradeUI->rampOn.get();
    }
    const auto& definition = type.upgradeDefinition;
    if (row.levelText != nullptr)
        row.levelText->text = "Lv " + std::to_string(level) + "/" + std::to_string(definition.maxLevel);
    if (row.effectText != nullptr) row.effectText->text = EffectLine(type, level);
    // Starts from the fully bought case, maximum label and button off; the branch below replaces
    // both when there is a level left to buy.
    std::string label(MAXTEXT);
    bool affordable = false;
    if (level < definition.maxLevel) {
        if (level < 0 || static_cast<std::size_t>(level) >= definition.requireOfNextLevel.size()) {
            // A level table without the next price cannot sell that level; the button stays off.
            label.clear();
        } else {
            // The price table is indexed by the current level: with prices {10, 20}, level 0 pays
            // 10 and level 1 pays 20. Holding exactly the price is enough.
            const int price = definition.requireOfNextLevel[static_cast<std::size_t>(level)];
            label = std::string(DIAMONTTEXT) + std::to_string(price);
            affordable = save.gem >= price;
        }
    }
    if (row.requireNumText != nullptr) row.requireNumText->text = std::move(label);
    if (row.upgradeButton != nullptr) row.upgradeButton->interactable = affordable;
}

void PermanentUpgradeUIManager::TryUpgrade(const PermanentUpgradeListContent& row) {
    if (row.targetUpgradeType == nullptr) return;
    // Taken by reference so that the upgrade works on the saved level itself, not on a copy. This
    // also creates the entry for a type the save does not have yet.
    int& level = SavedLevel(Save(), row.targetUpgradeType->typeName);
    if (!row.targetUpgradeType->TryUpgrade(level)) {
        platform::Log::Error("[PermanentUpgradeUIManager] Try permanent upgrade, but failed.");
        return;
    }
    // Other rows may have become too dear for what is left.
    RefreshListContents();
}

// Blends between two fixed poses, the camera's initial one (t = 0) and the shop's (t = 1), instead
// of starting from the current pose, so repeated visits do not build up drift. Without a camera or
// a target the sequence ends at once.
platform::Sequence PermanentUpgradeUIManager::CameraMoveToUpgradeModeIE(bool moveToUpgradeMode, float time) {
    platform::Camera* camera = platform::Camera::Main();
    const platform::Transform* target = titleStat->upgradeCameraPos;
    if (camera == nullptr || target == nullptr) co_return;
    const platform::Curve* curve = moveToUpgradeMode ? titleStat->easeOut : titleStat->easeIn;
    platform::Transform& pose = camera->GetTransform();
    float elapsed = 0;
    while (elapsed < time) {
        elapsed += platform::FrameClock::DeltaTime();
        const float x = elapsed / time;
        // Closing reads its curve backwards: a quarter of the way through, x is 0.25 and the curve
        // is read at 0.75, so t falls from the shop's end towards the start.
        const float t = Ease(curve, moveToUpgradeMode ? x : 1 - x);
        pose.SetPositionAndRotation(platform::Slerp(titleStat->cameraInitPos, target->Position(), t),
                                    platform::Slerp(titleStat->cameraInitRot, target->Rotation(), t));
        co_yield platform::Wait::NextFrame();
    }
}

platform::Sequence PermanentUpgradeUIManager::TitleUIsChangeActivate(bool nextIsActive, float time) {
    TitleUI* ui = titleStat->titleUI;
    if (ui == nullptr) co_return;
    const platform::Curve* curve = nextIsActive ? titleStat->easeIn : titleStat->easeOut;
    // Hiding takes input away before the fade and showing gives it back after the fade, so
    // half-faded panels cannot be pressed.
    if (!nextIsActive) {
        for (platform::CanvasGroup* group : ui->titleCanvasGroups) TakeInput(*group, false);
    }
    // Needed in both directions, because the backdrop has to be active while its blur changes; it
    // is switched off again once the panels are fully back.
    if (titleStat->blurImage != nullptr) titleStat->blurImage->Object().SetActive(true);
    float elapsed = 0;
    while (elapsed < time) {
        elapsed += platform::FrameClock::DeltaTime();
        // The last frame usually overshoots: with a time of 0.5, going from 0.48 to 0.52 gives
        // 1.04. Clamping keeps opacity and blur in range and, without a curve, makes them end
        // exactly at their limits.
        const float e = platform::Clamp01(Ease(curve, elapsed / time));
        for (platform::CanvasGroup* group : ui->titleCanvasGroups) group->alpha = nextIsActive ? e : 1 - e;
        // Blur runs opposite to the panels' opacity: when showing at e = 0.25, the panels have
        // opacity 0.25 and the backdrop 0.75 of the full blur.
        SetBlur(blurMax * (nextIsActive ? 1 - e : e));
        co_yield platform::Wait::NextFrame();
    }
    // Hidden, the panels stay behind the full blur until the shop closes.
    if (nextIsActive) {
        for (platform::CanvasGroup* group : ui->titleCanvasGroups) TakeInput(*group, true);
        if (titleStat->blurImage != nullptr) titleStat->blurImage->Object().SetActive(false);
    }
}

platform::Sequence PermanentUpgradeUIManager::PermanentUIChangeActivate(bool nextIsActive, float time) {
    PermanentUpgradeUI* ui = titleStat->permanentUpgradeUI;
    if (ui == nullptr || ui->canvasGroup == nullptr) co_return;
    const platform::Curve* curve = nextIsActive ? titleStat->easeIn : titleStat->easeOut;
    if (nextIsActive) {
        // The scroll position is reset before the fade starts, so the list does not jump once it
        // can be seen.
        if (ui->scrollbar != nullptr) ui->scrollbar->SetValue(1);
    } else {
        TakeInput(*ui->canvasGroup, false);
    }
    float elapsed = 0;
    while (elapsed < time) {
        elapsed += platform::FrameClock::DeltaTime();
        const float e = platform::Clamp01(Ease(curve, elapsed / time));
        ui->canvasGroup->alpha = nextIsActive ? e : 1 - e;
        co_yield platform::Wait::NextFrame();
    }
    // Rows and the close button take input only after the fade-in has finished.
    if (nextIsActive) TakeInput(*ui->canvasGroup, true);
}

void PermanentUpgradeUIManager::SetBlur(float blur) {
    platform::Renderer* backdrop = titleStat->blurImage;
    if (backdrop == nullptr) return;
    // Reading the block back first keeps the backdrop's other properties; setting the blur on a
    // stale block would overwrite them.
    backdrop->GetPropertyBlock(propertyBlock);
    propertyBlock.SetFloat(PROPERTYID_BLUR, blur);
    backdrop->SetPropertyBlock(propertyBlock);
}

}  // namespace kro::Title
