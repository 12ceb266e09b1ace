// BattleResources - the battle's tuning record, reached as the `battle` field
// of ResourcesData. Content fills one instance at process start; the battle
// systems read it and never change it.
//
// Templates, materials, textures and curves are non-owning pointers (or shared
// curves) to content-owned assets. Units: seconds, world units, degrees where
// a field says so, UI units of the 1080x1920 reference layout.
#pragma once

#include <cstdint>
#include <memory>

#include "data/fwd.h"
#include "platform/core/Math.h"
#include "platform/render/Rgba.h"

namespace platform {
class Curve;
struct Sprite;
class UiImage;
}  // namespace platform

namespace kro::Common {
class CurrencyType;
class EnemyDefinition;
}  // namespace kro::Common

namespace kro::Battle {

class CommonBar;
class ItemType;
class ResultTextRoot;

// The named easing curves; each maps a progress 0 ... 1 to a value.
struct EaseDefinition {
    std::shared_ptr<const platform::Curve> easeInOut;
    std::shared_ptr<const platform::Curve> easeIn;
    std::shared_ptr<const platform::Curve> easeOut;
    std::shared_ptr<const platform::Curve> jump;
    std::shared_ptr<const platform::Curve> overEaseOut;
    std::shared_ptr<const platform::Curve> bouncingCurve;
};

class BattleResources {
public:
    struct HPBarGraphicsDefinition {
        std::shared_ptr<platform::Sprite> playerFillTexture;
        std::shared_ptr<platform::Sprite> playerDamageTexture;
        std::shared_ptr<platform::Sprite> enemyFillTexture;
        std::shared_ptr<platform::Sprite> enemyDamageTexture;
    };

    EaseDefinition easeDef;
    std::shared_ptr<platform::Material> mutekiMat;
    const kro::Common::CurrencyType* currencyType_Money = nullptr;
    const kro::Common::CurrencyType* currencyType_Exp = nullptr;
    const kro::Common::CurrencyType* currencyTYpe_Gem = nullptr;
    platform::SceneObject* attackPredictEffectPrefab_Circle = nullptr;
    platform::SceneObject* attackPredictEffectPrefab_Box = nullptr;
    platform::SceneObject* barrelFructureEffectPrefab = nullptr;
    float cameraMoveSpeedPower = 1.0F;
    float spawnDistanceFromPlayer = 8.0F;
    const kro::Common::EnemyDefinition* enemyDefinition = nullptr;
    const platform::UiImage* warningImagePrefab = nullptr;
    float warningImageActiveTime = 3.0F;
    int warningAppearEnemyCountThreshold = 10;
    platform::Vec2 playerStatusUIOffset{0, 0};
    float gunReloadIntervalRandomizePower = 1.0F;
    std::uint32_t onlyBattleDefault = 0;  // layer mask of the shotgun's sphere cast
    platform::SceneObject* bulletExplosionEffectPrefab = nullptr;
    platform::Quat gunHoldingOffsetRot{1, 0, 0, 0};
    platform::Quat gunShotDirectionOffsetRot{1, 0, 0, 0};
    float gunCollectFanShapedHalfAngle = 60.0F;  // degrees
    platform::Vec3 gunCollectFanShapedRadius{1, 1, 1};
    std::shared_ptr<platform::Material> damageEffectMat;
    // The gunman's own hit flash (empty: damageEffectMat). His window after a hit is long and comes back
    // at once in a crowd, so a flash as light as the enemies' would wash him out among them.
    std::shared_ptr<platform::Material> playerDamageEffectMat;
    platform::Rgba playerDamageColor;
    platform::Rgba enemyDamageColor;
    platform::Rgba criticalDamageColor;
    platform::Rgba healColor;
    std::shared_ptr<platform::Material> healAuraMat;
    platform::SceneObject* healEffectPrefab = nullptr;
    const CommonBar* hpBarPrefab = nullptr;
    HPBarGraphicsDefinition hpBarGraphicsDef;
    platform::Vec2 hpBarInitSize{150, 50};
    float offsetOfHPBarOnHead = 10.0F;  // in damage collider heights
    float hpBarBaseMultiplier = 0.36F;  // collider width that gives a bar of base size
    std::shared_ptr<platform::Material> characterDisactivateColor;
    const ItemType* itemType_Money = nullptr;
    const ItemType* itemType_Exp = nullptr;
    const ItemType* itemType_Gem = nullptr;
    float moveSpeedAccelerationPower = 3.0F;
    const ResultTextRoot* resultTextRootPrefab = nullptr;
};

}  // namespace kro::Battle
