/*
 * Turns a run's record into one line of JSON text. Header writes the members that finished and
 * crashed runs share, and the two public functions append their own. The ordered JSON type keeps
 * members as inserted, so the order of the statements here is the order in the file. Neither
 * function adds a line break.
 */
#include "app/simulate/RunJson.h"

#include <cmath>

namespace kro::simulate {
namespace {

using Json = nlohmann::ordered_json;

Json Header(const RunIdentity& identity, const std::string& result) {
    return Json{{"run", identity.run},
                {"seed", identity.seed},
                {"bot", identity.bot},
                {"campaign", identity.campaign},
                {"result", result}};
}

Json Trades(const std::vector<bot::WeaponTrade>& trades) {
    // Starts as an explicit array, so that a visit without trades gives an empty list; a plain
    // Json value would come out as null.
    Json list = Json::array();
    for (const bot::WeaponTrade& trade : trades) {
        list.push_back({{"weapon", trade.weapon}, {"tier", trade.tier}, {"money", trade.money}});
    }
    return list;
}

Json Floor(const bot::FloorRecord& floor) {
    Json weapons = Json::array();
    for (const bot::OwnedWeapon& weapon : floor.weapons) {
        weapons.push_back({{"weapon", weapon.weapon}, {"tier", weapon.tier}});
    }
    // Hundredths of a second are finer than any designer reads, and keep the lines short.
    const double seconds = std::round(static_cast<double>(floor.secondsSurvived) * 100.0) / 100.0;
    // Seconds arrive here rounded: 12.3456 becomes 12.35. A negative cell count is written as
    // null, so that a reader cannot take it for a size, while 0 stays a number.
    return Json{{"floor", floor.floor},
                {"result", floor.cleared ? "cleared" : "failed"},
                {"seconds", seconds},
                {"hp", floor.hitPointsLeft},
                {"hpMax", floor.hitPointsMax},
                {"money", floor.money},
                {"gems", floor.gems},
                {"experience", floor.experience},
                {"kills", floor.kills},
                {"levelUps", floor.levelUps},
                {"unlocks", floor.unlocks},
                {"weapons", weapons},
                {"cells", floor.backpackCells >= 0 ? Json(floor.backpackCells) : Json(nullptr)},
                {"purchases", Trades(floor.visit.purchases)},
                {"sales", Trades(floor.visit.sales)},
                {"rerolls", floor.visit.rerolls},
                {"parks", floor.visit.parks}};
}

}  // namespace

std::string RunLine(const RunIdentity& identity, const bot::RunRecord& record) {
    // Whether the run ended is asked first, so the cleared flag counts only for a run that did
    // end.
    const std::string result = !record.ended ? "unfinished" : record.cleared ? "cleared" : "failed";
    Json line = Header(identity, result);
    // Takes the number of the last record, which relies on floors being in the order played; 0
    // means no floor was recorded.
    line["floorReached"] = record.floors.empty() ? 0 : record.floors.back().floor;
    Json upgrades = Json::array();
    for (const bot::UpgradePurchase& upgrade : record.upgrades) {
        upgrades.push_back({{"upgrade", upgrade.upgrade}, {"level", upgrade.level}, {"gems", upgrade.gems}});
    }
    line["upgrades"] = upgrades;
    Json floors = Json::array();
    for (const bot::FloorRecord& floor : record.floors) floors.push_back(Floor(floor));
    line["floors"] = floors;
    return line.dump();
}

// Has no floorReached, upgrades or floors, so a reader must look at the result before using them.
std::string CrashedRunLine(const RunIdentity& identity, const std::string& how) {
    Json line = Header(identity, "crashed");
    line["crash"] = how;
    return line.dump();
}

}  // namespace kro::simulate
