/*
 * Turns the text of the debug settings into switches and positive numbers. Each call reads the
 * setting again, as nothing is cached here.
 */
#include "debug/DebugSettings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include "platform/core/Log.h"

namespace kro::GameDebug {
namespace {

// The whole text must be a number above 0: "5000" gives 5000, while "", "0", "5000ms" and "5000 "
// give the default. The default goes through stoll, which throws on text that is no number, so a
// setting read here needs a numeric default.
long long PositiveSetting(const platform::SettingDefinition& setting) {
    const std::string text = platform::Settings::Get(setting);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && value > 0) return value;
    platform::Log::Error("DebugSettings: " + std::string(setting.name) + " \"" + text +
                         "\" is not a positive whole number; using " + std::string(setting.defaultValue));
    return std::stoll(std::string(setting.defaultValue));
}

}  // namespace

namespace {

bool IsOn(const platform::SettingDefinition& setting) {
    std::string text = platform::Settings::Get(setting);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The match is exact after lowercasing: "True" is on, but " on" with its space is off.
    return text == "1" || text == "true" || text == "on" || text == "yes";
}

}  // namespace

bool DebugSettings::DevelopModeOn() {
    return IsOn(DevelopMode);
}

bool DebugSettings::PlainHttpAllowed() {
    return IsOn(SheetAllowPlainHttp);
}

std::chrono::milliseconds DebugSettings::SheetTimeout() {
    return std::chrono::milliseconds(PositiveSetting(SheetTimeoutMilliseconds));
}

std::size_t DebugSettings::SheetSizeCap() {
    return static_cast<std::size_t>(PositiveSetting(SheetMaxBytes));
}

}  // namespace kro::GameDebug
