// RunRecord - what one run was, floor by floor, as a balance report needs it.
//
// The pilots fill the backpack part of a floor (what the bot bought, sold,
// parked and rerolled on the visit before it); RunRecorder fills the rest from
// the battle pilot's floor summary and the save document. Money values are
// the game's money; seconds are game time.
#pragma once

#include <string>
#include <vector>

namespace kro::bot {

struct WeaponTrade {
    std::string weapon;  // display name
    int tier = 1;
    int money = 0;  // paid for a purchase, received for a sale
};

// The bot's backpack actions on one visit.
struct BackpackVisit {
    std::vector<WeaponTrade> purchases;
    std::vector<WeaponTrade> sales;  // parked weapons sold on leaving too
    int rerolls = 0;
    int parks = 0;  // weapons moved off the grid into the temporary slot
};

struct OwnedWeapon {
    std::string weapon;
    int tier = 1;
};

struct FloorRecord {
    int floor = 0;  // 1 for the first
    bool cleared = false;
    float secondsSurvived = 0.0F;
    int hitPointsLeft = 0;
    int hitPointsMax = 0;
    int money = 0;
    int gems = 0;
    int experience = 0;
    int kills = 0;  // enemies the guns brought down (not those that fell at the time-out)
    int levelUps = 0;
    int unlocks = 0;
    std::vector<OwnedWeapon> weapons;  // what the gunman carried on the floor
    // Unlocked cells of the backpack on the floor; -1 before the first visit, when the save has no grid yet.
    int backpackCells = -1;
    BackpackVisit visit;  // the visit before the floor (none before the first)
};

struct UpgradePurchase {
    std::string upgrade;  // type name
    int level = 0;        // the level bought
    int gems = 0;
};

struct RunRecord {
    bool ended = false;                     // the result screen was shown
    bool cleared = false;                   // the stage was cleared
    std::vector<UpgradePurchase> upgrades;  // bought at the title before the run
    std::vector<FloorRecord> floors;
};

}  // namespace kro::bot
