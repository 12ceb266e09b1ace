/*
 * Carries out the setup, gestures and lookups that the scenario tests share. Gestures are scripted
 * into the touch source and take effect only as the engine steps, so each gesture helper runs
 * frames too. Lookups go through the scene's GameMain and need LoadScene first, while the save can
 * be edited as soon as SetUp is done.
 */
#include "BackpackFixture.h"

#include "backpack/grid/GridLayout.h"
#include "backpack/grid/GridTileComponent.h"
#include "backpack/grid/GridWeaponComponent.h"
#include "backpack/shop/ShopContentUI.h"
#include "backpack/shop/WeaponShopComponent.h"
#include "content/Game.h"
#include "content/backpack/HoldAim.h"
#include "data/save/SaveDocument.h"
#include "data/save/Singleton.h"
#include "framework/Entity.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/PreferencesStore.h"

namespace kro::scenario {
namespace {

// Runs the whole sequence without engine frames in between, so its work is finished on return.
void RunToEnd(platform::Sequence sequence) {
    while (sequence.MoveNext()) {
    }
}

}  // namespace

void BackpackFixture::SetUp() {
    platform::SetDataDirectory(dataDir.Path());
    Common::Singleton::ResetForTesting();
    // A fixed seed repeats the same random draws in each run.
    platform::Random::Seed(1234);
    engine = std::make_unique<platform::Engine>();
    content::InstallGame();
    RunToEnd(Common::Singleton::Init());
    platform::TouchInput::SetSource(&touches);
}

void BackpackFixture::TearDown() {
    // The source points at a member of this fixture, so it is detached before the fixture goes
    // away. The engine is then destroyed while the singleton still exists.
    platform::TouchInput::SetSource(nullptr);
    engine.reset();
    Common::Singleton::ResetForTesting();
    platform::SetDataDirectory({});
}

Common::SaveData& BackpackFixture::Save() const {
    return Common::Singleton::Current()->saveData;
}

Common::SaveData BackpackFixture::StoredSave() const {
    const auto text = platform::PreferencesStore::Shared().GetString(Common::Singleton::SaveDataPath);
    // With nothing stored yet this gives a default SaveData, not a failure.
    return text ? Common::SaveDocument::Read(*text) : Common::SaveData{};
}

void BackpackFixture::LoadScene() {
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_TRUE(engine->LoadNow("BackPackScene"));
    ASSERT_TRUE(StepUntil([this] {
        const auto* updater = Main().Object().GetComponent<BackPack::GameMainUpdater>();
        return updater != nullptr && updater->IsEnabled();
    }));
    Step(2);
}

void BackpackFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step(platform::FrameClock::kHeadlessDeltaTime);
}

// The condition is checked before each step, so one that already holds costs no frame. With a
// limit of 600 there are up to 600 steps and one last check.
bool BackpackFixture::StepUntil(const std::function<bool()>& condition, int frameLimit) {
    for (int i = 0; i < frameLimit; ++i) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

BackPack::GameMain& BackpackFixture::Main() const {
    platform::SceneObject* object = engine->Current().Find("GameMain");
    return *object->GetComponent<BackPack::GameMain>();
}

BackPack::GameStat& BackpackFixture::Stat() const {
    return Main().gameStat;
}

void BackpackFixture::TapScreen(const platform::Vec2& point) {
    touches.Tap(point);
    Step(3);
}

void BackpackFixture::TapCell(const platform::Vec3i& cell) {
    TapScreen(content::ScreenPointOf(Stat(), CellWorld(cell)));
}

void BackpackFixture::TapButton(const platform::ObjectComponent& widget) {
    TapScreen(platform::Vec2(widget.GetTransform().Position()));
}

void BackpackFixture::MoveFinger(const platform::Vec2& from, const platform::Vec2& to, int steps) {
    // Starts at 1 because the press already put the finger at the start. With 12 steps the first
    // move covers 1/12 of the way and the last lands exactly on the target.
    for (int i = 1; i <= steps; ++i) {
        touches.MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Step();
    }
}

void BackpackFixture::DragFingerTo(const platform::Vec2& pressPoint, const platform::Vec2& releasePoint,
                                   int settleFrames) {
    touches.Down(pressPoint);
    // Gives the press a frame of its own before the finger moves.
    Step();
    MoveFinger(pressPoint, releasePoint);
    touches.Hold(settleFrames);
    Step(settleFrames);
    touches.Up();
    Step(30);
}

void BackpackFixture::DragTo(const platform::Vec2& pressPoint, const platform::Vec3& world,
                             int settleFrames) {
    touches.Down(pressPoint);
    Step();
    // Aims the finger so that the held weapon, not the finger, hovers over the world point.
    MoveFinger(pressPoint, content::FingerForHover(Stat(), world));
    touches.Hold(settleFrames);
    Step(settleFrames);
    touches.Up();
    Step(30);
}

platform::Vec2 BackpackFixture::WeaponScreenPoint(const BackPack::GridWeaponComponent& weapon) const {
    return content::ScreenPointOf(Stat(), weapon.owner()->transform->Position() + platform::Vec3(0, 0.3F, 0));
}

platform::Vec2 BackpackFixture::PriceTagPoint(int slot) const {
    const auto& panel =
        *Stat().weaponShopComponent->weaponShopCases.at(static_cast<std::size_t>(slot)).shopContentUI;
    return platform::Vec2(panel.PriceTagScreenPosition());
}

platform::Vec3 BackpackFixture::CellWorld(const platform::Vec3i& cell) const {
    return Stat().grid->CellToWorld(cell);
}

BackPack::GridWeaponComponent* BackpackFixture::ShopWeapon(int slot) const {
    return Stat().weaponShopComponent->weaponShopCases.at(static_cast<std::size_t>(slot)).gridWeaponComponent;
}

// Compares gridPosition alone, so a weapon that merely covers the cell with another part of its
// shape is not found.
BackPack::GridWeaponComponent* BackpackFixture::WeaponAt(const platform::Vec3i& cell) const {
    for (BackPack::GridWeaponComponent* weapon : Stat().stockWeapons) {
        if (weapon->gridPosition == cell) return weapon;
    }
    return nullptr;
}

platform::Vec3 BackpackFixture::AreaWorld(const std::string& name) const {
    // The name must exist in the current scene, since the result is used unchecked.
    return engine->Current().Find(name)->GetTransform().Position();
}

}  // namespace kro::scenario
