/*
 * Converts between the sheet's texts, the per-level numbers and the text shown for a level.
 * Parsing builds the list, and the two lookups read it with the same rule, so the shop shows the
 * number that applying the upgrade uses. The lookup for applying logs gaps in the data; the one
 * for display stays silent.
 */
#include "data/upgrades/LevelValues.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <type_traits>

#include "data/csv/Parse.h"
#include "platform/core/Log.h"

namespace kro::Common::PermanentUpgrades {

template <class T>
std::vector<T> ParseLevelValues(const std::vector<std::string>& texts) {
    std::vector<T> values;
    values.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        try {
            // Thrown inside the try so that an empty text also gets its level number from the
            // handler below.
            if (texts[i].empty()) throw Tessel::Common::FormatError("the value is empty");
            if constexpr (std::is_same_v<T, int>) {
                values.push_back(Tessel::Common::Parse::ParseInt(texts[i]));
            } else {
                values.push_back(Tessel::Common::Parse::ParseFloat(texts[i]));
            }
        } catch (const Tessel::Common::FormatError& error) {
            // The position counts from 0 and the message from 1: a bad third text gives position 2
            // and "level 3: ...". The partly filled list is discarded.
            throw ValueFormatError(i, "level " + std::to_string(i + 1) + ": " + error.what());
        }
    }
    return values;
}

template <class T>
std::optional<T> ValueForLevel(const std::vector<T>& values, int level, std::string_view attribute) {
    if (level < 1) return std::nullopt;
    if (values.empty()) {
        platform::Log::Error(std::string(attribute) + " has no values; level " + std::to_string(level) +
                             " changes nothing");
        return std::nullopt;
    }
    // With values {5, 10, 20}, level 2 gives 10, while level 5 is past the end and gives 20 with
    // an error line.
    if (static_cast<std::size_t>(level) > values.size()) {
        platform::Log::Error(std::string(attribute) + " has no value for level " + std::to_string(level) +
                             "; using the value of level " + std::to_string(values.size()));
        return values.back();
    }
    return values[static_cast<std::size_t>(level) - 1];
}

template <class T>
std::string LevelValueText(const std::vector<T>& values, int level) {
    if (level < 1 || values.empty()) return {};
    // Clamps as ValueForLevel does: level 5 of three values reads index 2.
    const T value = values[std::min(static_cast<std::size_t>(level), values.size()) - 1];
    std::array<char, 32> text{};
    // Without a precision, to_chars writes the shortest text that reads back as the same value,
    // and 32 characters are enough for int and float. It adds no terminating zero, so the string
    // is built from written.ptr.
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    return {text.data(), written.ptr};
}

// The templates are defined in this file, so other files can link to these types alone; a new
// value type needs its own lines here.
template std::vector<int> ParseLevelValues<int>(const std::vector<std::string>&);
template std::vector<float> ParseLevelValues<float>(const std::vector<std::string>&);
template std::optional<int> ValueForLevel<int>(const std::vector<int>&, int, std::string_view);
template std::optional<float> ValueForLevel<float>(const std::vector<float>&, int, std::string_view);
template std::string LevelValueText<int>(const std::vector<int>&, int);
template std::string LevelValueText<float>(const std::vector<float>&, int);

}  // namespace kro::Common::PermanentUpgrades
