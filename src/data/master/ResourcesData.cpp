/*
 * The views pick the downloaded table if there is one and otherwise the stored one, deciding anew
 * on each call. Callers get references or spans into those tables, so a result must not be kept
 * across a change of the table.
 */
#include "data/master/ResourcesData.h"

#include "data/master/DownloadedMasterData.h"

namespace kro::Common {

const Tessel::Common::CSVRows& ResourcesData::weaponLotteryData() const {
    const auto* downloaded = DownloadedMasterData::Current();
    if (downloaded != nullptr && downloaded->loadedWeaponLotteryData) {
        return *downloaded->loadedWeaponLotteryData;
    }
    // Parsed at most once per object: later changes to the raw text have no effect after the first
    // built-in read.
    if (!_weaponLotteryData) _weaponLotteryData = Tessel::Common::CSVReader::LoadCSV(weaponLotteryRawCSV);
    return *_weaponLotteryData;
}

std::span<const std::shared_ptr<AItemStatus>> ResourcesData::itemStatuses() const {
    const auto* downloaded = DownloadedMasterData::Current();
    if (downloaded != nullptr && downloaded->loadedItemStatuses) return *downloaded->loadedItemStatuses;
    return _itemStatuses;
}

std::span<const StageData> ResourcesData::stageDatas() const {
    const auto* downloaded = DownloadedMasterData::Current();
    // Wraps the single downloaded stage as a span of length 1, however many built-in stages there
    // are.
    if (downloaded != nullptr && downloaded->loadedStageData) return {&*downloaded->loadedStageData, 1};
    return _stageDatas;
}

std::span<const PermanentUpgradeType> ResourcesData::permanentUpgradeTypes() const {
    const auto* downloaded = DownloadedMasterData::Current();
    if (downloaded != nullptr && downloaded->loadedPermanentUpgradeTypes) {
        return *downloaded->loadedPermanentUpgradeTypes;
    }
    return _permanentUpgradeTypes;
}

}  // namespace kro::Common
