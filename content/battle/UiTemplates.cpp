/*
 * Registers three widget templates in the template library, each built the same way: a root with a
 * UiRect of fixed size, then images, labels and sliders from the UiParts builders. Only the bar
 * has a component of its own, which holds pointers to the parts it drives.
 */
#include "content/battle/UiTemplates.h"

#include "battle/ui/CommonBar.h"
#include "content/TemplateLibrary.h"
#include "content/battle/BattleTemplateNames.h"
#include "content/battle/UiParts.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

namespace kro::content::battle {

void InstallUiTemplates() {
    platform::SceneObject& bar = TemplateLibrary::Instance().Create(std::string(names::HPBar));
    auto& barRect = bar.AddComponent<platform::UiRect>();
    barRect.sizeOffset = {150, 50};
    AddImage(barRect, {0.1F, 0.1F, 0.1F, 0.8F});
    auto& common = bar.AddComponent<Battle::CommonBar>();
    common.root = &barRect;
    // Both sliders fill the same rect and differ in colour. The trailing one is made first and so
    // comes before the main fill among the bar's children; keep that order.
    common.animateFill = &AddBarSlider(barRect, "Trailing", {1.0F, 0.85F, 0.3F, 1.0F});
    common.mainFill = &AddBarSlider(barRect, "Fill", {0.3F, 0.85F, 0.35F, 1.0F});
    // The number gets its own stretched child, made after both sliders, because the bar's root
    // already carries the background image.
    platform::UiRect& number = AddStretchedRect(bar, "Number");
    common.numText = &AddLabel(number, "0", 30, platform::Rgba::White());
    common.fillAnimSpeed = 2.0F;

    platform::SceneObject& text = TemplateLibrary::Instance().Create(std::string(names::DamageText));
    auto& textRect = text.AddComponent<platform::UiRect>();
    textRect.sizeOffset = {160, 60};
    // A dark rim keeps the number readable over whatever it rises across: a white-flashing enemy, the
    // light ground, a pale pickup.
    platform::TextLabel& damageNumber = AddLabel(textRect, "0", 44, platform::Rgba::White());
    // The same rim colour and width as AddArenaLabel; change them together to keep the arena's
    // texts alike.
    damageNumber.outlineColor = {0.08F, 0.08F, 0.1F, 0.9F};
    damageNumber.outlineWidth = 3.0F;

    platform::SceneObject& warning = TemplateLibrary::Instance().Create(std::string(names::SpawnWarning));
    auto& warningRect = warning.AddComponent<platform::UiRect>();
    warningRect.sizeOffset = {90, 90};
    AddImage(warningRect, {1.0F, 0.25F, 0.2F, 0.9F});
    AddLabel(AddStretchedRect(warning, "Mark"), "!", 70, platform::Rgba::White());
}

}  // namespace kro::content::battle
