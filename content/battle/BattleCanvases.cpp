// Layout in the 1080 x 1920 reference: the floor number and the clock in a
// bar at the top, money, gems and the experience bar under it, the status
// panel following the player, the hit-point bars and damage numbers over the
// arena, the spawn warnings at the screen's edge. End canvases start hidden.
// The fade overlay draws above everything.
#include "content/battle/BattleCanvases.h"

#include <string>

#include "battle/enemies/SpawnEffectUI.h"
#include "battle/ui/AResultCanvas.h"
#include "battle/ui/Canvases.h"
#include "battle/ui/CommonBar.h"
#include "battle/ui/DamageTextUI.h"
#include "battle/ui/EndCanvases.h"
#include "battle/ui/HitPointBarUI.h"
#include "battle/ui/PlayerExperienceUI.h"
#include "battle/ui/PlayerStatusUI.h"
#include "battle/ui/ProgressUI.h"
#include "content/TemplateLibrary.h"
#include "content/battle/BattleHud.h"
#include "content/battle/BattleTemplateNames.h"
#include "content/battle/UiParts.h"
#include "content/battle/screens/ScreenContent.h"
#include "data/currency/CurrencyUI.h"
#include "framework/startup/FadeLayer.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/StackLayout.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace kro::content::battle {
namespace {

// Anchors are fractions of the parent with y pointing up, so this is the middle of the top edge.
constexpr platform::Vec2 kTop{0.5F, 1.0F};
constexpr platform::Vec2 kCentre{0.5F, 0.5F};

// Creates a detached canvas root and hands its ownership to ui.roots. The returned reference stays
// valid when the vector grows, because only the owning pointers move and not the objects. A higher
// sorting order draws later, over the lower ones.
platform::SceneObject& NewCanvas(BattleUi& ui, std::string_view name, int sortingOrder, bool active) {
    auto root = platform::SceneObject::CreateDetached(std::string(name));
    root->AddComponent<platform::UiRect>();
    root->AddComponent<platform::Canvas>().drawOrder = sortingOrder;
    root->SetActive(active);
    platform::SceneObject& ref = *root;
    ui.roots.push_back(std::move(root));
    return ref;
}

// Title, gem total, panels and the restart button stacked top to bottom and centred on the screen. The
// button sits in a slot of its own, so the stack does not move when the button appears after the reveal.
template <class ResultCanvas>
ResultCanvas& MakeResultCanvas(BattleUi& ui, std::string_view name, std::string_view title,
                               platform::Rgba color, bool withMap) {
    // Result canvases start hidden at order 20, above the window darkening at 10 and below the
    // fade at 100.
    platform::SceneObject& canvas = NewCanvas(ui, name, 20, false);
    auto& result = canvas.AddComponent<ResultCanvas>();
    result.resultRoot = &AddRect(canvas, "Result", kCentre, {1000, 1000});
    // The stack lays out its children in the order they are created, so title, panels and button
    // slot must be added in this sequence.
    result.resultRoot->Object().template AddComponent<platform::StackLayout>().spacing = 40;
    AddLabel(AddRect(result.resultRoot->Object(), "Title", kTop, {1000, 140}), title, 96, color);
    // Adds the panels between title and button; withMap is true only for the defeat screen.
    AddResultPanels(result, withMap);
    platform::UiRect& slot = AddRect(result.resultRoot->Object(), "ButtonSlot", kCentre, {600, 180});
    // buttonsRoot is the child inside the slot, not the slot itself. Hiding the slot would take
    // its 180 pixels out of the stack and shift the rest.
    result.buttonsRoot = &AddStretchedRect(slot.Object(), "Buttons");
    platform::UiRect& button = AddStretchedRect(result.buttonsRoot->Object(), "RestartButton");
    // The image is the button's touch area, so it has to catch touches; without that, taps would
    // pass through it.
    AddImage(button, {0.2F, 0.55F, 0.9F, 1.0F}).catchesTouches = true;
    result.reStartButton = &button.Object().AddComponent<platform::Button>();
    AddLabel(AddStretchedRect(button.Object(), "Label"), "RESTART", 60, platform::Rgba::White());
    return result;
}

}  // namespace

// Builds the canvases roughly from back to front and stores raw pointers to their components in
// `canvases`. The returned BattleUi owns the trees, so it, or the scene that takes over its roots,
// must live as long as `canvases` is used. The hit-point bar and damage text templates must
// already be in the library.
BattleUi MakeBattleUi(kro::Battle::Canvases& canvases) {
    BattleUi ui;
    const TemplateLibrary& library = TemplateLibrary::Instance();

    platform::SceneObject& progressCanvas = NewCanvas(ui, "ProgressCanvas", 0, true);
    auto& progress = progressCanvas.AddComponent<Battle::ProgressUI>();
    // The offset is half of the bar's 150 height, which brings a rectangle centred on the top edge
    // fully onto the screen.
    platform::UiRect& bar = AddRect(progressCanvas, "TopBar", kTop, {1080, 150}, {0, -75});
    AddImage(bar, {0.11F, 0.13F, 0.11F, 1.0F});  // opaque, like the rows under it
    progress.fieldNumberText = &AddLabel(AddRect(bar.Object(), "Field", {0.25F, 0.5F}, {400, 120}),
                                         "field 01", 56, platform::Rgba::White());
    progress.remainTimeText = &AddLabel(AddRect(bar.Object(), "Time", {0.75F, 0.5F}, {400, 120}), "00:00", 72,
                                        platform::Rgba::White());
    canvases.progressUI = &progress;

    platform::SceneObject& statusCanvas = NewCanvas(ui, "PlayerStatusCanvas", 1, true);
    auto& status = statusCanvas.AddComponent<Battle::PlayerStatusUI>();
    // A full-screen parent gives the status panel an area to move in as it follows the player.
    platform::UiRect& panelParent = AddStretchedRect(statusCanvas, "Panels");
    status.playerStatusRoot = &AddRect(panelParent.Object(), "PlayerStatus", kCentre, {220, 40});
    canvases.playerStatusUI = &status;

    platform::SceneObject& hpCanvas = NewCanvas(ui, "HitPointCanvas", 2, true);
    auto& hpBars = hpCanvas.AddComponent<Battle::HitPointBarUI>();
    hpBars.root = &AddStretchedRect(hpCanvas, "Bars");
    // The player's bar is instantiated right away, under the same root that the hit-point UI keeps
    // for its bars.
    platform::SceneObject& playerBar =
        platform::Instantiate(library.Get(names::HPBar), &hpBars.root->Object());
    playerBar.name = "PlayerHPBar";
    // The pointer comes from the copy and not from the template, so changes to the bar leave the
    // library's template untouched. The template must carry a CommonBar.
    hpBars.playerHPBar = playerBar.GetComponent<Battle::CommonBar>();
    canvases.playerHPUI = &hpBars;

    platform::SceneObject& damageCanvas = NewCanvas(ui, "DamageTextCanvas", 3, true);
    auto& damage = damageCanvas.AddComponent<Battle::DamageTextUI>();
    damage.safeAreaFixer = &AddStretchedRect(damageCanvas, "SafeArea");
    // Only the template is handed over; no damage number is instantiated here.
    damage.damageTextElementPrefab = &library.Get(names::DamageText);
    canvases.damageTextUI = &damage;

    platform::SceneObject& spawnCanvas = NewCanvas(ui, "SpawnEffectCanvas", 4, true);
    auto& spawnEffect = spawnCanvas.AddComponent<Battle::SpawnEffectUI>();
    spawnEffect.root = &AddStretchedRect(spawnCanvas, "Markers");
    canvases.spawnEffectUI = &spawnEffect;

    // The tutorial canvas is built elsewhere and arrives as an owned root, with its UI pointer
    // written through the argument. The reference must be taken before the next NewCanvas call,
    // which adds another root at the back.
    ui.roots.push_back(MakeTutorialCanvas(canvases.tutorialUI));
    platform::SceneObject& tutorialCanvas = *ui.roots.back();

    // Currency and experience share order 6.
    platform::SceneObject& currencyCanvas = NewCanvas(ui, "CurrencyCanvas", 6, true);
    canvases.currencyUI = &AddCurrencyHud(currencyCanvas);
    platform::SceneObject& experienceCanvas = NewCanvas(ui, "PlayerExperienceCanvas", 6, true);
    canvases.playerExperienceUI = &AddExperienceHud(experienceCanvas);

    // Groups the eight in-play canvases so they can be handled together. The window effect, the
    // end canvases and the fade are left out because they are shown on their own terms; a new
    // in-play canvas has to be added here too.
    canvases.gameCanvasList = {&progressCanvas, &statusCanvas,   &hpCanvas,       &damageCanvas,
                               &spawnCanvas,    &tutorialCanvas, &currencyCanvas, &experienceCanvas};

    platform::SceneObject& windowCanvas = NewCanvas(ui, "WindowEffectCanvas", 10, false);
    auto& window = windowCanvas.AddComponent<Battle::WindowEffectCanvas>();
    // Black at 0.6 opacity dims the canvases with a lower order but leaves them visible.
    window.darkBGImage = &AddImage(AddStretchedRect(windowCanvas, "Dark"), {0.0F, 0.0F, 0.0F, 0.6F});
    canvases.windowEffectCanvas = &window;

    // Has just a title, without the result stack or a button, unlike the two result canvases
    // below.
    platform::SceneObject& floorClear = NewCanvas(ui, "FloorClearCanvas", 20, false);
    canvases.floorClearCanvas = &floorClear.AddComponent<Battle::FloorClearCanvas>();
    AddLabel(AddRect(floorClear, "Title", kCentre, {1000, 200}), "FIELD CLEAR", 110,
             {1.0F, 0.9F, 0.3F, 1.0F});

    canvases.clearCanvas = &MakeResultCanvas<Battle::ClearCanvas>(ui, "ClearCanvas", "STAGE CLEAR",
                                                                  {1.0F, 0.9F, 0.3F, 1.0F}, false);
    // Set outside MakeResultCanvas because that template also builds the defeat canvas, which gets
    // no victory bonus icon.
    canvases.clearCanvas->victoryBonusIconPrefab = &VictoryBonusIconTemplate();
    canvases.failedCanvas = &MakeResultCanvas<Battle::FailedCanvas>(ui, "FailedCanvas", "DEFEATED",
                                                                    {1.0F, 0.35F, 0.3F, 1.0F}, true);

    // Order 100 is far above the others, and the canvas is active from the start so that the cover
    // can already be in place when the scene appears.
    platform::SceneObject& fadeCanvas = NewCanvas(ui, "FadeCanvas", 100, true);
    // The group sits on the canvas root, above the black cover, so a single opacity value fades
    // the cover.
    auto& group = fadeCanvas.AddComponent<platform::CanvasGroup>();
    AddImage(AddStretchedRect(fadeCanvas, "Cover"), platform::Rgba::Black());
    ui.fadeLayer = &fadeCanvas.AddComponent<Tessel::FadeLayer>();
    ui.fadeLayer->canvasGroup = &group;
    // Returning the struct moves or elides the vector without relocating the trees, so the
    // pointers stored in `canvases` and fadeLayer stay valid.
    return ui;
}

}  // namespace kro::content::battle
