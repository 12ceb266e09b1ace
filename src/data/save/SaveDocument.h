// SaveDocument - SaveData as the JSON text stored under "GameSave".
//
// Layout: one object whose members are SaveData's stored fields in
// declaration order under their field names; nested records are objects,
// lists arrays; a SeriarizableDictionary is {"elementList": [{"key": ...,
// "value": ...}, ...]}; a Vec3i is {"x": .., "y": .., "z": ..}; enumerations
// and date-times are plain integers, booleans true/false, texts strings.
// `_wholePlayTime` is not written. Written compact. Reading ignores members it
// does not know and leaves missing ones at their defaults; text that is not
// JSON, a top level that is not an object, or a known member of the wrong type
// (an int that is not an integer in range, say) throws SaveDocumentError
// naming the member, and nothing is returned; so does a document nested deeper
// than kMaxDepth.
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/save/SaveData.h"

namespace kro::Common {

class SaveDocumentError : public std::runtime_error {
public:
    explicit SaveDocumentError(const std::string& message) : std::runtime_error(message) {}
};

class SaveDocument {
public:
    static constexpr int kMaxDepth = 32;

    [[nodiscard]] static nlohmann::ordered_json ToJson(const SaveData& saveData);
    [[nodiscard]] static std::string Write(const SaveData& saveData);  // compact text
    [[nodiscard]] static SaveData FromJson(const nlohmann::ordered_json& document);
    [[nodiscard]] static SaveData Read(std::string_view text);
};

}  // namespace kro::Common
