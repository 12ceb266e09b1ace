#include "data/save/SaveDocument.h"

#include <limits>

namespace kro::Common {

namespace {

using Json = nlohmann::ordered_json;
using Tessel::Common::SeriarizableDictionary;

// ---- writing -------------------------------------------------------------

Json Vec3iJson(const platform::Vec3i& cell) {
    return Json{{"x", cell.x}, {"y", cell.y}, {"z", cell.z}};
}

template <class K, class V, class KeyJson, class ValueJson>
Json DictionaryJson(const SeriarizableDictionary<K, V>& dictionary, KeyJson keyJson, ValueJson valueJson) {
    Json elements = Json::array();
    for (const auto& element : dictionary.elementList) {
        elements.push_back(Json{{"key", keyJson(element->key)}, {"value", valueJson(element->value)}});
    }
    return Json{{"elementList", std::move(elements)}};
}

Json ResultDataJson(const ResultData& result) {
    return Json{{"inventoryExpanded", result.inventoryExpanded},
                {"moneyEarned", result.moneyEarned},
                {"enemyDefeated", result.enemyDefeated},
                {"totalDamage", result.totalDamage},
                {"playTime", result.playTime}};
}

Json MainGameJson(const SaveData::MainGameData& game) {
    Json stock = Json::array();
    for (const StockWeaponData& weapon : game.stockWeaponDatas) {
        stock.push_back(Json{{"weaponID", weapon.weaponID},
                             {"rotateIndex", weapon.rotateIndex},
                             {"position", Vec3iJson(weapon.position)}});
    }
    Json json = Json::object();
    json["nowPlayingStageID"] = game.nowPlayingStageID;
    json["currentFloor"] = game.currentFloor;
    json["money"] = game.money;
    json["gem"] = game.gem;
    json["level"] = game.level;
    json["exp"] = game.exp;
    json["expMax"] = game.expMax;
    json["openableBlockCount"] = game.openableBlockCount;
    json["hp"] = game.hp;
    json["hpMax"] = game.hpMax;
    json["resultData"] = ResultDataJson(game.resultData);
    json["backPackInitialized"] = game.backPackInitialized;
    json["stockWeaponDatas"] = std::move(stock);
    json["gridTileStatus"] =
        DictionaryJson(game.gridTileStatus, Vec3iJson, [](bool locked) { return Json(locked); });
    json["temporaryWeapon"] = game.temporaryWeapon;
    json["backPackPNGBinary"] = game.backPackPNGBinary;
    return json;
}

// ---- reading -------------------------------------------------------------

[[noreturn]] void Fail(const std::string& path, const std::string& expected) {
    throw SaveDocumentError("member \"" + path + "\" is not " + expected);
}

std::int64_t AsInt64(const Json& value, const std::string& path) {
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            Fail(path, "a 64-bit integer");
        }
        return static_cast<std::int64_t>(unsignedValue);
    }
    if (!value.is_number_integer()) Fail(path, "an integer");
    return value.get<std::int64_t>();
}

int AsInt(const Json& value, const std::string& path) {
    const std::int64_t wide = AsInt64(value, path);
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        Fail(path, "an integer in the 32-bit range");
    }
    return static_cast<int>(wide);
}

bool AsBool(const Json& value, const std::string& path) {
    if (!value.is_boolean()) Fail(path, "true or false");
    return value.get<bool>();
}

std::string AsString(const Json& value, const std::string& path) {
    if (!value.is_string()) Fail(path, "a string");
    return value.get<std::string>();
}

// The members of one object; a missing member leaves its target untouched.
class Members {
public:
    Members(const Json& object, std::string path) : object(object), path(std::move(path)) {
        if (!object.is_object()) Fail(this->path.empty() ? "(document)" : this->path, "an object");
    }

    void Int(const char* name, int& target) const {
        Read(name, [&](const Json& v, const std::string& p) { target = AsInt(v, p); });
    }
    void Int64(const char* name, std::int64_t& target) const {
        Read(name, [&](const Json& v, const std::string& p) { target = AsInt64(v, p); });
    }
    void Bool(const char* name, bool& target) const {
        Read(name, [&](const Json& v, const std::string& p) { target = AsBool(v, p); });
    }
    void String(const char* name, std::string& target) const {
        Read(name, [&](const Json& v, const std::string& p) { target = AsString(v, p); });
    }
    template <class ReadObject>
    void Object(const char* name, ReadObject readObject) const {
        Read(name, [&](const Json& v, const std::string& p) { readObject(Members(v, p)); });
    }
    // Calls readElement(value, path) for each element of an array member.
    template <class ReadElement>
    void Array(const char* name, ReadElement readElement) const {
        Read(name, [&](const Json& v, const std::string& p) {
            if (!v.is_array()) Fail(p, "an array");
            for (std::size_t i = 0; i < v.size(); ++i) readElement(v[i], p + "[" + std::to_string(i) + "]");
        });
    }

    template <class Visit>
    void Read(const char* name, Visit visit) const {
        const auto found = object.find(name);
        if (found != object.end()) visit(*found, path.empty() ? std::string(name) : path + "." + name);
    }

private:
    const Json& object;
    std::string path;
};

platform::Vec3i AsVec3i(const Json& value, const std::string& path) {
    platform::Vec3i cell{0, 0, 0};
    const Members members(value, path);
    members.Int("x", cell.x);
    members.Int("y", cell.y);
    members.Int("z", cell.z);
    return cell;
}

template <class K, class V, class ReadKey, class ReadValue>
void ReadDictionary(const Members& members, SeriarizableDictionary<K, V>& dictionary, ReadKey readKey,
                    ReadValue readValue) {
    // A dictionary member without "elementList" reads as empty.
    dictionary.elementList.clear();
    members.Array("elementList", [&](const Json& element, const std::string& path) {
        K key{};
        V value{};
        const Members fields(element, path);
        fields.Read("key", [&](const Json& v, const std::string& p) { key = readKey(v, p); });
        fields.Read("value", [&](const Json& v, const std::string& p) { value = readValue(v, p); });
        dictionary.elementList.push_back(std::make_shared<typename SeriarizableDictionary<K, V>::Element>(
            std::move(key), std::move(value)));
    });
}

void ReadResultData(const Members& members, ResultData& result) {
    members.Int("inventoryExpanded", result.inventoryExpanded);
    members.Int("moneyEarned", result.moneyEarned);
    members.Int("enemyDefeated", result.enemyDefeated);
    members.Int("totalDamage", result.totalDamage);
    members.Int("playTime", result.playTime);
}

void ReadMainGame(const Members& members, SaveData::MainGameData& game) {
    members.Int("nowPlayingStageID", game.nowPlayingStageID);
    members.Int("currentFloor", game.currentFloor);
    members.Int("money", game.money);
    members.Int("gem", game.gem);
    members.Int("level", game.level);
    members.Int("exp", game.exp);
    members.Int("expMax", game.expMax);
    members.Int("openableBlockCount", game.openableBlockCount);
    members.Int("hp", game.hp);
    members.Int("hpMax", game.hpMax);
    members.Object("resultData", [&](const Members& result) { ReadResultData(result, game.resultData); });
    members.Bool("backPackInitialized", game.backPackInitialized);
    members.Array("stockWeaponDatas", [&](const Json& element, const std::string& path) {
        StockWeaponData weapon;
        const Members fields(element, path);
        fields.Int("weaponID", weapon.weaponID);
        fields.Int("rotateIndex", weapon.rotateIndex);
        fields.Read("position",
                    [&](const Json& v, const std::string& p) { weapon.position = AsVec3i(v, p); });
        game.stockWeaponDatas.push_back(weapon);
    });
    members.Object("gridTileStatus", [&](const Members& dictionary) {
        ReadDictionary(dictionary, game.gridTileStatus, AsVec3i, AsBool);
    });
    members.Int("temporaryWeapon", game.temporaryWeapon);
    members.String("backPackPNGBinary", game.backPackPNGBinary);
}

}  // namespace

nlohmann::ordered_json SaveDocument::ToJson(const SaveData& saveData) {
    Json json = Json::object();
    json["playStartTime"] = saveData.playStartTime;
    json["currentScene"] = saveData.currentScene;
    json["stageCountInfos"] = DictionaryJson(
        saveData.stageCountInfos, [](const std::string& name) { return Json(name); },
        [](const SaveData::StageCountInfo& info) {
            return Json{{"clearCount", info.clearCount}, {"defeatCount", info.defeatCount}};
        });
    json["battleTutorialInfo"] =
        Json{{"isCompletedTutorial_Move", saveData.battleTutorialInfo.isCompletedTutorial_Move}};
    json["firstPlayDate"] = saveData.firstPlayDate;
    json["hadGotGem"] = saveData.hadGotGem;
    json["gem"] = saveData.gem;
    json["mainGame"] = MainGameJson(saveData.mainGame);
    json["permanentUpgrades"] = DictionaryJson(
        saveData.permanentUpgrades, [](const std::string& name) { return Json(name); },
        [](int level) { return Json(level); });
    json["tutorialState"] = static_cast<int>(saveData.tutorialState);
    return json;
}

std::string SaveDocument::Write(const SaveData& saveData) {
    // Texts that are not valid UTF-8 are written with replacement characters rather than failing the save.
    return ToJson(saveData).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

SaveData SaveDocument::FromJson(const nlohmann::ordered_json& document) {
    SaveData saveData;
    const Members members(document, "");
    members.Int64("playStartTime", saveData.playStartTime);
    members.String("currentScene", saveData.currentScene);
    members.Object("stageCountInfos", [&](const Members& dictionary) {
        ReadDictionary(dictionary, saveData.stageCountInfos, AsString,
                       [](const Json& v, const std::string& p) {
                           SaveData::StageCountInfo info;
                           const Members fields(v, p);
                           fields.Int("clearCount", info.clearCount);
                           fields.Int("defeatCount", info.defeatCount);
                           return info;
                       });
    });
    members.Object("battleTutorialInfo", [&](const Members& info) {
        info.Bool("isCompletedTutorial_Move", saveData.battleTutorialInfo.isCompletedTutorial_Move);
    });
    members.Int64("firstPlayDate", saveData.firstPlayDate);
    members.Bool("hadGotGem", saveData.hadGotGem);
    members.Int("gem", saveData.gem);
    members.Object("mainGame", [&](const Members& game) { ReadMainGame(game, saveData.mainGame); });
    members.Object("permanentUpgrades", [&](const Members& dictionary) {
        ReadDictionary(dictionary, saveData.permanentUpgrades, AsString, AsInt);
    });
    int tutorialState = static_cast<int>(saveData.tutorialState);
    members.Int("tutorialState", tutorialState);
    saveData.tutorialState = static_cast<TutorialState>(tutorialState);
    return saveData;
}

SaveData SaveDocument::Read(std::string_view text) {
    // Our documents nest a few levels; a deeper one is not ours, and the tools' printers recurse.
    const auto refuseDeepNesting = [](int depth, Json::parse_event_t, Json&) {
        if (depth >= kMaxDepth)
            throw SaveDocumentError("nested deeper than " + std::to_string(kMaxDepth) + " levels");
        return true;
    };
    try {
        return FromJson(Json::parse(text, refuseDeepNesting));
    } catch (const nlohmann::json::exception& error) {
        // Every kind, not only syntax: a number beyond double range is an out_of_range error.
        throw SaveDocumentError(std::string("not a JSON document: ") + error.what());
    }
}

}  // namespace kro::Common
