/*
 * Resolves a setting by looking in the process-wide record, then the environment, then the
 * definition's default, and masks secrets for logging. Nothing is cached, so a change by Set or
 * Unset shows in the next Get.
 */
#include "platform/analytics/ServiceSettings.h"

#include <cstdlib>
#include <map>

namespace platform {
namespace {

constexpr std::size_t kShownTail = 4;
constexpr std::size_t kShortestMasked = 12;  // below this, four characters would give too much away

std::map<std::string, std::string, std::less<>>& Record() {
    static std::map<std::string, std::string, std::less<>> record;
    return record;
}

}  // namespace

std::string Settings::Get(const SettingDefinition& setting) {
    const auto& record = Record();
    // A recorded value wins even when it is empty, unlike an empty environment variable.
    if (const auto found = record.find(setting.name); found != record.end()) return found->second;
    // The name is copied into a std::string because getenv needs a terminated string, which a
    // string_view does not promise.
    if (!setting.environmentVariable.empty()) {
        // An empty variable counts as unset: "export KEY=" is how shells clear a value.
        const char* value = std::getenv(std::string(setting.environmentVariable).c_str());
        if (value != nullptr && *value != '\0') return value;
    }
    return std::string(setting.defaultValue);
}

void Settings::Set(std::string_view name, std::string value) {
    Record()[std::string(name)] = std::move(value);
}

void Settings::Unset(std::string_view name) {
    if (const auto found = Record().find(name); found != Record().end()) Record().erase(found);
}

void Settings::ClearRecord() {
    Record().clear();
}

std::string MaskSecret(std::string_view secret) {
    if (secret.empty()) return "(not set)";
    if (secret.size() < kShortestMasked) return "****";
    // A 12-character key ending in "wxyz" gives "****wxyz"; one of 11 characters gives just
    // "****".
    return "****" + std::string(secret.substr(secret.size() - kShownTail));
}

}  // namespace platform
