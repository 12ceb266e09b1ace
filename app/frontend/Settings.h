// Settings - what the player chose in the window front end, kept in
// settings.json in the data directory: volume, mute, speed, window size and
// fullscreen.
//
// Load never fails: a missing file gives the defaults quietly; a file that is
// not JSON or holds a value of the wrong kind or out of range gives the
// defaults for what is wrong and a sentence in `problem`, and the caller
// writes a good file back. Save writes the whole file (a temporary file
// renamed over the old one, so a crash mid-write leaves the old file).
#pragma once

#include <filesystem>
#include <string>

namespace kro::app {

struct Settings {
    float volume = 0.8F;  // 0 ... 1
    bool muted = false;
    int speed = 1;          // 1 or 2
    int windowWidth = 540;  // a phone's portrait screen at half size
    int windowHeight = 960;
    bool fullscreen = false;

    bool operator==(const Settings&) const = default;
};

[[nodiscard]] std::filesystem::path SettingsPath();  // settings.json in the data directory
[[nodiscard]] Settings LoadSettings(const std::filesystem::path& path, std::string& problem);
// False when the file cannot be written (the reason goes to the log).
bool SaveSettings(const std::filesystem::path& path, const Settings& settings);

}  // namespace kro::app
