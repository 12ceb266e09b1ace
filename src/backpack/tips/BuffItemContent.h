// BuffItemContent - the tip content of a buff item (an attachment): header
// plus one line per non-zero bonus it grants, each an icon and a signed
// value. Bonuses come in a fixed order - damage, ammunition, range, reload,
// move speed - and fill the lines in list order.
#pragma once

#include <vector>

#include "backpack/tips/WeaponContent.h"
#include "platform/core/ObjectComponent.h"

namespace kro::BackPack {

struct BuffItemUIInfo {
    platform::UiImage* buffImage = nullptr;
    platform::TextLabel* buffEffectText = nullptr;
    platform::TextLabel* buffNameText = nullptr;  // which stat the bonus raises (may be empty)
};

class BuffItemContent : public platform::ClonedComponent<BuffItemContent, WeaponContent> {
public:
    static constexpr const char* buffPlusEffectStr = "+{0}";
    static constexpr const char* buffMinusEffectStr = "{0}";  // the value carries its own sign

    std::vector<BuffItemUIInfo> buffItemUIInfos;  // the bonus lines, in display order

    // Line i shows the i-th non-zero bonus; lines past the bonuses keep what they show and bonuses past
    // the lines are not shown. A non-attachment item fills the header only.
    void OnOpen(const kro::Common::AItemStatus& itemStatus, const kro::Common::ResourcesData& resourceData,
                GameStat& gameStat) override;

    void RemapReferences(const platform::CloneMap& map) override;

private:
    void FillLine(std::size_t& line, GameStat& gameStat, const char* iconName, const char* pattern,
                  const char* statName);
};

}  // namespace kro::BackPack
