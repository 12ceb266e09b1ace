/*
 * Equips a fresh gun with each listed kind and checks that no two kinds share a template name or
 * an attack pattern class, and that an unknown kind is refused with an exception.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <typeindex>

#include "battle/guns/AGunAttackFunction.h"
#include "content/battle/BattleContent.h"
#include "data/master/ItemStatus.h"
#include "platform/core/SceneObject.h"

namespace {

TEST(GunContent, EveryListedGunKindEquipsATemplateAndAPatternOfItsOwn) {
    const std::vector<std::string> kinds = kro::content::battle::GunAttackPatterns();
    ASSERT_FALSE(kinds.empty());
    std::set<std::string> templates;
    std::set<std::type_index> patterns;
    for (const std::string& kind : kinds) {
        kro::Common::GunStatus gun;
        kro::content::battle::EquipGun(gun, kind);
        ASSERT_NE(gun.prefabOnBattle, nullptr) << kind;
        ASSERT_NE(gun.gunAttackFunc.Item(), nullptr) << kind;
        templates.insert(gun.prefabOnBattle->name);
        patterns.insert(typeid(*gun.gunAttackFunc.Item()));
    }
    // A set drops duplicates, so its size matches the number of kinds only when every entry is
    // distinct.
    EXPECT_EQ(templates.size(), kinds.size());
    EXPECT_EQ(patterns.size(), kinds.size());
    kro::Common::GunStatus unknown;
    EXPECT_THROW(kro::content::battle::EquipGun(unknown, "Laser"), std::invalid_argument);
}

}  // namespace
