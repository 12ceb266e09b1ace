/*
 * Converts a SaveData to JSON text and back by walking compile-time lists of its stored fields.
 * Encode and Decode recurse over the same Fields lists and choose a branch by the C++ type of each
 * member, so both directions agree on names and shape. ToJson and FromJson work on a JSON value,
 * Write and Read on text; Read adds the depth limit and turns the JSON library's exceptions into
 * SaveDocumentError. Decode hands the member's path down the recursion purely for error messages.
 * It fills a record local to FromJson, so a failed read never leaves the caller with a half-filled
 * one.
 */
#include "data/save/SaveDocument.h"

#include <limits>
#include <tuple>
#include <type_traits>
#include <vector>

namespace kro::Common {

namespace {

using Json = nlohmann::ordered_json;
using Tessel::Common::SeriarizableDictionary;

// ---- the stored fields ---------------------------------------------------
//
// Each record's stored fields, once, in document order: the writer, the
// reader and the member order all come from these lists, so a field cannot be
// written and forgotten by the reader (or the other way round). A member
// missing from a document keeps the record's own default initialiser.

template <class Record, class Member>
struct Field {
    // The lists pass string literals, so the pointer stays valid for the whole run. The text is
    // part of the save format: after a rename the reader no longer finds the member in existing
    // saves and leaves it at its default.
    const char* name;
    Member Record::*member;
};

// Deduces Record and Member from the member pointer, so one list can mix ints, strings and nested
// records without spelling their types.
template <class Record, class Member>
constexpr Field<Record, Member> Stored(const char* name, Member Record::*member) {
    return {name, member};
}

// Left undefined for types without a list, which is what makes StoredRecord false for them. A
// specialisation has to stand before the first Encode or Decode that uses its type.
template <class Record>
struct Fields;  // Fields<R>::list: a tuple of Field<R, ...>

template <>
struct Fields<platform::Vec3i> {
    static constexpr auto list = std::tuple{
        Stored("x", &platform::Vec3i::x), Stored("y", &platform::Vec3i::y), Stored("z", &platform::Vec3i::z)};
};

template <>
struct Fields<ResultData> {
    static constexpr auto list = std::tuple{
        Stored("inventoryExpanded", &ResultData::inventoryExpanded),
        Stored("moneyEarned", &ResultData::moneyEarned), Stored("enemyDefeated", &ResultData::enemyDefeated),
        Stored("totalDamage", &ResultData::totalDamage), Stored("playTime", &ResultData::playTime)};
};

template <>
struct Fields<StockWeaponData> {
    // position has a list of its own and so becomes a nested object:
    // {"weaponID":3,"rotateIndex":1,"position":{"x":2,"y":0,"z":0}}.
    static constexpr auto list = std::tuple{Stored("weaponID", &StockWeaponData::weaponID),
                                            Stored("rotateIndex", &StockWeaponData::rotateIndex),
                                            Stored("position", &StockWeaponData::position)};
};

template <>
struct Fields<SaveData::StageCountInfo> {
    using R = SaveData::StageCountInfo;
    static constexpr auto list =
        std::tuple{Stored("clearCount", &R::clearCount), Stored("defeatCount", &R::defeatCount)};
};

template <>
struct Fields<BattleTutorialInfo> {
    static constexpr auto list =
        std::tuple{Stored("isCompletedTutorial_Move", &BattleTutorialInfo::isCompletedTutorial_Move)};
};

template <>
struct Fields<SaveData::MainGameData> {
    using R = SaveData::MainGameData;
    // The order here decides the written order alone; the reader looks members up by name, so
    // moving an entry does not break existing saves.
    static constexpr auto list = std::tuple{Stored("nowPlayingStageID", &R::nowPlayingStageID),
                                            Stored("currentFloor", &R::currentFloor),
                                            Stored("money", &R::money),
                                            Stored("gem", &R::gem),
                                            Stored("level", &R::level),
                                            Stored("exp", &R::exp),
                                            Stored("expMax", &R::expMax),
                                            Stored("openableBlockCount", &R::openableBlockCount),
                                            Stored("hp", &R::hp),
                                            Stored("hpMax", &R::hpMax),
                                            Stored("resultData", &R::resultData),
                                            Stored("backPackInitialized", &R::backPackInitialized),
                                            Stored("stockWeaponDatas", &R::stockWeaponDatas),
                                            Stored("gridTileStatus", &R::gridTileStatus),
                                            Stored("temporaryWeapon", &R::temporaryWeapon),
                                            Stored("backPackPNGBinary", &R::backPackPNGBinary)};
};

// `_wholePlayTime` is left out on purpose: play time restarts in every process.
template <>
struct Fields<SaveData> {
    using R = SaveData;
    static constexpr auto list = std::tuple{Stored("playStartTime", &R::playStartTime),
                                            Stored("currentScene", &R::currentScene),
                                            Stored("stageCountInfos", &R::stageCountInfos),
                                            Stored("battleTutorialInfo", &R::battleTutorialInfo),
                                            Stored("firstPlayDate", &R::firstPlayDate),
                                            Stored("hadGotGem", &R::hadGotGem),
                                            Stored("gem", &R::gem),
                                            Stored("mainGame", &R::mainGame),
                                            Stored("permanentUpgrades", &R::permanentUpgrades),
                                            Stored("tutorialState", &R::tutorialState)};
};

// True when Fields<T> is specialised. Encode and Decode test it first, and everything else falls
// through to the list, dictionary, enumeration and plain value branches.
template <class T>
concept StoredRecord = requires {
    Fields<T>::list;
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsDictionary : std::false_type {};
template <class K, class V>
struct IsDictionary<SeriarizableDictionary<K, V>> : std::true_type {};

// The comma fold runs from left to right, so fields are visited in list order. Each Field has its
// own type, hence visit has to be a generic callable.
template <class Record, class Visit>
void ForEachField(Visit visit) {
    std::apply([&](const auto&... field) { (visit(field), ...); }, Fields<Record>::list);
}

// ---- writing -------------------------------------------------------------

template <class T>
Json Encode(const T& value) {
    // The branches that do not fit T are discarded at compile time, so value.elementList, for
    // example, has to compile for dictionaries only.
    if constexpr (StoredRecord<T>) {
        Json json = Json::object();
        // ordered_json keeps insertion order, which carries the list order into the text; plain
        // nlohmann::json would sort the members by name.
        ForEachField<T>([&](const auto& field) { json[field.name] = Encode(value.*field.member); });
        return json;
    } else if constexpr (IsVector<T>::value) {
        // Created as an array explicitly, because a default Json is null and an empty list would
        // then be written as null, which Decode refuses.
        Json elements = Json::array();
        for (const auto& element : value) elements.push_back(Encode(element));
        return elements;
    } else if constexpr (IsDictionary<T>::value) {
        Json elements = Json::array();
        for (const auto& element : value.elementList) {
            // A braced list of pairs that each start with a string becomes an object, so key "a"
            // with value 2 gives {"key":"a","value":2}. Entries are written in list order,
            // duplicates included.
            elements.push_back(Json{{"key", Encode(element->key)}, {"value", Encode(element->value)}});
        }
        return Json{{"elementList", std::move(elements)}};
    } else if constexpr (std::is_enum_v<T>) {
        // The reader takes enumerations through AsInt, so a stored enumeration's values must fit
        // an int.
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else {
        return Json(value);
    }
}

// ---- reading -------------------------------------------------------------

[[noreturn]] void Fail(const std::string& path, const std::string& expected) {
    // A negative example: a text in hp gives the message: member "mainGame.hp" is not an integer.
    throw SaveDocumentError("member \"" + path + "\" is not " + expected);
}

// The top level has an empty path, so its members read "gem" rather than ".gem".
std::string MemberPath(const std::string& path, const char* name) {
    return path.empty() ? std::string(name) : path + "." + name;
}

std::int64_t AsInt64(const Json& value, const std::string& path) {
    // The parser keeps non-negative integers as unsigned, so this case comes first. Converting
    // 9223372036854775808 directly would turn it into a negative number; here it fails instead.
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            Fail(path, "a 64-bit integer");
        }
        return static_cast<std::int64_t>(unsignedValue);
    }
    // Numbers with a fraction or exponent are floating point to the parser, so even 1.0 is refused
    // rather than rounded.
    if (!value.is_number_integer()) Fail(path, "an integer");
    return value.get<std::int64_t>();
}

int AsInt(const Json& value, const std::string& path) {
    // Reads at 64 bits and narrows after the range check, so 2147483648 is reported instead of
    // wrapping to a negative int.
    const std::int64_t wide = AsInt64(value, path);
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        Fail(path, "an integer in the 32-bit range");
    }
    return static_cast<int>(wide);
}

void RequireObject(const Json& value, const std::string& path) {
    if (!value.is_object()) Fail(path.empty() ? "(document)" : path, "an object");
}

// Calls visit(member, memberPath) when the object has the member.
template <class Visit>
void WithMember(const Json& object, const std::string& path, const char* name, Visit visit) {
    // A missing member leaves the target untouched, which is how defaults survive. A null counts
    // as present and then fails as the wrong type. The object must have been checked before: find
    // on another kind of value reports "not found" and would hide the error.
    const auto found = object.find(name);
    if (found != object.end()) visit(*found, MemberPath(path, name));
}

// Overwrites target in place with what value holds. When it throws, target may be partly filled,
// so callers must discard it.
template <class T>
void Decode(const Json& value, const std::string& path, T& target) {
    if constexpr (StoredRecord<T>) {
        // Without this check "mainGame": 7 would pass as a record with all members missing and
        // quietly reset the run to defaults.
        RequireObject(value, path);
        ForEachField<T>([&](const auto& field) {
            WithMember(value, path, field.name, [&](const Json& member, const std::string& memberPath) {
                Decode(member, memberPath, target.*field.member);
            });
        });
    } else if constexpr (IsVector<T>::value) {
        if (!value.is_array()) Fail(path, "an array");
        target.clear();
        for (std::size_t i = 0; i < value.size(); ++i) {
            // Starts from the element's own defaults, so {"weaponID":4} gets rotateIndex 0 and
            // position 0,0,0. A bad value in the third element is reported under a path such as
            // "mainGame.stockWeaponDatas[2].weaponID".
            typename T::value_type element{};
            Decode(value[i], path + "[" + std::to_string(i) + "]", element);
            target.push_back(std::move(element));
        }
    } else if constexpr (IsDictionary<T>::value) {
        // A dictionary member without "elementList" reads as empty.
        RequireObject(value, path);
        target.elementList.clear();
        WithMember(value, path, "elementList", [&](const Json& elements, const std::string& listPath) {
            if (!elements.is_array()) Fail(listPath, "an array");
            for (std::size_t i = 0; i < elements.size(); ++i) {
                const std::string elementPath = listPath + "[" + std::to_string(i) + "]";
                RequireObject(elements[i], elementPath);
                // Key and value are value-initialised, so an entry that lacks one of them is still
                // accepted: {"key":"a"} in permanentUpgrades reads as level 0.
                auto element = std::make_shared<typename T::Element>(decltype(T::Element::key){},
                                                                     decltype(T::Element::value){});
                WithMember(elements[i], elementPath, "key",
                           [&](const Json& v, const std::string& p) { Decode(v, p, element->key); });
                WithMember(elements[i], elementPath, "value",
                           [&](const Json& v, const std::string& p) { Decode(v, p, element->value); });
                // Appended directly, without looking for an equal key, so order and duplicates
                // come back as they were stored.
                target.elementList.push_back(std::move(element));
            }
        });
    } else if constexpr (std::is_enum_v<T>) {
        // Any int is accepted here, even one without an enumerator; SanitiseSaveData clamps
        // tutorialState after the read.
        target = static_cast<T>(AsInt(value, path));
    } else if constexpr (std::is_same_v<T, bool>) {
        // The numbers 0 and 1 do not count as booleans.
        if (!value.is_boolean()) Fail(path, "true or false");
        target = value.get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
        target = AsInt(value, path);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        target = AsInt64(value, path);
    } else {
        // Reached by strings and by types no branch handles; the latter stop the build, so a new
        // kind of field needs its branch here and a matching form in Encode.
        static_assert(std::is_same_v<T, std::string>, "a stored field of a kind the document cannot hold");
        if (!value.is_string()) Fail(path, "a string");
        target = value.get<std::string>();
    }
}

}  // namespace

nlohmann::ordered_json SaveDocument::ToJson(const SaveData& saveData) {
    return Encode(saveData);
}

std::string SaveDocument::Write(const SaveData& saveData) {
    // Texts that are not valid UTF-8 are written with replacement characters rather than failing the save.
    return ToJson(saveData).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Decoding starts from a default record, which supplies the values of members the document lacks.
SaveData SaveDocument::FromJson(const nlohmann::ordered_json& document) {
    SaveData saveData;
    Decode(document, "", saveData);
    return saveData;
}

SaveData SaveDocument::Read(std::string_view text) {
    // Our documents nest a few levels; a deeper one is not ours, and the tools' printers recurse.
    const auto refuseDeepNesting = [](int depth, Json::parse_event_t, Json&) {
        // The outermost value has depth 0, so 31 is the deepest level accepted. Throwing ends the
        // parse at once, before the rest of the tree is built.
        if (depth >= kMaxDepth)
            throw SaveDocumentError("nested deeper than " + std::to_string(kMaxDepth) + " levels");
        // Returning false would drop the value from the result without an error.
        return true;
    };
    // SaveDocumentError does not derive from the library's exception type, so errors from Decode
    // and the depth check pass through the handler with their own message.
    try {
        return FromJson(Json::parse(text, refuseDeepNesting));
    } catch (const nlohmann::json::exception& error) {
        // Every kind, not only syntax: a number beyond double range is an out_of_range error.
        throw SaveDocumentError(std::string("not a JSON document: ") + error.what());
    }
}

}  // namespace kro::Common
