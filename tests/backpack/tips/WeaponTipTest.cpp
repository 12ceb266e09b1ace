/*
 * Tests the weapon tip in three ways: by opening the panel's content directly, by calling the pure
 * placement function, and by running the tip system on a master system with touch events and
 * frames. The fixture builds the panel and hands it to the system through the game stat, which
 * also carries the touched weapon and the camera. Tests of the system call BuildTips first, since
 * the master system does not exist until then.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backpack/GameStat.h"
#include "backpack/Groups.h"
#include "backpack/grid/GridWeaponComponent.h"
#include "backpack/tips/BuffItemContent.h"
#include "backpack/tips/GunContent.h"
#include "backpack/tips/WeaponTipSystem.h"
#include "backpack/tips/WeaponTipUI.h"
#include "content/backpack/tips/TipContent.h"
#include "data/master/ResourcesData.h"
#include "data/save/Singleton.h"
#include "framework/ECSDefinition.h"
#include "framework/Entity.h"
#include "framework/backpack/EntityComponent.h"
#include "framework/backpack/GameEvent.h"
#include "framework/backpack/MasterSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace kro::BackPack {
namespace {

// The shipped tip panel in a headless scene, with the process resources holding its sprites.
class WeaponTip : public ::testing::Test {
protected:
    // The singleton is given a pointer to the fixture's own resources, so it has to be reset
    // before the fixture goes away. TearDown does that.
    void SetUp() override {
        Common::Singleton::ResetForTesting();
        Common::Singleton::Create().resourceData = &resources;
        content::backpack::InstallTipResources(resources);
        tip = &content::backpack::BuildWeaponTipPanel(engine.Current());
        stat.weaponTipUI = tip;
    }
    void TearDown() override {
        // The master system goes first, while the singleton, the scene and the stat it was built
        // on still exist.
        master.reset();
        Common::Singleton::ResetForTesting();
    }

    // The tip system alone on a master system, told the scene is loaded.
    WeaponTipSystem& BuildTips() {
        Tessel::ECSDefinition::Init();
        RegisterGroups();
        std::vector<std::unique_ptr<AGameSystem>> systems;
        systems.push_back(std::make_unique<WeaponTipSystem>());
        // The pointer is taken before the vector is moved into the master system. Moving a
        // unique_ptr does not move the system, so the pointer stays good for as long as master
        // lives.
        auto* tips = static_cast<WeaponTipSystem*>(systems.back().get());
        master = std::make_unique<MasterSystem>(stat, std::move(systems));
        master->OnLoaded();
        return *tips;
    }

    // The four values differ from each other and mix whole numbers with fractions, so a swapped
    // line or a wrong format shows up in the expected texts.
    static std::shared_ptr<Common::GunStatus> Gun() {
        auto gun = std::make_shared<Common::GunStatus>();
        gun->tier = 2;
        gun->displayName = "Handgun";
        gun->gridWeaponData = std::make_shared<Common::GridWeaponData>();
        gun->attackStatus.power = 12;
        gun->attackRange = 7.5F;
        gun->revolverSize = 6;
        gun->reloadInterval = 1.25F;
        return gun;
    }
    // The values of toGun are, in order, the damage, revolverSize, range and reload bonuses. The
    // move speed bonus belongs to the player data and is passed separately.
    static std::shared_ptr<Common::AttachmentStatus> Buff(Common::AttachmentDataToGun toGun,
                                                          float moveSpeed = 0) {
        auto buff = std::make_shared<Common::AttachmentStatus>();
        buff->tier = 3;
        buff->displayName = "Scope";
        buff->gridWeaponData = std::make_shared<Common::GridWeaponData>();
        buff->gridWeaponData->isBuff = true;
        buff->dataToGun = toGun;
        buff->dataToPlayer.moveSpeed = moveSpeed;
        return buff;
    }
    [[nodiscard]] const platform::Sprite* Icon(const char* name) const {
        return stat.GetBuffIconToName(name);
    }
    // at() throws on a missing line, so a panel with too few lines fails the test instead of
    // reading past the end.
    [[nodiscard]] const BuffItemUIInfo& Line(std::size_t i) const {
        return tip->buffContent->buffItemUIInfos.at(i);
    }

    platform::Engine engine;
    Common::ResourcesData resources;
    GameStat stat;
    // Points at the panel in the engine's scene; the fixture does not own it.
    WeaponTipUI* tip = nullptr;
    std::unique_ptr<MasterSystem> master;
};

TEST_F(WeaponTip, AGunOpensTheGunContentWithItsTierNameAndValues) {
    // The buff content is switched on beforehand, so the check below proves that opening a gun
    // closes it.
    tip->buffContent->Object().SetActive(true);
    tip->OnOpen(*Gun(), resources, stat);
    EXPECT_TRUE(tip->gunContent->Object().ActiveSelf());
    EXPECT_FALSE(tip->buffContent->Object().ActiveSelf());
    EXPECT_EQ(tip->gunContent->weaponTierText->text, "Tier 2");
    EXPECT_EQ(tip->gunContent->weaponNameText->text, "Handgun");
    // Tiers start at 1 and the sprite list at 0, so tier 2 uses index 1.
    EXPECT_EQ(tip->gunContent->backgroundImage->sprite, resources.gunTipsBackgroundSprites[1]);
    std::vector<std::string> values;
    for (const GunEffectUIPerType& ui : tip->gunContent->gunEffectUIs) values.push_back(ui.effectText->text);
    EXPECT_EQ(values, (std::vector<std::string>{"12", "7.5", "6", "1.25"}));  // power, range, ammo, reload

    tip->OnClose();
    EXPECT_FALSE(tip->gunContent->Object().ActiveSelf());
    EXPECT_FALSE(tip->buffContent->Object().ActiveSelf());
}

TEST_F(WeaponTip, BuffLinesShowEachNonZeroBonusInOrderWithItsIconAndSign) {
    tip->OnOpen(*Buff({3, 0, 0, -0.5F}, 0.2F), resources, stat);
    EXPECT_TRUE(tip->buffContent->Object().ActiveSelf());
    EXPECT_FALSE(tip->gunContent->Object().ActiveSelf());
    EXPECT_EQ(tip->buffContent->weaponTierText->text, "Tier 3");
    EXPECT_EQ(tip->buffContent->backgroundImage->sprite, resources.buffTipsBackgroundSprites[2]);
    EXPECT_EQ(Line(0).buffEffectText->text, "+3");
    EXPECT_EQ(Line(0).buffImage->sprite, Icon("damage"));
    EXPECT_EQ(Line(1).buffEffectText->text, "-0.5") << "a reload bonus carries its own sign";
    EXPECT_EQ(Line(1).buffImage->sprite, Icon("reload"));
    EXPECT_EQ(Line(2).buffEffectText->text, "+0.2");
    EXPECT_EQ(Line(2).buffImage->sprite, Icon("moveSpeed"));

    tip->OnOpen(*Buff({0, 2, 1.5F, 0}), resources, stat);
    EXPECT_EQ(Line(0).buffEffectText->text, "+2");
    EXPECT_EQ(Line(0).buffImage->sprite, Icon("revolverSize"));
    EXPECT_EQ(Line(1).buffEffectText->text, "+1.5");
    EXPECT_EQ(Line(1).buffImage->sprite, Icon("range"));
    EXPECT_EQ(Line(2).buffEffectText->text, "+0.2") << "a line past the bonuses is left as it was";
    // Without this, the icon comparisons above could pass with null on both sides.
    ASSERT_NE(Icon("damage"), nullptr);
}

TEST(WeaponTipPlacement, ThePanelStaysWhollyOnScreen) {
    struct Case {
        const char* name;
        platform::Vec3 projected;
        platform::Vec3 expected;
    };
    const platform::Vec2 screen{1080, 1920};
    const platform::Vec2 size{400, 300};
    const platform::Vec3 offset{100, 100, 0};
    // The offset is added first, then the result is limited to the screen size minus the panel
    // size. For the right edge, 900 + 100 = 1000 is cut to 1080 - 400 = 680, and for the top edge
    // 1900 is cut to 1920 - 300 = 1620. Sums below zero become 0, and the depth passes through
    // unchanged.
    const std::vector<Case> cases{
        {"inside", {200, 400, 5}, {300, 500, 5}},
        {"right edge", {900, 400, 5}, {680, 500, 5}},
        {"top edge", {200, 1800, 5}, {300, 1620, 5}},
        {"top right corner", {1080, 1920, 7}, {680, 1620, 7}},
        {"below and left of the screen", {-300, -400, 2}, {0, 0, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WeaponTipSystem::ClampedTipPosition(c.projected, offset, size, screen), c.expected)
            << c.name;
    }
    // Here the upper limit is 1080 - 1200 = -120, so the lower limit of 0 has to win over it.
    EXPECT_EQ(WeaponTipSystem::ClampedTipPosition({500, 500, 0}, {}, {1200, 300}, screen).x, 0)
        << "a panel wider than the screen keeps its left edge on it";
}

TEST_F(WeaponTip, TheTipShowsOnlyAfterTheWeaponIsHeldForTheDelay) {
    WeaponTipSystem* tips = &BuildTips();
    // This weapon has no scene object and no main camera is set, since the test looks at timing
    // and content, not at placement.
    GridWeaponComponent weapon;
    weapon.itemStatus = Gun();
    // The stat is filled in before the event is raised, so a handler that reads it already sees
    // the touch.
    const auto hold = [&] {
        stat.isTouchingWeapon = true;
        stat.touchingGridWeapon = &weapon;
        master->GetGameEvent().onWeaponTouchBegin.Raise(weapon);
    };
    const auto release = [&] {
        stat.isTouchingWeapon = false;
        master->GetGameEvent().onWeaponTouchEnded.Raise(weapon);
    };

    hold();
    // The two steps of 0.6 add up to 1.2 seconds, which would open the tip if the time kept
    // running after the release.
    master->OnUpdate(0.6F);
    release();
    master->OnUpdate(0.6F);
    EXPECT_FALSE(tip->Object().ActiveSelf()) << "released before a second: no tip";

    hold();
    master->OnUpdate(0.6F);
    EXPECT_FALSE(tips->IsWeaponTipActive()) << "the delay starts again with every hold";
    // 0.6 + 0.4 brings this hold to one second, and reaching the delay is enough to open the tip.
    master->OnUpdate(0.4F);
    EXPECT_TRUE(tip->Object().ActiveSelf());
    EXPECT_TRUE(tips->IsWeaponTipActive());
    EXPECT_TRUE(tip->gunContent->Object().ActiveSelf());

    release();
    EXPECT_FALSE(tips->IsWeaponTipActive());
    EXPECT_FALSE(tip->gunContent->Object().ActiveSelf()) << "the content closes on release";
}

TEST_F(WeaponTip, AWeaponHeldAtTheTopRightCornerKeepsTheWholePanelOnScreen) {
    platform::SceneObject& cameraObject = engine.Current().CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    // With the camera at z -10, a screen point of depth 10 converts to a world point ten units in
    // front of it.
    stat.mainCamera = &cameraObject.AddComponent<platform::Camera>();
    BuildTips();
    const platform::Vec2 screen{static_cast<float>(platform::Screen::Width()),
                                static_cast<float>(platform::Screen::Height())};
    platform::SceneObject& weaponObject = engine.Current().CreateObject("Weapon");
    auto& holder = weaponObject.AddComponent<EntityComponent>();
    GridWeaponComponent& weapon = holder.Emplace<GridWeaponComponent>();
    holder.ToEntity();
    weapon.itemStatus = Gun();
    // Five pixels from the corner, the tip offset alone would push the panel off the screen, so
    // both axes have to be clamped.
    weaponObject.GetTransform().SetPosition(stat.mainCamera->ScreenToWorld({screen.x - 5, screen.y - 5, 10}));
    stat.isTouchingWeapon = true;
    stat.touchingGridWeapon = &weapon;
    master->GetGameEvent().onWeaponTouchBegin.Raise(weapon);

    const auto corner = [this] { return tip->rootTransform->Object().GetTransform().Position(); };
    // The panel's size and offset are given for a 1080 by 1920 screen and scale with the real one.
    // On a screen 540 wide, a width of 400 would take up 200 pixels.
    const float width = screen.x / 1080 * tip->gunContent->tipWidth;
    const float height = screen.y / 1920 * tip->gunContent->tipHeight;
    EXPECT_NEAR(corner().x, screen.x - width, 0.01F) << "placed at once on pick-up";
    EXPECT_NEAR(corner().y, screen.y - height, 0.01F);
    EXPECT_NEAR(corner().z, 10, 0.01F) << "the projected depth is kept";

    // One second passes the delay, so the next frame tests an open tip that has to follow the
    // moved weapon.
    master->OnUpdate(1.0F);
    weaponObject.GetTransform().SetPosition(stat.mainCamera->ScreenToWorld({100, 200, 10}));
    master->OnUpdate(0.1F);
    EXPECT_NEAR(corner().x, 100 + 100 * screen.x / 1080, 0.01F)
        << "follows the weapon, offset by the tip offset";
    EXPECT_NEAR(corner().y, 200 + 100 * screen.y / 1920, 0.01F);
}

}  // namespace
}  // namespace kro::BackPack
