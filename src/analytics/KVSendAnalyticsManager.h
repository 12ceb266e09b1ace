// KVSendAnalyticsManager - the catalogue of the game's analytics events: one
// static operation per event, composing its colon-joined id and value and
// sending it through MetrovaSdkManager.
//
// Callers: the battle flow on every floor clear, the permanent-upgrade
// purchase, the backpack and battle tutorials, the title scene on the very
// first launch. Play times are whole seconds (WholePlayTimeSeconds). The
// floor events read the weapon stock of the singleton's save data and the
// item statuses of its resource record. Stateless; main thread only.
#pragma once

#include <string>
#include <string_view>

#include "data/save/TutorialState.h"

namespace kro::Common {

class KVSendAnalyticsManager {
public:
    static constexpr std::string_view ID2NAME_FLOORFIRSTCLEAR = "FloorFirstClear";
    static constexpr std::string_view ID3NAME_PLAYTIME = "PlayTime";
    static constexpr std::string_view ID3NAME_DEFEATCOUNT = "DefeatCount";
    static constexpr std::string_view ID3NAME_WEAPONTIER_AVERAGE = "TierAverage_Weapon";
    static constexpr std::string_view ID3NAME_BULLETATTACHMENT_BUFFAMOUNT = "BulletAttachment_BuffAmount";
    static constexpr std::string_view ID3NAME_REMAINHP = "RemainHP";
    static constexpr std::string_view ID0NAME_PERMANENTUPGRADE = "PermanentUpgrades";
    static constexpr std::string_view ID0NAME_TUTORIALCOMPLETED = "TutorialCompleted";
    static constexpr std::string_view ID0NAME_FIRSTPLAY = "FirstPlay";

    // Five events per floor cleared, unless the stage has been cleared more than once before.
    static void SendAnalytics_FloorFirstClear(const std::string& stageName, int floorID, int clearCount,
                                              int defeatCount, int wholePlayTime, int remainHP);
    // upgradeIndex: the level just bought, 1-based.
    static void SendAnalytics_PermanentUpgrade(const std::string& upgradeName, int upgradeIndex,
                                               int wholePlayTime);
    static void SendAnalytics_TutorialState(TutorialState state);
    static void SendAnalytics_TutorialState(const std::string& stepName);
    static void SendAnalytics_FirstPlay();

    // The play time every event carries: SaveData.wholePlayTime truncated toward zero
    // (reading it banks the running interval and saves).
    [[nodiscard]] static int WholePlayTimeSeconds();

    [[nodiscard]] static std::string_view TutorialStateName(TutorialState state);
};

}  // namespace kro::Common
