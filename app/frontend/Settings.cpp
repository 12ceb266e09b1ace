/*
 * Loads and stores the player's settings as one JSON object. Loading starts from the struct's
 * defaults and lets each member replace its default only after its kind and range pass, so one bad
 * value costs just that setting. Saving writes a neighbouring temporary file and renames it into
 * place. The play command calls both: it loads at start and saves at once if a problem was
 * reported.
 */
#include "app/frontend/Settings.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/storage/DataDirectory.h"

namespace kro::app {
namespace {

using Json = nlohmann::ordered_json;

// Reads one member into `value` when it is there, of the right kind and accepted; else notes the problem.
template <class T, class Accept>
void Read(const Json& json, const char* key, T& value, Accept accept, std::string& problem) {
    const auto found = json.find(key);
    if (found == json.end()) return;
    try {
        // A value of the wrong kind, such as "speed": "2", throws here and ends at the same note
        // as a refused one, such as "speed": 3.
        const T read = found->get<T>();
        if (accept(read)) {
            value = read;
            return;
        }
    } catch (const Json::exception&) {
    }
    // Only the first problem is kept, so a file with several bad members names one of them.
    if (problem.empty())
        problem = std::string("\"") + key + "\" has a value that does not fit; its default is used";
}

}  // namespace

std::filesystem::path SettingsPath() {
    return platform::DataDirectory() / "settings.json";
}

Settings LoadSettings(const std::filesystem::path& path, std::string& problem) {
    problem.clear();
    Settings settings;
    std::ifstream in(path);
    // A file that exists but cannot be opened also ends here with no problem set, so the caller
    // does not rewrite it.
    if (!in) return settings;
    std::stringstream text;
    text << in.rdbuf();
    // The false turns parse exceptions off; broken text comes back as a discarded value, tested
    // next.
    Json json = Json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        problem = "it is not a JSON object; every setting has its default";
        return settings;
    }
    const auto anyFlag = [](bool) { return true; };
    Read(
        json, "volume", settings.volume, [](float v) { return v >= 0 && v <= 1; }, problem);
    Read(json, "muted", settings.muted, anyFlag, problem);
    Read(
        json, "speed", settings.speed, [](int s) { return s == 1 || s == 2; }, problem);
    const auto windowSide = [](int side) { return side >= 120 && side <= 8192; };
    Read(json, "windowWidth", settings.windowWidth, windowSide, problem);
    Read(json, "windowHeight", settings.windowHeight, windowSide, problem);
    Read(json, "fullscreen", settings.fullscreen, anyFlag, problem);
    return settings;
}

bool SaveSettings(const std::filesystem::path& path, const Settings& settings) {
    // Hundredths, so the file reads 0.8 and not the float's nearest binary value.
    const double volume = std::round(static_cast<double>(settings.volume) * 100.0) / 100.0;
    const Json json = {{"volume", volume},
                       {"muted", settings.muted},
                       {"speed", settings.speed},
                       {"windowWidth", settings.windowWidth},
                       {"windowHeight", settings.windowHeight},
                       {"fullscreen", settings.fullscreen}};
    std::filesystem::path temporary = path;
    temporary += ".new";
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(temporary, std::ios::trunc);
        out << json.dump(2) << '\n';
        if (!out) {
            platform::Log::Error("settings: cannot write " + temporary.string());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        platform::Log::Error("settings: cannot replace " + path.string() + " (" + error.message() + ")");
        return false;
    }
    return true;
}

}  // namespace kro::app
