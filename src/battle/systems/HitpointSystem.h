// HitpointSystem - applies damage and heals, keeps every character's
// invincibility window and hit flash, shows floating damage numbers and
// hit-point bars, and raises onDead once per death.
//
// onDamage: a positive amount damages each target that is alive and outside
// its window (hit points never drop below 0), a negative amount heals. A hit
// that takes a character to 0 moves it to the dead layer, switches its
// damage collider off (no further attack lands) and raises onDead. Damage
// numbers come from a pool of elements made before the first frame; when the
// pool is empty no number is shown. Canvases: damageTextUI, playerHPUI.
#pragma once

#include <memory>
#include <vector>

#include "battle/ui/CanvasFields.h"
#include "framework/SystemPhases.h"
#include "framework/battle/AGameSystem.h"
#include "framework/battle/GameEvent.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/render/NameHash.h"

namespace kro::Battle {

class CommonBar;
class DamageTextUI;
class HitPointBarUI;
class HitpointComponent;
struct DamageTextElement;

class HitpointSystem : public AGameSystem,
                       public Tessel::IUpdateSystem,
                       public ISystemUseUI<DamageTextUI, HitPointBarUI> {
public:
    static constexpr platform::Vec2 BASE_SAFEAREA_SIZE{1080, 1920};
    static constexpr int PROPERTYNAME_AURAERROR = platform::NameHash("_AuraError");
    static constexpr float AURAERROR_MIN = 1.5F;   // aura value at the start of the heal effect
    static constexpr float AURAERROR_MAX = -1.5F;  // and at its end
    static constexpr float AURATIME = 1.0F;
    static constexpr float DAMAGEUI_EFFECTTIME = 0.5F;
    static constexpr float DAMAGEUI_UPAMOUNT = 75.0F;
    static constexpr float DAMAGEUI_SPREADAMOUNT = 40.0F;

    // The screen's pixel size when the class was first used.
    [[nodiscard]] static platform::Vec2 SCREEN_SIZE();

    void SetupEvents() override;
    void SystemSetupBeforeStart() override;
    void OnUpdate(float deltaTime) override;

    void SetupHitPoint(Tessel::Entity& entity);
    void ApplyDamage(const HitpointList& damagedCharacters, int damageAmount, bool isCritical);
    void DisActivateHPBar(Tessel::Entity& entity);
    // Adds (isSet) or removes the hit-flash overlay material of the character's renderer: the gunman's
    // own where the resources give him one, everyone else's otherwise.
    void SetFlushMaterial(HitpointComponent& hitpoint, bool isSet);
    // Gives the character's renderer room for its own materials and every overlay at once (hit flash,
    // heal aura), so that switching one on in the fight allocates nothing.
    static void ReserveOverlays(HitpointComponent& hitpoint);

private:
    void ApplyHeal(HitpointComponent& target, int healAmount);
    void ApplyHit(HitpointComponent& target, int damageAmount, bool isCritical);
    void SetupHPBar(HitpointComponent& hitpoint);
    void ShowDamageNumber(HitpointComponent& hitpoint, int amount, bool isCritical, bool isHeal);
    platform::Sequence DamageUIEffectIE(DamageTextElement element, platform::Vec2 start, platform::Vec2 end);
    platform::Sequence HealAuraIE(HitpointComponent& hitpoint);
    void StartHealEffect(HitpointComponent& hitpoint);
    void UpdateFloatingBar(HitpointComponent& hitpoint, float deltaTime);
    static void ShowBarValue(HitpointComponent& hitpoint);
    // Appends or removes one overlay material; true when the list changed.
    bool SetOverlay(HitpointComponent& hitpoint, const std::shared_ptr<platform::Material>& overlay,
                    bool isSet);

    platform::PropertyBlock block;
    std::vector<std::shared_ptr<platform::Material>> materials;  // scratch list of a renderer's materials
};

}  // namespace kro::Battle
