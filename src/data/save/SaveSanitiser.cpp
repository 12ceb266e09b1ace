/*
 * Pulls the values of a loaded save into range in place and reports what changed. SanitiseSaveData
 * first applies the bounds that hold without master data, then, if resources are given, those
 * taken from the stages, upgrade types and items. One Mender passes through all steps, so the
 * notes come out in the order of the changes.
 */
#include "data/save/SaveSanitiser.h"

#include <algorithm>
#include <limits>

#include "data/master/ResourcesData.h"

namespace kro::Common {

namespace {

// Applies a bound and records a note only when the value really changed, so a save already in
// range gives an empty list.
class Mender {
public:
    void Clamp(const std::string& member, int& value, int low, int high) {
        // std::clamp is undefined when high is below low. Raising high to low makes low win: with
        // low 0 and high -1 the result is 0.
        const int mended = std::clamp(value, low, std::max(low, high));
        if (mended != value) Note(member, std::to_string(value), std::to_string(mended));
        value = mended;
    }
    void AtLeast(const std::string& member, int& value, int low) {
        Clamp(member, value, low, std::numeric_limits<int>::max());
    }
    void Note(const std::string& member, const std::string& was, const std::string& now) {
        notes.push_back("save member \"" + member + "\" was " + was + ", now " + now);
    }

    std::vector<std::string> notes;
};

// The list may hold null entries, which are skipped before their ID is read.
bool IsKnownItem(const ResourcesData& resources, int id) {
    const auto items = resources.itemStatuses();
    return std::any_of(items.begin(), items.end(), [id](const auto& item) { return item && item->ID == id; });
}

void MendCounts(SaveData& save, Mender& mend) {
    mend.AtLeast("gem", save.gem, 0);
    save.stageCountInfos.ForEach([&](const auto& element) {
        const std::string member = "stageCountInfos." + element->key;
        mend.AtLeast(member + ".clearCount", element->value.clearCount, 0);
        mend.AtLeast(member + ".defeatCount", element->value.defeatCount, 0);
    });
    // Clamped as an int, because the reader accepts any number: a stored 9 becomes Finish (3), a
    // stored -1 becomes Unlock (0).
    auto state = static_cast<int>(save.tutorialState);
    mend.Clamp("tutorialState", state, static_cast<int>(TutorialState::Unlock),
               static_cast<int>(TutorialState::Finish));
    save.tutorialState = static_cast<TutorialState>(state);

    SaveData::MainGameData& run = save.mainGame;
    // The pairs hold pointers because an initialiser list only gives access to copies; through the
    // pointer the change reaches the run itself.
    for (auto [member, value] : {std::pair{"nowPlayingStageID", &run.nowPlayingStageID},
                                 {"currentFloor", &run.currentFloor},
                                 {"money", &run.money},
                                 {"gem", &run.gem},
                                 {"exp", &run.exp},
                                 {"expMax", &run.expMax},
                                 {"openableBlockCount", &run.openableBlockCount},
                                 {"hp", &run.hp},
                                 {"hpMax", &run.hpMax},
                                 {"resultData.inventoryExpanded", &run.resultData.inventoryExpanded},
                                 {"resultData.moneyEarned", &run.resultData.moneyEarned},
                                 {"resultData.enemyDefeated", &run.resultData.enemyDefeated},
                                 {"resultData.totalDamage", &run.resultData.totalDamage},
                                 {"resultData.playTime", &run.resultData.playTime}}) {
        mend.AtLeast(std::string("mainGame.") + member, *value, 0);
    }
    mend.AtLeast("mainGame.level", run.level, 1);
    // -1 is kept because it means that no item is parked.
    mend.AtLeast("mainGame.temporaryWeapon", run.temporaryWeapon, -1);
}

void MendAgainstMasterData(SaveData& save, const ResourcesData& resources, Mender& mend) {
    SaveData::MainGameData& run = save.mainGame;
    const auto stages = resources.stageDatas();
    // Without stages the upper bound would be -1 and the lookup below would index an empty list,
    // so both stage checks are skipped.
    if (!stages.empty()) {
        // Has to come before the floor check, which uses this value as an index. With 5 stages a
        // stored 9 becomes 4, and the floor is then held to the floors of stage 4.
        mend.Clamp("mainGame.nowPlayingStageID", run.nowPlayingStageID, 0,
                   static_cast<int>(stages.size()) - 1);
        const auto floors =
            static_cast<int>(stages[static_cast<std::size_t>(run.nowPlayingStageID)].floorDatas.size());
        // A stage without floors gives an upper bound of -1, which Clamp turns into floor 0.
        mend.Clamp("mainGame.currentFloor", run.currentFloor, 0, floors - 1);
    }
    for (const PermanentUpgradeType& type : resources.permanentUpgradeTypes()) {
        // A type the save has no entry for is passed over; none is added here.
        if (auto level = save.permanentUpgrades.GetElement(type.typeName)) {
            mend.Clamp("permanentUpgrades." + type.typeName, level->value, 0,
                       type.upgradeDefinition.maxLevel);
        }
    }
    // With no items loaded every ID would look unknown and the whole backpack would be emptied.
    if (resources.itemStatuses().empty()) return;
    auto& stock = run.stockWeaponDatas;
    // Runs from the back, so an erase shifts only entries already checked and the indices in the
    // notes match the list as loaded. The decrement inside the test lets the unsigned index end at
    // 0 without wrapping.
    for (std::size_t i = stock.size(); i-- > 0;) {
        if (IsKnownItem(resources, stock[i].weaponID)) continue;
        mend.Note("mainGame.stockWeaponDatas[" + std::to_string(i) + "].weaponID",
                  std::to_string(stock[i].weaponID), "the item dropped");
        stock.erase(stock.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (run.temporaryWeapon != -1 && !IsKnownItem(resources, run.temporaryWeapon)) {
        mend.Note("mainGame.temporaryWeapon", std::to_string(run.temporaryWeapon), "-1");
        run.temporaryWeapon = -1;
    }
}

}  // namespace

std::vector<std::string> SanitiseSaveData(SaveData& save, const ResourcesData* resources) {
    Mender mend;
    MendCounts(save, mend);
    // Covers all entries, including names that no upgrade type in the master data has.
    save.permanentUpgrades.ForEach(
        [&](const auto& element) { mend.AtLeast("permanentUpgrades." + element->key, element->value, 0); });
    if (resources != nullptr) MendAgainstMasterData(save, *resources, mend);
    // The list is a member of a local object, which a plain return would copy.
    return std::move(mend.notes);
}

}  // namespace kro::Common
