/*
 * Assembles the debug overlay as a detached object tree and stores it once in the template
 * library. BuildOverlay creates the root with its DebugUI component first, then the helpers add
 * widgets and write their addresses into that component, which is how the tools reach them.
 * Children are added from back to front, with the loading cover at the end. The kill counter and
 * the menu are switched off in the template, so something has to activate them before they show.
 */
#include "content/debug/DebugOverlay.h"

#include <string_view>

#include "content/TemplateLibrary.h"
#include "content/battle/UiParts.h"
#include "debug/DebugTextField.h"
#include "debug/DebugUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace kro::content::debug {
namespace {

using battle::AddImage;
using battle::AddLabel;
using battle::AddRect;
using battle::AddStretchedRect;
using platform::Rgba;
using platform::Vec2;

constexpr Rgba kPanel{0.1F, 0.1F, 0.12F, 0.85F};
constexpr Rgba kButton{0.25F, 0.3F, 0.4F, 1};
constexpr Rgba kField{0.95F, 0.95F, 0.95F, 1};
constexpr Rgba kText{1, 1, 1, 1};
constexpr Rgba kFieldText{0.1F, 0.1F, 0.1F, 1};
constexpr float kRowHeight = 110;
// The distance from one row's centre to the next, not the space between them: 130 less the row
// height of 110 leaves 20 free.
constexpr float kRowGap = 130;

// The image and the Button sit on the same object, and the caption is a child stretched over it.
// The reference stays valid as long as that object lives.
platform::Button& AddButton(platform::SceneObject& parent, std::string_view name, std::string_view caption,
                            Vec2 anchor, Vec2 size, Vec2 position) {
    platform::UiRect& rect = AddRect(parent, name, anchor, size, position);
    AddImage(rect, kButton);
    AddLabel(AddStretchedRect(rect.Object(), "Caption"), caption, 44, kText);
    return rect.Object().AddComponent<platform::Button>();
}

GameDebug::DebugTextField& AddField(platform::SceneObject& parent, std::string_view name,
                                    std::string_view caption, Vec2 position) {
    platform::UiRect& row = AddRect(parent, name, {0.5F, 1}, {400, kRowHeight}, position);
    // In a row 400 wide the caption covers 0 to 140 and the box 150 to 400, which leaves 10
    // between them. Changing one width means moving its centre too.
    AddLabel(AddRect(row.Object(), "Caption", {0, 0.5F}, {140, kRowHeight}, {70, 0}), caption, 40, kText);
    platform::UiRect& box = AddRect(row.Object(), "Box", {1, 0.5F}, {250, kRowHeight - 20}, {-125, 0});
    AddImage(box, kField);
    auto& field = row.Object().AddComponent<GameDebug::DebugTextField>();
    // The field component sits on the row but writes to the label inside the box, which starts out
    // empty.
    field.textLabel = &AddLabel(AddStretchedRect(box.Object(), "Text"), "", 40, kFieldText);
    return field;
}

// All six rows hang from the panel's top edge, so their offsets are negative: the first is at -80
// and the last at -80 - 5 * 130 = -730, within the panel's height of 900. A further row would go
// at -860 and reach past the lower edge.
void BuildMenu(platform::SceneObject& root, GameDebug::DebugUI& ui) {
    platform::UiRect& menu = AddRect(root, "DebugMenuRoot", {1, 0.5F}, {460, 900}, {-250, 0});
    AddImage(menu, kPanel);
    platform::SceneObject& panel = menu.Object();
    ui.debugMenuRoot = &panel;
    ui.moneyChangeField = &AddField(panel, "MoneyChangeField", "Money", {0, -80});
    ui.gemChangeField = &AddField(panel, "GemChangeField", "Gems", {0, -80 - kRowGap});
    const Vec2 size{400, kRowHeight};
    ui.stopGameButton = &AddButton(panel, "StopGameButton", "Pause", {0.5F, 1}, size, {0, -80 - 2 * kRowGap});
    ui.forceLevelUpButton =
        &AddButton(panel, "ForceLevelUpButton", "Level up", {0.5F, 1}, size, {0, -80 - 3 * kRowGap});
    ui.forceClearButton =
        &AddButton(panel, "ForceClearButton", "Clear floor", {0.5F, 1}, size, {0, -80 - 4 * kRowGap});
    ui.resetSaveDataButton =
        &AddButton(panel, "ResetSaveDataButton", "Reset save", {0.5F, 1}, size, {0, -80 - 5 * kRowGap});
    // Hides the panel together with all its rows, as they are its children.
    panel.SetActive(false);
}

void BuildLoadingCover(platform::SceneObject& root, GameDebug::DebugUI& ui) {
    platform::UiRect& cover = AddStretchedRect(root, "DebugLoadImageRoot");
    // The cover takes every touch while the data loads: the game behind it waits.
    AddImage(cover, Rgba{0, 0, 0, 0.9F}).catchesTouches = true;
    // The group sits on the cover's root, so it applies to the image and the progress text
    // together.
    ui.debugLoadImageRoot = &cover.Object().AddComponent<platform::CanvasGroup>();
    ui.debugLoadProceedText =
        &AddLabel(AddRect(cover.Object(), "DebugLoadProceedText", {0.5F, 0.5F}, {1000, 300}), "", 56, kText);
}

std::unique_ptr<platform::SceneObject> BuildOverlay() {
    auto root = platform::SceneObject::CreateDetached(kDebugOverlayTemplate);
    // The root fills its parent, so the anchors of the widgets below refer to the whole canvas.
    root->AddComponent<platform::UiRect>().Stretch();
    auto& ui = root->AddComponent<GameDebug::DebugUI>();

    platform::UiRect& kills = AddRect(*root, "KillCountRoot", {0.5F, 1}, {300, 90}, {0, -160});
    AddImage(kills, kPanel);
    ui.killCountRoot = &kills.Object();
    ui.killCountText = &AddLabel(AddStretchedRect(kills.Object(), "KillCountText"), "0", 48, kText);
    // The counter keeps its "0" while it is hidden.
    kills.Object().SetActive(false);

    ui.debugMenuActivateButton =
        &AddButton(*root, "DebugMenuActivateButton", "DEBUG", {0, 1}, {180, 90}, {110, -60});
    BuildMenu(*root, ui);
    BuildLoadingCover(*root, ui);  // last, so it lies over the rest
    return root;
}

}  // namespace

// Later calls return the stored object, so the address handed out stays the same while the library
// keeps the template. The library takes ownership of the newly built tree.
const platform::SceneObject& DebugOverlayTemplate() {
    TemplateLibrary& library = TemplateLibrary::Instance();
    if (const platform::SceneObject* existing = library.Find(kDebugOverlayTemplate)) return *existing;
    return library.Add(kDebugOverlayTemplate, BuildOverlay());
}

}  // namespace kro::content::debug
