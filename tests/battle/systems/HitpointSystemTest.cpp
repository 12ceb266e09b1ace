/*
 * Sends damage to HitpointSystem and checks what follows: hit points, the protection window, the
 * flash material, the number on screen and the announced death. Damage is raised directly on
 * onDamage, so no attacker or contact is involved. Time enters only through Frame at 0.125 s a
 * step; it ends windows and flashes, and lets numbers finish their flight and return to their
 * pool. Characters should come from Ready, since a fresh one ignores hits for its first half
 * second.
 */
#include "battle/systems/HitpointSystem.h"
#include "battle/ui/DamageTextUI.h"
#include "framework/battle/TweenSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "tests/battle/BattleFixture.h"

namespace kro::Battle::testing {
namespace {

class HitpointSystemTest : public BattleFixture {
protected:
    // The pool size is a parameter because the pool is filled during this constructor; a derived
    // fixture could not change it afterwards.
    explicit HitpointSystemTest(int numbers = 8) {
        platform::SceneObject& camera = engine.Current().CreateObject("MainCamera");
        camera.tag = platform::Camera::kMainCameraTag;
        camera.AddComponent<platform::Camera>();
        camera.GetTransform().SetPosition({0, 10, -10});
        camera.GetTransform().LookAt({0, 0, 0});
        numberTemplate = platform::SceneObject::CreateDetached("Number");
        numberTemplate->AddComponent<platform::UiRect>();
        numberTemplate->AddComponent<platform::TextLabel>();
        platform::SceneObject& canvas = engine.Current().CreateObject("DamageText");
        auto& texts = canvas.AddComponent<DamageTextUI>();
        texts.safeAreaFixer = &canvas.AddComponent<platform::UiRect>();
        // Numbers are made from this detached object, which needs both a rectangle and a label.
        texts.damageTextElementPrefab = numberTemplate.get();
        texts.initPoolAmount = numbers;
        canvasHolder->damageTextUI = &texts;
        battle().damageEffectMat = platform::Material::Create("Unlit", platform::Rgba::Red());
        battle().healColor = platform::Rgba::Green();
        // TweenSystem is needed for the numbers' flight; without it they would never come back to
        // the pool.
        Build<TweenSystem, HitpointSystem>();
        // Comes last, after the camera, the canvas, the colours and the pool size are in place.
        master->InitializeAllSystem();
    }
    DamageTextUI& texts() const { return *canvasHolder->damageTextUI; }
    // A character outside the window it starts with, wearing a renderer for the flash.
    Character Ready(const std::string& name, int maxHP, bool enemy = true) {
        Character character = Spawn(name, enemy ? "Character" : "Player", maxHP, enemy);
        character.hp->characterRenderer = &character.object->AddComponent<platform::MeshRenderer>();
        // Four frames make 0.5 s. They pass for every character in the scene, so running windows
        // of earlier ones shrink too.
        Frame(4);  // the half-second window a fresh character starts inside
        return character;
    }
    // Raises a batch with one target and no buffs. A negative amount heals.
    void Hit(const Character& target, int amount, bool critical = false) {
        events().onDamage.Raise(HitpointList{target.hp}, amount, critical, BuffList{});
    }
    bool Flashing(const Character& character) const {
        // The renderer is added without materials, so a single one means that the flash is on.
        // This would not hold for a renderer with a material of its own.
        return character.hp->characterRenderer->sharedMaterials.size() == 1;
    }
    static const platform::Material* FlashOf(const Character& character) {
        const auto& materials = character.hp->characterRenderer->sharedMaterials;
        return materials.empty() ? nullptr : materials.back().get();
    }

    std::unique_ptr<platform::SceneObject> numberTemplate;
};

TEST_F(HitpointSystemTest, HitPointsNeverGoBelowZeroAndDeathIsAnnouncedOnce) {
    DamageLog log(events());
    const Character enemy = Ready("Enemy", 20);
    Hit(enemy, 25);
    // 20 - 25 is held at 0.
    EXPECT_EQ(enemy.hp->currentHP, 0);
    ASSERT_EQ(log.deaths.size(), 1U);
    EXPECT_EQ(log.deaths[0], enemy.hp);
    EXPECT_FALSE(enemy.damageCollider->IsEnabled()) << "no further attack lands";
    EXPECT_EQ(enemy.object->Layer(), LayerDefinition::LAYERNUMBER_DEADCHARACTER);
    EXPECT_FALSE(Flashing(enemy));
    // A full second passes, so the next hit is refused because the enemy is dead and not because
    // of the window.
    Frame(8);
    Hit(enemy, 5);
    EXPECT_EQ(log.deaths.size(), 1U);
    EXPECT_EQ(enemy.hp->currentHP, 0);
}

TEST_F(HitpointSystemTest, TheWindowAfterAHitBlocksDamageAndTheFlashLastsAsLongAsIt) {
    const Character enemy = Ready("Enemy", 100);
    Hit(enemy, 10);
    EXPECT_EQ(enemy.hp->currentHP, 90);
    EXPECT_TRUE(Flashing(enemy));
    Frame(2);  // 0.25 s later: inside the 0.5 s window
    Hit(enemy, 10);
    EXPECT_EQ(enemy.hp->currentHP, 90);
    // The number still counted is the first hit's, a quarter second into its half-second flight.
    EXPECT_EQ(texts().activateDamageTexts.size(), 1U) << "a blocked hit shows no number";
    Frame(2);
    EXPECT_FALSE(Flashing(enemy)) << "the flash ends with the window";
    Hit(enemy, 10);
    EXPECT_EQ(enemy.hp->currentHP, 80);
}

TEST_F(HitpointSystemTest, AHitOfZeroRestartsTheWindowAndFlashesWithoutANumber) {
    const Character enemy = Ready("Enemy", 100);
    Hit(enemy, 0);
    EXPECT_TRUE(Flashing(enemy));
    EXPECT_TRUE(texts().activateDamageTexts.empty());
    // No frame runs between the two hits, so only the window opened by the zero hit can block this
    // one.
    Hit(enemy, 10);
    EXPECT_EQ(enemy.hp->currentHP, 100) << "the zero hit opened a window";
}

TEST_F(HitpointSystemTest, TheGunmanFlashesInHisOwnMaterialWhereHeHasOneAndEnemiesInTheShared) {
    const Character enemy = Ready("Enemy", 100);
    const Character player = Ready("Player", 100, false);
    Hit(player, 10);
    EXPECT_EQ(FlashOf(player), battle().damageEffectMat.get()) << "no material of his own: the shared one";
    Frame(8);
    ASSERT_FALSE(Flashing(player));

    // Assigned after the initialisation, so the material has to be looked up at each hit and not
    // once at the start.
    battle().playerDamageEffectMat = platform::Material::Create("Unlit", platform::Rgba::Blue());
    Hit(player, 10);
    Hit(enemy, 10);
    EXPECT_EQ(FlashOf(player), battle().playerDamageEffectMat.get());
    EXPECT_EQ(FlashOf(enemy), battle().damageEffectMat.get());
    // One second is twice the window, so both flashes must be over.
    Frame(8);
    EXPECT_FALSE(Flashing(player)) << "his flash ends with his window";
    EXPECT_FALSE(Flashing(enemy));
}

TEST_F(HitpointSystemTest, AHealFillsUpToTheMaximumAndShowsTheHealedAmount) {
    const Character player = Ready("Player", 100, false);
    // Written directly, without a hit, so no window is open when the heal arrives.
    player.hp->currentHP = 90;
    Hit(player, -30);
    // 90 + 30 is cut to the maximum of 100, yet the number shows the full 30 and not the 10
    // gained.
    EXPECT_EQ(player.hp->currentHP, 100);
    ASSERT_EQ(texts().activateDamageTexts.size(), 1U);
    const platform::TextLabel& number = *texts().activateDamageTexts[0].damageText;
    EXPECT_EQ(number.text, "30");
    EXPECT_EQ(number.color, platform::Rgba::Green());
}

// Runs the same set-up with only two numbers, few enough to use up in one test.
class SmallNumberPoolTest : public HitpointSystemTest {
protected:
    SmallNumberPoolTest() : HitpointSystemTest(2) {}
};

TEST_F(SmallNumberPoolTest, NumbersBeyondThePoolAreNotShownAndComeBackAfterTheirFlight) {
    const Character a = Ready("A", 100);
    const Character b = Ready("B", 100);
    const Character c = Ready("C", 100);
    for (const Character* target : {&a, &b, &c}) {
        // Three hits without a frame between them ask for three numbers while two exist; the third
        // target still drops from 100 to 93.
        Hit(*target, 7);
    }
    EXPECT_EQ(c.hp->currentHP, 93) << "the damage lands even without a number";
    EXPECT_EQ(texts().activateDamageTexts.size(), 2U);
    EXPECT_TRUE(texts().damageTextElementPool.empty());
    Frame(6);  // the 0.5 s flight, stepped once per frame
    EXPECT_TRUE(texts().activateDamageTexts.empty());
    // Both numbers are back in the pool, so they are reused and none is lost or added.
    EXPECT_EQ(texts().damageTextElementPool.size(), 2U);
}

}  // namespace
}  // namespace kro::Battle::testing
