#include "content/battle/screens/ScreenContent.h"

#include <string>

#include "battle/screens/BackPackInfoUI.h"
#include "battle/screens/GetItemUI.h"
#include "battle/screens/MapFloorNumbers.h"
#include "battle/screens/MapRendererRoot.h"
#include "battle/screens/MapUI.h"
#include "battle/tutorial/TutorialUI.h"
#include "battle/ui/AResultCanvas.h"
#include "content/TemplateLibrary.h"
#include "content/battle/BattleHud.h"
#include "content/battle/BattleLook.h"
#include "content/battle/UiParts.h"
#include "content/ui/PointerSprites.h"
#include "data/currency/CurrencyContent.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/StackLayout.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRawImage.h"
#include "platform/ui/UiRect.h"

namespace kro::content::battle {
namespace {

constexpr platform::Rgba kPanelColour{0.1F, 0.12F, 0.2F, 1.0F};
constexpr platform::Rgba kPanelFrameColour{0.04F, 0.05F, 0.09F, 1.0F};
constexpr platform::Vec2 kPanelSize{280, 340};
constexpr platform::Vec2 kPictureSize{240, 240};
constexpr float kCaptionHeight = 60;
constexpr float kPanelGap = 20;
constexpr platform::Vec2 kBonusIconSize{96, 60};
constexpr int kMapPictureSize = 256;  // pixels of the map camera's picture

// The map camera's picture; one per process, shared by every map set and map panel.
platform::RenderTarget& MapPicture() {
    static platform::RenderTarget target(kMapPictureSize, kMapPictureSize);
    return target;
}

// A panel with its hidden backdrop `bg` and a caption that says what the panel shows. The row's stack
// places it: a panel the screen does not use takes no room. The backdrop is an opaque frame half a gap
// wide around the panel's face, so shown neighbours close the gap between them: the arena (the gunman
// stands at the screen's centre) never shows through it.
template <class Panel>
Panel& AddPanel(platform::SceneObject& row, std::string_view name, std::string_view caption) {
    platform::UiRect& rect =
        AddRect(row, name, {0.5F, 0.5F}, kPanelSize + platform::Vec2{kPanelGap, kPanelGap});
    auto& panel = rect.Object().AddComponent<Panel>();
    platform::UiRect& bg = AddStretchedRect(rect.Object(), "BG");
    AddImage(bg, kPanelFrameColour);
    platform::UiRect& face = AddRect(bg.Object(), "Face", {0.5F, 0.5F}, kPanelSize);
    AddImage(face, kPanelColour);
    AddLabel(AddRect(face.Object(), "Caption", {0.5F, 1.0F}, {kPanelSize.x, kCaptionHeight},
                     {0, -kCaptionHeight / 2}),
             caption, 34, {0.8F, 0.85F, 0.95F, 1.0F});
    bg.Object().SetActive(false);
    panel.bg = &bg;
    return panel;
}

// The square under a panel's caption where its picture goes.
platform::UiRect& AddPicture(platform::SceneObject& bg) {
    return AddRect(bg, "Picture", {0.5F, 0.5F}, kPictureSize, {0, -kCaptionHeight / 2});
}

kro::Battle::GetItemUI& AddGemPanel(platform::SceneObject& row, kro::Common::CurrencyContent& counter) {
    auto& panel = AddPanel<kro::Battle::GetItemUI>(row, "GetItem", "GEMS EARNED");
    platform::SceneObject& bg = panel.bg->Object();
    panel.getGemRoot = &AddPicture(bg);
    panel.gemEarnImage =
        &AddImage(AddRect(panel.getGemRoot->Object(), "GemIcon", {0.5F, 0.65F}, {90, 90}), kGemColour);
    panel.gemEarnText = &AddLabel(AddRect(panel.getGemRoot->Object(), "Earned", {0.5F, 0.2F}, {240, 80}), "0",
                                  56, platform::Rgba::White());
    panel.gemUI = &counter;
    return panel;
}

kro::Battle::MapUI& AddMapPanel(platform::SceneObject& row) {
    auto& panel = AddPanel<kro::Battle::MapUI>(row, "Map", "WHERE YOU FELL");
    platform::UiRect& picture = AddPicture(panel.bg->Object());
    picture.Object().AddComponent<platform::UiRawImage>().renderTarget = &MapPicture();
    panel.floorNumbers = &picture.Object().AddComponent<kro::Battle::MapFloorNumbers>();
    platform::UiRect& number = AddRect(picture.Object(), "FloorNumber", {0.5F, 0.5F}, {56, 40});
    panel.floorNumbers->numberBase = &AddLabel(number, "", 30, platform::Rgba::White());
    number.Object().SetActive(false);
    panel.mapRendererItemsPrefab =
        TemplateLibrary::Instance().Get(kMapSetTemplate).GetComponent<kro::Battle::MapRendererRoot>();
    return panel;
}

kro::Battle::BackPackInfoUI& AddBackpackPanel(platform::SceneObject& row) {
    auto& panel = AddPanel<kro::Battle::BackPackInfoUI>(row, "BackPack", "YOUR BACKPACK");
    platform::UiRect& picture = AddPicture(panel.bg->Object());
    // Drawn under the picture: only a run that never reached the backpack, which has no picture, shows it.
    AddLabel(AddStretchedRect(picture.Object(), "NoPicture"), "Not packed yet", 30,
             {0.7F, 0.72F, 0.8F, 1.0F});
    panel.backPackInfoImage = &picture.Object().AddComponent<platform::UiRawImage>();
    return panel;
}

// One pedestal: a low cylinder and the line to the next one; its number is drawn on the canvas.
kro::Battle::DaizaRoot& AddPedestal(platform::SceneObject& parent) {
    platform::SceneObject& root = parent.CreateChild("Daiza");
    auto& daiza = root.AddComponent<kro::Battle::DaizaRoot>();
    platform::SceneObject& stand = AddModel(root, "Stand", Shape::Cylinder, {1.0F, 0.3F, 1.0F},
                                            LookMaterial("MapPedestal", {0.8F, 0.8F, 0.85F, 1.0F}));
    daiza.daizaRenderer = stand.GetComponent<platform::Renderer>();
    platform::SceneObject& line = AddModel(root, "NextLine", Shape::Box, {1.5F, 0.05F, 0.1F},
                                           LookMaterial("MapLine", {1.0F, 1.0F, 1.0F, 1.0F}), {0.75F, 0, 0});
    daiza.nextLineRenderer = line.GetComponent<platform::Renderer>();
    return daiza;
}

}  // namespace

void InstallMapSetTemplate() {
    platform::SceneObject& set = TemplateLibrary::Instance().Create(kMapSetTemplate);
    auto& root = set.AddComponent<kro::Battle::MapRendererRoot>();
    platform::SceneObject& camera = set.CreateChild("MapCamera");
    auto& lens = camera.AddComponent<platform::Camera>();
    lens.renderTarget = &MapPicture();
    // Wide enough for the pedestals either side and their enemies, and ends halfway to the ones after,
    // so no figure is cut at the picture's edge.
    lens.fieldOfView = 38.0F;
    camera.GetTransform().localPosition = {0, 3.5F, -5.5F};
    camera.GetTransform().localRotation = platform::EulerDegrees(30.0F, 0.0F, 0.0F);
    root.mapRenderCamera = &lens;
    platform::SceneObject& list = set.CreateChild("DaizaList");
    root.daizaList = &list;
    root.daizaRootBase = &AddPedestal(list);
    platform::SceneObject& figure = set.CreateChild("StickManDead");
    AddModel(figure, "Body", Shape::Box, {0.6F, 0.2F, 0.3F},
             LookMaterial("MapFallen", {0.9F, 0.3F, 0.3F, 1.0F}), {0, 0.25F, 0});
    root.stickManDeadAnimator = &figure.AddComponent<platform::AnimationController>();
    figure.SetActive(false);
}

const platform::UiRect& VictoryBonusIconTemplate() {
    TemplateLibrary& library = TemplateLibrary::Instance();
    if (const platform::SceneObject* made = library.Find(kVictoryBonusIconTemplate)) {
        return *made->GetComponent<platform::UiRect>();
    }
    // Anchored at the centre, where a template and its copy agree: the copy lands in the bottom-right
    // corner of the gem panel, clear of the caption above and beside the earned gems.
    platform::SceneObject& icon = library.Create(kVictoryBonusIconTemplate);
    auto& rect = icon.AddComponent<platform::UiRect>();
    rect.sizeOffset = kBonusIconSize;
    const platform::Vec2 corner = (kPanelSize - kBonusIconSize) * 0.5F - platform::Vec2{10, 10};
    rect.SetAnchoredPosition({corner.x, -corner.y});
    AddImage(rect, kMoneyColour);
    AddLabel(AddStretchedRect(icon, "Label"), "x2", 44, {0.25F, 0.1F, 0.0F, 1.0F});
    return rect;
}

void AddResultPanels(kro::Battle::AResultCanvas& canvas, bool withMap) {
    if (canvas.resultRoot == nullptr) return;
    platform::SceneObject& area = canvas.resultRoot->Object();
    platform::UiRect& totalRow = AddRect(area, "GemTotalRow", {0.5F, 0.5F}, {600, 80});
    AddLabel(AddRect(totalRow.Object(), "Caption", {0.0F, 0.5F}, {300, 80}, {150, 0}), "GEM TOTAL", 40,
             {0.8F, 0.85F, 0.95F, 1.0F});
    canvas.gemUI = &AddCurrencyCounter(totalRow.Object(), "GemTotal", {1.0F, 0.5F}, {-150, 0}, kGemColour);
    platform::UiRect& row =
        AddRect(area, "Panels", {0.5F, 0.5F}, {3 * (kPanelSize.x + kPanelGap), kPanelSize.y + kPanelGap});
    row.Object().AddComponent<platform::StackLayout>().axis = platform::StackAxis::Horizontal;
    canvas.getItemUI = &AddGemPanel(row.Object(), *canvas.gemUI);
    canvas.contentRoots.push_back(canvas.getItemUI);
    if (withMap) canvas.contentRoots.push_back(&AddMapPanel(row.Object()));
    canvas.backPackInfoUI = &AddBackpackPanel(row.Object());
    canvas.contentRoots.push_back(canvas.backPackInfoUI);
}

std::unique_ptr<platform::SceneObject> MakeTutorialCanvas(kro::Battle::TutorialUI*& tutorial) {
    auto root = platform::SceneObject::CreateDetached("TutorialCanvas");
    root->AddComponent<platform::UiRect>();
    root->AddComponent<platform::Canvas>().drawOrder = 5;
    auto& ui = root->AddComponent<kro::Battle::TutorialUI>();
    ui.safeAreaFixer = &AddStretchedRect(*root, "SafeArea");
    ui.moveFingerRoot = &AddRect(ui.safeAreaFixer->Object(), "MoveFinger", {0.5F, 0.3F}, {520, 260});
    AddImage(AddRect(ui.moveFingerRoot->Object(), "Finger", {0.5F, 0.65F}, {140, 140}),
             platform::Rgba::White())
        .sprite = ui::FingerSprite().get();
    AddArenaLabel(AddRect(ui.moveFingerRoot->Object(), "Hint", {0.5F, 0.15F}, {520, 80}), "DRAG TO MOVE", 52,
                  platform::Rgba::White());
    ui.moveFingerRoot->Object().SetActive(false);
    tutorial = &ui;
    return root;
}

}  // namespace kro::content::battle
