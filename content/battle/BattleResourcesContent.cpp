// The battle's tuning record as the data editor would have set it.
#include <memory>

#include "battle/BattleResources.h"
#include "battle/LayerDefinition.h"
#include "battle/ui/CommonBar.h"
#include "content/CurrencyTypes.h"
#include "content/Resources.h"
#include "content/TemplateLibrary.h"
#include "content/battle/BattleContent.h"
#include "content/battle/BattleLook.h"
#include "content/battle/BattleTemplateNames.h"
#include "content/battle/HitFlash.h"
#include "content/battle/items/ItemContent.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiImage.h"

namespace kro::content::battle {

// Each call makes a new record, but what it points to is shared: materials and curves from the
// look tables, templates from the library, and the currency and item types. The raw pointers do
// not keep their targets alive, so those must outlive the record.
std::shared_ptr<kro::Battle::BattleResources> MakeBattleResources() {
    // This has to come before the library lookups below, which need the templates to exist.
    // RegisterBattleScene calls it as well, so it must bear being run more than once.
    InstallBattleTemplates();
    const TemplateLibrary& library = TemplateLibrary::Instance();
    auto resources = std::make_shared<kro::Battle::BattleResources>();
    // The curves are assigned by position, so their order must follow the members of easeDef. A
    // misspelt name would put a null curve in its slot without any error here.
    resources->easeDef = {EaseCurve("easeInOut"), EaseCurve("easeIn"),      EaseCurve("easeOut"),
                          EaseCurve("jump"),      EaseCurve("overEaseOut"), EaseCurve("bouncingCurve")};
    // These names share one table with the other battle materials, such as "Player" and the
    // bullets, so each needs a name not used for another look.
    resources->mutekiMat = LookMaterial("Muteki", {1.0F, 1.0F, 1.0F, 0.5F}, "Unlit");
    resources->damageEffectMat = LookMaterial("DamageFlash", kHitFlashColor, "Unlit");
    resources->playerDamageEffectMat = LookMaterial("GunmanDamageFlash", kGunmanHitFlashColor, "Unlit");
    resources->healAuraMat = LookMaterial("HealAura", {0.3F, 1.0F, 0.5F, 0.5F}, "Unlit");
    resources->characterDisactivateColor = LookMaterial("DeadCharacter", {0.4F, 0.4F, 0.4F, 1.0F});
    resources->barrelFructureEffectPrefab = &library.Get(names::BarrelFracture);
    resources->bulletExplosionEffectPrefab = &library.Get(names::HitEffect);
    resources->healEffectPrefab = &library.Get(names::HealEffect);
    // This keeps the bar component of the template, not its object, so the component must sit on
    // the template's root, where GetComponent is asked for it. The warning image below depends on
    // its template in the same way.
    resources->hpBarPrefab = library.Get(names::HPBar).GetComponent<kro::Battle::CommonBar>();
    resources->warningImagePrefab = library.Get(names::SpawnWarning).GetComponent<platform::UiImage>();
    resources->enemyDefinition = &GameEnemyDefinition();
    resources->cameraMoveSpeedPower = 6.0F;
    resources->spawnDistanceFromPlayer = 9.0F;
    resources->warningImageActiveTime = 3.0F;
    resources->warningAppearEnemyCountThreshold = 5;
    resources->playerStatusUIOffset = {0, 160};
    resources->gunReloadIntervalRandomizePower = 0.5F;
    resources->onlyBattleDefault =
        kro::Battle::LayerDefinition::Mask(kro::Battle::LayerDefinition::LAYERNUMBER_BATTLEDEFAULT);
    resources->gunCollectFanShapedHalfAngle = 60.0F;
    resources->gunCollectFanShapedRadius = {1.0F, 1.0F, 1.0F};
    resources->playerDamageColor = {1.0F, 0.3F, 0.3F, 1.0F};
    resources->enemyDamageColor = {1.0F, 1.0F, 1.0F, 1.0F};
    resources->criticalDamageColor = {1.0F, 0.85F, 0.1F, 1.0F};
    resources->healColor = {0.4F, 1.0F, 0.5F, 1.0F};
    // A floating bar grows with its owner's width: a boss about two units wide gets a slim bar about as
    // wide as its body, above its head, that leaves the fight around it visible.
    resources->hpBarInitSize = {150, 20};
    // At this value a body 2 units tall has its bar 180 canvas units up.
    resources->offsetOfHPBarOnHead = 90.0F;  // canvas units per unit of body height: over the head
    resources->hpBarBaseMultiplier = 1.0F;
    resources->moveSpeedAccelerationPower = 3.0F;
    // These are the same addresses that AddCurrencyHud uses as keys for its counters, so a copy of
    // a currency type would find no counter there.
    resources->currencyType_Money = &MoneyType();
    resources->currencyTYpe_Gem = &GemType();
    resources->itemType_Money = &ItemTypes().money;
    resources->itemType_Exp = &ItemTypes().exp;
    resources->itemType_Gem = &ItemTypes().gem;
    return resources;
}

}  // namespace kro::content::battle
