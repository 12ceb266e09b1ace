// A hit must show on the enemy the player is shooting at: the frame after a
// hit that it survives, its body is painted in the flash colour, and the
// flash is gone once the enemy's window after the hit has passed. Counted on
// the composed screen of the real battle scene, inside the screen rectangle
// of the enemy's body.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/GameMain.h"
#include "battle/components/HitpointComponent.h"
#include "battle/enemies/AIInputComponent.h"
#include "battle/enemies/EnemySpawnSystem.h"
#include "data/master/EnemyDefinition.h"
#include "framework/battle/EntityComponent.h"
#include "framework/battle/GameEvent.h"
#include "framework/battle/GameFunction.h"
#include "framework/battle/SystemBaseItems.h"
#include "platform/core/SceneObject.h"
#include "platform/navigation/NavAgent.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/ui/ScreenComposer.h"

namespace kro::scenario {
namespace {

// How close a pixel must come to the flash colour on every channel to count: a flash strong enough to read
// over the darkest enemy red lands inside it, the body's own colours and the arena's never do.
constexpr int kFlashTolerance = 40;
// The share of the body's screen rectangle the flash must cover: most of the silhouette, not a glint.
constexpr float kFlashedShare = 0.35F;
// How much lighter (0 ... 255) a flashed pixel is than the same pixel before the hit, on average: a flash of
// the body's own hue would count as near its colour and still not read.
constexpr float kFlashBrightening = 60.0F;

struct EnemyCase {
    const char* name;
    std::size_t enemyID;  // row of the enemy sheet
    int tier;             // index of the tier sheet: the higher, the darker the body
};

class BattleHitFlashPixels : public BattleFixture, public ::testing::WithParamInterface<EnemyCase> {
protected:
    // An unarmed gunman on a quiet floor, the move tutorial done, so nothing but the enemy changes.
    void Enter() {
        OpenSystems();
        StartNewRun();
        Save().mainGame.stockWeaponDatas.clear();
        Save().battleTutorialInfo.isCompletedTutorial_Move = true;
        QuietFirstFloor();
        LoadScene();
        // The damage numbers rise from the enemy's feet over its body and are as light as the flash; they
        // are the numbers' pixels, not the body's, so the count leaves them out.
        engine->Current().Find("DamageTextCanvas")->SetActive(false);
    }

    // An enemy of the sheet's row in the given tier, held still a few units in front of the gunman.
    Battle::HitpointComponent& PlaceStillEnemy(const EnemyCase& enemyCase) {
        const platform::SceneObject& enemyTemplate =
            *Battle::Resources().enemyDefinition->definedEnemyList()[enemyCase.enemyID];
        const auto& holder = *enemyTemplate.GetComponent<Battle::EntityComponent>();
        Tessel::Entity& enemy = Items().gameFunction->onSpawnEntityFromPool(holder);
        enemy.GetComponent<Battle::AIInputComponent>()->enable = false;
        enemy.gameObject->GetComponent<platform::NavAgent>()->SetEnabled(false);
        const platform::Vec3 gunman = Main().gameStat.playerEC->Object().GetTransform().Position();
        enemy.transform->SetPosition(gunman + platform::Vec3{0, 0, -3});
        Battle::EnemySpawnSystem::ApplyTier(enemy, enemyTemplate, enemyCase.tier);
        Items().gameEvent->onSpawnedEntity.Raise(enemy);
        return *enemy.GetComponent<Battle::HitpointComponent>();
    }

    static platform::Color32 FlashColor() {
        const platform::Rgba color =
            Battle::Resources().damageEffectMat->FindColor(platform::kColorProperty).value();
        return color.ToColor32();
    }

    // The composed screen's pixels inside the screen rectangle of the body's bounds.
    static std::vector<platform::Color32> BodyPixels(const platform::Renderer& body) {
        platform::ScreenComposer::Shared().Compose(platform::RenderTarget::Screen());
        const platform::Texture& image = platform::RenderTarget::Screen().ColorTexture();
        const platform::Camera& camera = *platform::Camera::Main();
        const platform::Bounds bounds = body.WorldBounds();
        platform::Vec2 low{image.Width(), image.Height()};
        platform::Vec2 high{0, 0};
        for (int corner = 0; corner < 8; ++corner) {
            const platform::Vec3 side{(corner & 1) != 0 ? 1 : -1, (corner & 2) != 0 ? 1 : -1,
                                      (corner & 4) != 0 ? 1 : -1};
            const platform::Vec2 screen{camera.WorldToScreen(bounds.center + bounds.extents * side)};
            low = glm::min(low, screen);
            high = glm::max(high, screen);
        }
        std::vector<platform::Color32> pixels;
        for (int y = std::max(0, static_cast<int>(low.y));
             y < std::min(image.Height(), static_cast<int>(high.y)); ++y) {
            for (int x = std::max(0, static_cast<int>(low.x));
                 x < std::min(image.Width(), static_cast<int>(high.x)); ++x)
                pixels.push_back(image.GetPixel(x, y));
        }
        return pixels;
    }

    static bool NearFlash(const platform::Color32& pixel) {
        const platform::Color32 flash = FlashColor();
        auto near = [](std::uint8_t a, std::uint8_t b) {
            return std::abs(int{a} - int{b}) <= kFlashTolerance;
        };
        return near(pixel.r, flash.r) && near(pixel.g, flash.g) && near(pixel.b, flash.b);
    }
    static int CountFlash(const std::vector<platform::Color32>& pixels) {
        return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), NearFlash));
    }
    static float Brightness(const platform::Color32& pixel) {
        return 0.299F * static_cast<float>(pixel.r) + 0.587F * static_cast<float>(pixel.g) +
               0.114F * static_cast<float>(pixel.b);
    }
};

TEST_P(BattleHitFlashPixels, AHitEnemyFlashesForItsWindowAndThenShowsItsOwnColour) {
    Enter();
    Battle::HitpointComponent& enemy = PlaceStillEnemy(GetParam());
    const int windowFrames = static_cast<int>(std::ceil(enemy.damageApplyInterval * 60.0F));
    Step(windowFrames + 1);  // past the window a copy may start in
    const platform::Renderer& body = *enemy.characterRenderer;

    const std::vector<platform::Color32> before = BodyPixels(body);
    ASSERT_GT(before.size(), 400U) << "the enemy is on the screen";
    EXPECT_EQ(CountFlash(before), 0) << "flash-coloured pixels before any hit";

    const int hitPoints = enemy.currentHP;
    Items().gameEvent->onDamage.Raise(Battle::HitpointList{&enemy}, 1, false, Battle::BuffList{});
    Step();
    ASSERT_EQ(enemy.currentHP, hitPoints - 1);
    const std::vector<platform::Color32> hit = BodyPixels(body);
    ASSERT_EQ(hit.size(), before.size()) << "the enemy held still";
    int flashed = 0;
    float brightening = 0;
    for (std::size_t i = 0; i < hit.size(); ++i) {
        if (!NearFlash(hit[i])) continue;
        ++flashed;
        brightening += Brightness(hit[i]) - Brightness(before[i]);
    }
    EXPECT_GT(static_cast<float>(flashed), kFlashedShare * static_cast<float>(hit.size()))
        << flashed << " of " << hit.size() << " pixels flash the frame after the hit";
    EXPECT_GT(brightening / static_cast<float>(std::max(flashed, 1)), kFlashBrightening)
        << "the flash is not much lighter than the body under it";

    EXPECT_GE(windowFrames, 3) << "a flash a player can see lasts a few frames";
    Step(windowFrames);
    EXPECT_EQ(CountFlash(BodyPixels(body)), 0) << "the flash outlives the enemy's window after the hit";
}

INSTANTIATE_TEST_SUITE_P(EnemyKindsAndTiers, BattleHitFlashPixels,
                         ::testing::Values(EnemyCase{"ChaserLightestTier", 0, 0},
                                           EnemyCase{"ChaserDarkestTier", 0, 3}, EnemyCase{"Charger", 2, 1}),
                         [](const ::testing::TestParamInfo<EnemyCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kro::scenario
