/*
 * Installs the battle's templates through the separate installers and lists the floor
 * environments, making sure the templates exist before it looks them up.
 */
#include "content/battle/BattleContent.h"

#include "content/TemplateLibrary.h"
#include "content/battle/BattleTemplateNames.h"
#include "content/battle/BulletTemplates.h"
#include "content/battle/EffectTemplates.h"
#include "content/battle/EnvironmentTemplates.h"
#include "content/battle/GunTemplates.h"
#include "content/battle/UiTemplates.h"
#include "content/battle/items/ItemContent.h"
#include "content/battle/screens/ScreenContent.h"

namespace kro::content::battle {

void InstallBattleTemplates() {
    // One template stands for the whole set, so the installers below must include the one that
    // creates it; otherwise each call would run them all again.
    if (TemplateLibrary::Instance().Has(names::HitEffect)) return;
    InstallEffectTemplates();
    InstallBulletTemplates();
    InstallGunTemplates();
    InstallUiTemplates();
    InstallMapSetTemplate();
    InstallEnvironmentTemplates();
    InstallItemTemplates();
}

std::vector<platform::SceneObject*> StageEnvironments() {
    InstallBattleTemplates();
    const TemplateLibrary& library = TemplateLibrary::Instance();
    // Position counts from 0, so environment number 1 is Field1 at index 0; reordering would
    // change which floor gets which surroundings.
    return {&library.Get(names::Field1), &library.Get(names::Field2)};
}

}  // namespace kro::content::battle
