/*
 * Fills an item's tip with one line per non-zero bonus. OnOpen sets the header, then formats each
 * bonus number into the shared textBuilder, and FillLine puts it into the next free line with its
 * icon and stat name. Items that are not an AttachmentStatus get the header alone.
 */
#include "backpack/tips/BuffItemContent.h"

#include "backpack/GameStat.h"
#include "backpack/text/FloatText.h"
#include "data/master/ItemStatus.h"
#include "data/master/ResourcesData.h"
#include "platform/core/CloneMap.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"

namespace kro::BackPack {

void BuffItemContent::OnOpen(const kro::Common::AItemStatus& itemStatus,
                             const kro::Common::ResourcesData& resourceData, GameStat& gameStat) {
    SetHeader(itemStatus, resourceData.buffTipsBackgroundSprites);
    if (const auto* buff = dynamic_cast<const kro::Common::AttachmentStatus*>(&itemStatus)) {
        const kro::Common::AttachmentDataToGun& toGun = buff->dataToGun;
        std::size_t line = 0;
        const auto intBonus = [this, &line, &gameStat](int value, const char* icon, const char* pattern,
                                                       const char* stat) {
            if (value == 0) return;
            textBuilder.assign(std::to_string(value));
            FillLine(line, gameStat, icon, pattern, stat);
        };
        const auto floatBonus = [this, &line, &gameStat](float value, const char* icon, const char* pattern,
                                                         const char* stat) {
            if (value == 0) return;
            textBuilder.clear();
            AppendPlainFloat(textBuilder, value);
            FillLine(line, gameStat, icon, pattern, stat);
        };
        intBonus(toGun.damage, "damage", buffPlusEffectStr, "Damage");
        intBonus(toGun.revolverSize, "revolverSize", buffPlusEffectStr, "Ammo");
        floatBonus(toGun.range, "range", buffPlusEffectStr, "Range");
        // Reload is the one bonus that uses the minus pattern.
        floatBonus(toGun.reload, "reload", buffMinusEffectStr, "Reload");
        floatBonus(buff->dataToPlayer.moveSpeed, "moveSpeed", buffPlusEffectStr, "Speed");
    }
    Show();
}

// Expects the number's text in textBuilder already. Bonuses beyond the available lines are
// dropped, and a line counts as used even if some of its widgets are null.
void BuffItemContent::FillLine(std::size_t& line, GameStat& gameStat, const char* iconName,
                               const char* pattern, const char* statName) {
    if (line >= buffItemUIInfos.size()) return;
    const BuffItemUIInfo& info = buffItemUIInfos[line++];
    if (info.buffImage != nullptr) {
        ShowSprite(*info.buffImage, gameStat.GetBuffIconToName(iconName));
        info.buffImage->color.a = 1;  // a line that never had a bonus stays see-through
    }
    if (info.buffEffectText != nullptr) FormatText(info.buffEffectText->text, pattern, textBuilder);
    if (info.buffNameText != nullptr) info.buffNameText->text.assign(statName);
}

void BuffItemContent::RemapReferences(const platform::CloneMap& map) {
    // The base class remaps its own references first; the loop covers only the widgets of the
    // bonus lines.
    WeaponContent::RemapReferences(map);
    for (BuffItemUIInfo& info : buffItemUIInfos) {
        map.RemapInPlace(info.buffImage);
        map.RemapInPlace(info.buffEffectText);
        map.RemapInPlace(info.buffNameText);
    }
}

}  // namespace kro::BackPack
