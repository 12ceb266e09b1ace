/*
 * Covers reading and writing the settings file, with real files in a temporary folder.
 * LoadSettings returns settings even for a missing or broken file and reports trouble through its
 * string, while SaveSettings answers with a bool and logs its failure. Write puts raw text at the
 * path the loader reads, so damaged files can be tried without the saver.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/frontend/Settings.h"
#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace kro::app {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the semicolon, before a reader
        // gets the path.
        std::ofstream(path) << text;
        return path;
    }
    kro::testing::TempDir folder;
    std::filesystem::path path = folder.Path() / "settings.json";
};

TEST_F(SettingsTest, WhatIsSavedIsReadBackAndAMissingFileGivesDefaultsQuietly) {
    std::string problem;
    EXPECT_EQ(LoadSettings(path, problem), Settings{});
    EXPECT_TRUE(problem.empty());
    const Settings chosen{0.3F, true, 2, 800, 700, true};
    ASSERT_TRUE(SaveSettings(path, chosen));
    EXPECT_EQ(LoadSettings(path, problem), chosen);
    EXPECT_TRUE(problem.empty()) << problem;
    // A successful save must leave no settings.json.new beside the real file.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "settings.json.new"));
}

TEST_F(SettingsTest, BadFilesAreReportedAndOnlyTheBadValuesFallBackToDefaults) {
    struct Case {
        const char* text;
        Settings expected;
    };
    Settings wideWindow;
    wideWindow.windowWidth = 1000;
    // Text that is no JSON object gives plain defaults; in the other cases one value is bad and
    // the width of 1000 must survive.
    const Case cases[] = {
        {"not json {", {}},
        {"[1, 2]", {}},
        {R"({"speed": 3, "windowWidth": 1000})", wideWindow},          // speed is 1 or 2
        {R"({"volume": "loud", "windowWidth": 1000})", wideWindow},    // wrong kind
        {R"({"volume": 1.5, "windowWidth": 1000})", wideWindow},       // out of range
        {R"({"windowHeight": 20, "windowWidth": 1000})", wideWindow},  // too small a window
    };
    for (const Case& c : cases) {
        // Fresh for each case, so an old message cannot pass for a new one.
        std::string problem;
        EXPECT_EQ(LoadSettings(Write(c.text), problem), c.expected) << c.text;
        EXPECT_FALSE(problem.empty()) << c.text;
    }
}

TEST_F(SettingsTest, AnUnwritableFolderIsAnErrorLineNotACrash) {
    platform::LogCapture log;
    EXPECT_FALSE(SaveSettings(folder.Path() / "missing" / "settings.json", Settings{}));
    EXPECT_EQ(log.ErrorCount(), 1);
}

}  // namespace
}  // namespace kro::app
