// Settings - named text settings of the engine's services: application keys,
// network names, anything a build or a machine configures rather than code.
//
// A setting is declared once, by the code that owns it, as a
// SettingDefinition (name, environment variable, default). Its value is, in
// this order of precedence: a value put into the process's settings record
// with Set (command-line tools, tests), the environment variable when it is
// set and not empty, the declared default. Main thread only.
// Keys must never reach a log in the clear: log MaskSecret(value) instead.
#pragma once

#include <string>
#include <string_view>

namespace platform {

struct SettingDefinition {
    std::string_view name;                 // record key, e.g. "attribution.appKey"
    std::string_view environmentVariable;  // e.g. "KRO_ATTRIBUTION_APP_KEY"; empty: none
    std::string_view defaultValue;
};

class Settings {
public:
    [[nodiscard]] static std::string Get(const SettingDefinition& setting);
    // Puts a value into the settings record; it wins over environment and default.
    static void Set(std::string_view name, std::string value);
    static void Unset(std::string_view name);
    static void ClearRecord();
};

// A form of a key that is safe to log: its last four characters behind "****"
// for keys long enough to hide the rest, "****" for short ones, "(not set)" for none.
[[nodiscard]] std::string MaskSecret(std::string_view secret);

}  // namespace platform
