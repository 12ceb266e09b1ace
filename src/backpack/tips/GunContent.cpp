/*
 * Fills the tip of a gun from its master data: the shared header first, then one label per
 * configured value kind, and the content is switched on last, when its texts are in place. The
 * numbers are read again at each opening and written straight into the labels.
 */
#include "backpack/tips/GunContent.h"

#include "backpack/text/FloatText.h"
#include "data/master/ItemStatus.h"
#include "data/master/ResourcesData.h"
#include "platform/core/CloneMap.h"
#include "platform/ui/TextLabel.h"

namespace kro::BackPack {

void GunContent::OnOpen(const kro::Common::AItemStatus& itemStatus,
                        const kro::Common::ResourcesData& resourceData, GameStat& /*gameStat*/) {
    SetHeader(itemStatus, resourceData.gunTipsBackgroundSprites);
    // The cast is the type test: for another kind of item it gives null, and the labels keep the
    // text they had.
    if (const auto* gun = dynamic_cast<const kro::Common::GunStatus*>(&itemStatus)) {
        for (const GunEffectUIPerType& ui : gunEffectUIs) {
            if (ui.effectText == nullptr) continue;
            std::string& text = ui.effectText->text;
            switch (ui.type) {
                case GunEffectType::Power:
                    text.assign(std::to_string(gun->attackStatus.power));
                    break;
                case GunEffectType::Range:
                    // The number is appended, so the old text has to go first.
                    text.clear();
                    AppendPlainFloat(text, gun->attackRange);
                    break;
                case GunEffectType::Ammo:
                    text.assign(std::to_string(gun->revolverSize));
                    break;
                case GunEffectType::Reload:
                    text.clear();
                    AppendPlainFloat(text, gun->reloadInterval);
                    break;
                case GunEffectType::Shot:
                    break;
            }
        }
    }
    Show();
}

void GunContent::RemapReferences(const platform::CloneMap& map) {
    // The base remaps the header parts; the effect labels are known only here.
    WeaponContent::RemapReferences(map);
    for (GunEffectUIPerType& ui : gunEffectUIs) map.RemapInPlace(ui.effectText);
}

}  // namespace kro::BackPack
