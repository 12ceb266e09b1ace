/*
 * Turns game milestones into design events and hands them to MetrovaSdkManager, which joins the
 * parts into one id. The floor event gathers data first: it matches the saved weapon stock against
 * the item statuses and condenses it into a tier average and a damage sum. The other senders pass
 * their arguments on almost unchanged. Nothing is kept between calls; the input is the arguments
 * and the current Singleton.
 */
#include "analytics/KVSendAnalyticsManager.h"

#include "analytics/MetrovaSdkManager.h"
#include "data/master/ItemStatus.h"
#include "data/master/ResourcesData.h"
#include "data/save/Singleton.h"
#include "platform/core/Log.h"

namespace kro::Common {
namespace {

using Tessel::Ads::MetrovaSdkManager;

struct StockSummary {
    float tierAverage = 0.0F;  // over the guns in the stock
    int attachmentDamage = 0;  // sum of the attachments' damage bonus
};

// Scans from the front, skips null entries and returns the first status with the ID. The pointer
// is borrowed from the resource record, so it must not be deleted or outlive it.
const AItemStatus* FindStatus(const ResourcesData& resources, int id) {
    for (const auto& status : resources.itemStatuses()) {
        if (status && status->ID == id) return status.get();
    }
    return nullptr;
}

// Stock entries count one by one, duplicates included: guns of tier 1, 2 and 2 plus an attachment
// of damage 3 give 5 / 3, about 1.67, and 3.
StockSummary SummariseStock(const SaveData& save, const ResourcesData& resources) {
    StockSummary summary;
    float tierSum = 0.0F;
    int gunCount = 0;
    for (const StockWeaponData& stock : save.mainGame.stockWeaponDatas) {
        const AItemStatus* status = FindStatus(resources, stock.weaponID);
        // dynamic_cast of a null pointer yields null, so an entry whose ID has no status fails
        // both tests and adds to neither sum.
        if (const auto* gun = dynamic_cast<const GunStatus*>(status)) {
            tierSum += static_cast<float>(gun->tier);
            ++gunCount;
        } else if (const auto* attachment = dynamic_cast<const AttachmentStatus*>(status)) {
            summary.attachmentDamage += attachment->dataToGun.damage;
        }
    }
    // A stock without guns reports an average tier of 0 rather than a meaningless quotient.
    if (gunCount > 0) summary.tierAverage = tierSum / static_cast<float>(gunCount);
    return summary;
}

}  // namespace

void KVSendAnalyticsManager::SendAnalytics_FloorFirstClear(const std::string& stageName, int floorID,
                                                           int clearCount, int defeatCount, int wholePlayTime,
                                                           int remainHP) {
    // Counts of 0 and 1 go on; from 2 upwards nothing is sent.
    if (clearCount > 1) return;
    const Singleton* singleton = Singleton::Current();
    if (singleton == nullptr || singleton->resourceData == nullptr) {
        platform::Log::Error(
            "KVSendAnalyticsManager: floor events need the singleton's save data and resources; "
            "nothing sent for " +
            stageName + ":" + std::to_string(floorID));
        return;
    }
    const StockSummary stock = SummariseStock(singleton->saveData, *singleton->resourceData);
    // The event parts are string views, so this text is kept in a variable that outlives the calls
    // below.
    const std::string floor = std::to_string(floorID);
    MetrovaSdkManager& sdk = MetrovaSdkManager::Instance();
    sdk.SendDesignEvents(stageName, floor, ID2NAME_FLOORFIRSTCLEAR, ID3NAME_PLAYTIME, wholePlayTime);
    sdk.SendDesignEvents(stageName, floor, ID2NAME_FLOORFIRSTCLEAR, ID3NAME_DEFEATCOUNT, defeatCount);
    // The float argument selects the float overload, which keeps the fraction of the average.
    sdk.SendDesignEvents(stageName, floor, ID2NAME_FLOORFIRSTCLEAR, ID3NAME_WEAPONTIER_AVERAGE,
                         stock.tierAverage);
    sdk.SendDesignEvents(stageName, floor, ID2NAME_FLOORFIRSTCLEAR, ID3NAME_BULLETATTACHMENT_BUFFAMOUNT,
                         stock.attachmentDamage);
    sdk.SendDesignEvents(stageName, floor, ID2NAME_FLOORFIRSTCLEAR, ID3NAME_REMAINHP, remainHP);
}

void KVSendAnalyticsManager::SendAnalytics_PermanentUpgrade(const std::string& upgradeName, int upgradeIndex,
                                                            int wholePlayTime) {
    // The temporary from to_string lives until the whole call has returned, so the view on it
    // stays valid.
    MetrovaSdkManager::Instance().SendDesignEvents(ID0NAME_PERMANENTUPGRADE, upgradeName,
                                                   std::to_string(upgradeIndex), wholePlayTime);
}

void KVSendAnalyticsManager::SendAnalytics_TutorialState(TutorialState state) {
    MetrovaSdkManager::Instance().SendDesignEvents(ID0NAME_TUTORIALCOMPLETED, TutorialStateName(state));
}

void KVSendAnalyticsManager::SendAnalytics_TutorialState(const std::string& stepName) {
    MetrovaSdkManager::Instance().SendDesignEvents(ID0NAME_TUTORIALCOMPLETED, stepName);
}

void KVSendAnalyticsManager::SendAnalytics_FirstPlay() {
    MetrovaSdkManager::Instance().SendDesignEvents(ID0NAME_FIRSTPLAY);
}

int KVSendAnalyticsManager::WholePlayTimeSeconds() {
    // Without a singleton there is no save to read, and the play time counts as 0.
    if (Singleton::Current() == nullptr) return 0;
    return static_cast<int>(Singleton::Get().saveData.wholePlayTime());
}

std::string_view KVSendAnalyticsManager::TutorialStateName(TutorialState state) {
    switch (state) {
        case TutorialState::Unlock:
            return "Unlock";
        case TutorialState::Hold:
            return "Hold";
        case TutorialState::Shop:
            return "Shop";
        case TutorialState::Finish:
            return "Finish";
    }
    // Reached by a value outside the enumerators above, such as one cast from an integer.
    return "Unknown";
}

}  // namespace kro::Common
