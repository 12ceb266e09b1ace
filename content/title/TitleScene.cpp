/*
 * Builds the title screen in code: world objects first, then the canvases, then the behaviours
 * that run it. The helper functions create objects owned by the scene and hand back pointers or
 * references to the parts others need. BuildTitleScene gathers these in a TitleStat, and the
 * TitleMain entry receives that and the fade overlay last. The order matters, because each step
 * takes the results of earlier ones: the title canvas needs the hero and the upgrade box, and the
 * entry needs everything.
 */
#include "content/title/TitleScene.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/AssetsDirectory.h"
#include "content/CurrencyTypes.h"
#include "content/Resources.h"
#include "content/backpack/BackPackKit.h"
#include "content/title/UpgradeBox.h"
#include "content/title/UpgradeShop.h"
#include "content/ui/FadeOverlay.h"
#include "content/ui/WidthKeepingView.h"
#include "data/currency/CurrencyUI.h"
#include "platform/analytics/AnalyticsServiceObject.h"
#include "platform/animation/Curve.h"
#include "platform/core/SceneLoader.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "title/GunAnimation.h"
#include "title/PermanentUpgradeUIManager.h"
#include "title/StickManAnimation.h"
#include "title/TitleMain.h"
#include "title/TitleStat.h"
#include "title/TitleUI.h"
#include "title/UpgradeWording.h"

namespace kro::content::title {
namespace {

namespace kit = kro::content::backpack;
using platform::Rgba;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

const Rgba kSky{0.55F, 0.75F, 0.95F, 1};
const Rgba kGround{0.45F, 0.62F, 0.35F, 1};
const Rgba kHero{0.95F, 0.95F, 0.95F, 1};
const Rgba kCase{0.55F, 0.35F, 0.2F, 1};
const Rgba kButton{0.98F, 0.73F, 0.1F, 1};
// A light veil over the blurred view, so the shop's rows read well on it.
const Rgba kBlur{0.8F, 0.85F, 1.0F, 0.25F};
// Also the base of the shop's close-up in BuildUpgradeCameraPos, so the camera pose follows when
// the box is moved; the button position below does not.
const Vec3 kBoxPosition{-1.6F, 0, 0.5F};
// Canvas units from the screen's centre, where the camera keeps the world at every portrait aspect.
const Vec2 kUpgradeButtonPosition{-335, -250};  // under the box as the title camera sees it
// The tap area is 200 wide, so it spans x -100 to 100. The upgrade button, 280 wide about -335,
// spans -475 to -195, which leaves 95 units between them. Keep a gap when moving or widening
// either.
const Vec2 kHeroPosition{0, -96};               // over the hero

// The easing of the shop's transitions: the camera slows into its close-up and sets off gently back.
const platform::Curve& EaseIn() {
    // Static because TitleStat is given the address of the curve and uses it long after the scene
    // has been built.
    static const platform::Curve curve = platform::Curve::EaseIn();
    return curve;
}
const platform::Curve& EaseOut() {
    static const platform::Curve curve = platform::Curve::EaseOut();
    return curve;
}

platform::Camera& BuildCamera(platform::Scene& scene) {
    SceneObject& object = scene.CreateObject("Main Camera");
    object.tag = platform::Camera::kMainCameraTag;
    object.GetTransform().localPosition = Vec3(0, 2.0F, -7.5F);
    object.GetTransform().LookAt(Vec3(0, 1.0F, 0));
    auto& camera = object.AddComponent<platform::Camera>();
    // Converts the camera's default angle so that the visible width is kept as the aspect changes.
    // The canvas positions over the box and the hero depend on this; with a plain vertical angle
    // they would drift off their targets on narrower screens.
    camera.fieldOfView = ui::WidthKeepingFieldOfView(camera.fieldOfView);
    camera.backgroundColor = kSky;
    return camera;
}

// Borrowed pointers into scene objects: the animator goes to TitleUI and the body's renderer to
// TitleStat.
struct Hero {
    platform::AnimationController* animator = nullptr;
    platform::Renderer* body = nullptr;
};

// The stick-man with his case and gun; he faces the right edge of the screen, where he walks off.
Hero BuildHero(platform::Scene& scene) {
    SceneObject& hero = scene.CreateObject("StickMan");
    // A quarter turn about y points the hero's own +z along world +x. His children are placed in
    // turned axes: a local z offset runs to the right of the screen, and a local +x offset towards
    // the camera.
    hero.GetTransform().SetEulerAngles(Vec3(0, 90, 0));
    Hero built;
    built.animator = &kit::AddController(hero, "TitleHero",
                                         {{"Idle", 1.0F},
                                          {"Dance", 1.2F},
                                          {"Shooting", 0.8F},
                                          {"CarryUp", 0.75F, false},
                                          {"CarryWalk", 0.8F}});
    // The box is placed by its centre, so half the height of 1.8 puts the feet at y = 0, on top of
    // the floor.
    built.body = &kit::AddBox(hero, "Body", Vec3(0, 0.9F, 0), Vec3(0.4F, 1.8F, 0.3F), kHero);
    SceneObject& hand = hero.CreateChild("CarryPoint");
    hand.GetTransform().localPosition = Vec3(0.35F, 0.8F, 0);

    // The case is an object of the scene and not a child of the hero, so it stays where it stands
    // when he moves, until the carrying behaviour, which holds both the hand and the case, brings
    // them together.
    SceneObject& carryCase = scene.CreateObject("CarryCase");
    carryCase.GetTransform().localPosition = Vec3(0, 0.3F, 0.6F);
    kit::AddBox(carryCase, "Case", Vec3(0, 0, 0), Vec3(0.7F, 0.5F, 0.25F), kCase);
    auto& caseBody = carryCase.AddComponent<platform::RigidBody>();
    // Kinematic, so gravity and contacts don't move the case; its position is left to code.
    caseBody.SetKinematic(true);
    auto& carrying = hero.AddComponent<kro::Title::StickManAnimation>();
    carrying.carryPoint = &hand.GetTransform();
    carrying.carryCaseHandlePoint = &carryCase.GetTransform();
    carrying.carryCaseRigidbody = &caseBody;

    SceneObject& gun = hero.CreateChild("Gun");
    gun.GetTransform().localPosition = Vec3(-0.3F, 1.1F, 0.3F);
    kit::AddBox(gun, "Barrel", Vec3(0, 0, 0.15F), Vec3(0.08F, 0.08F, 0.3F), Rgba{0.2F, 0.2F, 0.2F, 1});
    SceneObject& muzzle = gun.CreateChild("FirePoint");
    // The barrel is 0.3 long with its centre at 0.15, so it ends at 0.3; the fire point lies 0.02
    // beyond, clear of the mesh.
    muzzle.GetTransform().localPosition = Vec3(0, 0, 0.32F);
    SceneObject& flash = scene.CreateObject("MuzzleFlash");
    kit::AddBox(flash, "Flash", Vec3(0, 0, 0), Vec3(0.12F, 0.12F, 0.12F), Rgba{1, 0.85F, 0.3F, 1});
    // Hidden from the start, so no flash shows before a shot. GunAnimation holds the object and
    // the point where it belongs.
    flash.SetActive(false);
    auto& firing = gun.AddComponent<kro::Title::GunAnimation>();
    firing.firePoint = &muzzle.GetTransform();
    firing.particle = &flash;
    return built;
}

// A higher order is drawn later. The title uses 10, the upgrade box's own canvas 11 and the gem
// display 20, so the gems stay on top of both.
platform::Canvas& AddCanvas(platform::Scene& scene, std::string name, int sortingOrder) {
    SceneObject& object = scene.CreateObject(std::move(name));
    object.AddComponent<platform::UiRect>();
    auto& canvas = object.AddComponent<platform::Canvas>();
    canvas.drawOrder = sortingOrder;
    return canvas;
}

// A sheet just in front of the camera that blurs the view while the shop is open; the upgrade manager
// drives its "_Blur" (reach in pixels of a 1920-pixel-high screen).
platform::Renderer& BuildBlurBackdrop(platform::Camera& camera) {
    SceneObject& sheet = camera.Object().CreateChild("BlurBackdrop");
    // Measured from the near plane, since a sheet closer than that would be clipped away. As a
    // child of the camera it goes along into the close-up and keeps covering the view.
    sheet.GetTransform().localPosition = Vec3(0, 0, camera.nearClip + 0.2F);
    auto material = platform::Material::Create("UnlitBlur", kBlur);
    material->shading = platform::ShadingKind::BackdropBlur;
    material->backdropBlur = {kro::Title::PermanentUpgradeUIManager::PROPERTYID_BLUR, 1920};
    auto& renderer = sheet.AddComponent<platform::MeshRenderer>(platform::MeshPrimitives::Quad({3, 3}),
                                                                std::move(material));
    // Starts inactive, so the title is drawn without the blur until the shop asks for it.
    sheet.SetActive(false);
    return renderer;
}

// The camera's close-up of the upgrade box, with the box in the top third above the shop's list.
SceneObject& BuildUpgradeCameraPos(platform::Scene& scene) {
    SceneObject& pose = scene.CreateObject("UpgradeCameraPos");
    // With the box at (-1.6, 0, 0.5) the camera stands at (-1.6, 2.4, -2.9) and looks at (-1.6, 1,
    // -1.9), about 54 degrees down. The middle of the chest lies only some 32 degrees down from
    // there, so it appears above the centre of the picture. Moving the look-at point nearer to the
    // box would lower it behind the list.
    pose.GetTransform().localPosition = kBoxPosition + Vec3(0, 2.4F, -3.4F);
    pose.GetTransform().LookAt(kBoxPosition + Vec3(0, 1.0F, -2.4F));
    return pose;
}

// The shop's words, read once per process from their table beside the master sheets.
const std::vector<kro::Title::UpgradeWording>& UpgradeWordings() {
    static const std::vector<kro::Title::UpgradeWording> wordings = [] {
        std::ifstream file(AssetsDirectory() / "master" / "upgrade_texts.csv", std::ios::binary);
        // The extra parentheses around the first iterator keep the line from being parsed as a
        // function declaration. If the file can't be opened the text is empty, and nothing is
        // thrown here.
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        return kro::Title::ReadUpgradeWordings(text);
    }();
    return wordings;
}

// Fills the TitleUI with its buttons, its image and the canvas groups that belong to the title. A
// panel that is to go away with the title must be added to titleCanvasGroups; being on this canvas
// is not enough.
kro::Title::TitleUI& BuildTitleCanvas(platform::Scene& scene, const Hero& hero,
                                      const UpgradeBox& upgradeBox) {
    platform::Canvas& canvas = AddCanvas(scene, "TitleCanvas", 10);
    SceneObject& root = canvas.Object();
    auto& ui = root.AddComponent<kro::Title::TitleUI>();

    platform::UiRect& logoPanel =
        kit::AddUiRect(root, "LogoPanel", Vec2(0.5F, 0.8F), Vec2(0, 0), Vec2(900, 400));
    ui.titleCanvasGroups.push_back(&logoPanel.Object().AddComponent<platform::CanvasGroup>());
    ui.titleImage = &kit::AddImage(logoPanel.Object(), "TitleImage", Vec2(0.5F, 0.5F), Vec2(0, 0),
                                   Vec2(900, 300), Rgba{0.1F, 0.1F, 0.2F, 0.85F});
    kit::AddText(logoPanel.Object(), "TitleText", Vec2(0.5F, 0.5F), Vec2(0, 0), Vec2(880, 260), "KRO", 150);

    platform::UiRect& menuPanel =
        kit::AddUiRect(root, "MenuPanel", Vec2(0.5F, 0.15F), Vec2(0, 0), Vec2(900, 500));
    ui.titleCanvasGroups.push_back(&menuPanel.Object().AddComponent<platform::CanvasGroup>());
    ui.startButton = &kit::AddButton(menuPanel.Object(), "StartButton", Vec2(0.5F, 0.65F), Vec2(0, 0),
                                     Vec2(600, 180), kButton, "START");
    // The upgrade button lives on the box's own canvas, so its group is added by hand to go with
    // the other title panels.
    ui.titleCanvasGroups.push_back(upgradeBox.panel);
    ui.upgradeButton = upgradeBox.button;

    // A clear button over the hero: tapping him plays a little animation. It goes with the title panels, so
    // it rests while the shop is open, and it stays clear of the upgrade button beside him.
    platform::UiRect& heroPanel =
        kit::AddUiRect(root, "HeroPanel", Vec2(0.5F, 0.5F), kHeroPosition, Vec2(200, 700));
    ui.titleCanvasGroups.push_back(&heroPanel.Object().AddComponent<platform::CanvasGroup>());
    // Fully transparent and without a caption, the button takes taps while the hero behind it
    // stays visible.
    ui.humanAnimationButton = &kit::AddButton(heroPanel.Object(), "HeroTapArea", Vec2(0.5F, 0.5F), Vec2(0, 0),
                                              Vec2(200, 700), Rgba{1, 1, 1, 0}, "");
    ui.humanAnimator = hero.animator;
    ui.upgradeBoxTransform = &upgradeBox.root->GetTransform();
    return ui;
}

kro::Common::CurrencyUI& BuildCurrencyCanvas(platform::Scene& scene) {
    platform::Canvas& canvas = AddCanvas(scene, "CurrencyCanvas", 20);
    auto& currencyUI = canvas.Object().AddComponent<kro::Common::CurrencyUI>();
    platform::UiRect& panel =
        kit::AddUiRect(canvas.Object(), "GemContent", Vec2(0.85F, 0.95F), Vec2(0, 0), Vec2(300, 100));
    auto& gem = panel.Object().AddComponent<kro::Common::CurrencyContent>();
    gem.root = &panel;
    gem.iconImage = &kit::AddImage(panel.Object(), "Icon", Vec2(0.15F, 0.5F), Vec2(0, 0), Vec2(80, 80),
                                   Rgba{0.3F, 0.9F, 0.95F, 1});
    gem.amountText =
        &kit::AddText(panel.Object(), "Amount", Vec2(0.65F, 0.5F), Vec2(0, 0), Vec2(200, 90), "0", 64);
    // The display is filed under the address of the gem type, the same one that BuildTitleScene
    // gives to TitleStat, so a lookup with that pointer finds this content.
    currencyUI.uis.Add(&GemType(), &gem);
    return currencyUI;
}

}  // namespace

void BuildTitleScene(platform::Scene& scene) {
    platform::AnalyticsServiceObject::Create(scene);
    platform::Camera& camera = BuildCamera(scene);
    SceneObject& ground = scene.CreateObject("Ground");
    kit::AddBox(ground, "Floor", Vec3(0, -0.05F, 0), Vec3(30, 0.1F, 30), kGround);
    const Hero hero = BuildHero(scene);
    // Comes before the title canvas, which takes over the box's panel, button and transform.
    const UpgradeBox upgradeBox = BuildUpgradeBox(scene, kBoxPosition, kUpgradeButtonPosition);

    kro::Title::TitleUI& titleUI = BuildTitleCanvas(scene, hero, upgradeBox);
    kro::Title::PermanentUpgradeUI& shop = BuildUpgradeShop(scene);
    kro::Common::CurrencyUI& currencyUI = BuildCurrencyCanvas(scene);
    Tessel::FadeLayer& fade = ui::BuildFadeOverlay(scene);

    SceneObject& statObject = scene.CreateObject("TitleStat");
    auto& stat = statObject.AddComponent<kro::Title::TitleStat>();
    stat.currencyUI = &currencyUI;
    stat.currecy_gem = &GemType();
    stat.upgradeBoxAnimator = upgradeBox.animator;
    stat.permanentUpgradeUI = &shop;
    stat.upgradeCameraPos = &BuildUpgradeCameraPos(scene).GetTransform();
    stat.easeIn = &EaseIn();
    stat.easeOut = &EaseOut();
    // The sheet hangs under the main camera, so the camera must exist by now.
    stat.blurImage = &BuildBlurBackdrop(camera);
    stat.titleUI = &titleUI;
    stat.humanRenderer = hero.body;
    stat.upgradeWordings = UpgradeWordings();

    // The entry behaviour wakes last, when everything it points at exists.
    SceneObject& entry = scene.CreateObject("TitleMain");
    // Made inactive before the component is added, so both pointers are set by the time
    // SetActive(true) wakes it. On an active object it could start with neither.
    entry.SetActive(false);
    auto& main = entry.AddComponent<kro::Title::TitleMain>();
    main.fadeLayer = &fade;
    main.titleStat = &stat;
    entry.SetActive(true);
}

void RegisterTitleScene() {
    platform::SceneLoader::Register("TitleScene", BuildTitleScene);
    // The shop's icons come with the resource record, which is assembled after the scenes register.
    static const bool iconsHooked = [] {
        Hooks().finishers.emplace_back(InstallUpgradeIcons);
        return true;
    }();
    (void)iconsHooked;
}

}  // namespace kro::content::title
