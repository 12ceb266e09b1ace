/*
 * Runs the save tool's commands against a store in a temporary directory and checks their exit
 * codes, their two output streams and what the store holds afterwards. Show, Check and Export look
 * at the stored document; Reset and Import replace it. The result is 0 on success and 1 on
 * failure, with the reason on the error stream. A command that fails must leave the stored text as
 * it was.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "data/save/SaveDocument.h"
#include "data/tools/SaveTool.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/PreferencesStore.h"
#include "support/TempDir.h"

namespace {

using kro::Common::SaveData;
using kro::Common::SaveDocument;
using kro::Common::SaveTool;

class SaveToolCommands : public ::testing::Test {
protected:
    // The shared store lives in the data directory, so this has to come before the first call of
    // Store.
    void SetUp() override { platform::SetDataDirectory(dir.Path()); }
    void TearDown() override { platform::SetDataDirectory({}); }

    static platform::PreferencesStore& Store() { return platform::PreferencesStore::Shared(); }
    std::filesystem::path WriteFile(const std::string& name, const std::string& text) const {
        const auto path = dir.Path() / name;
        // The temporary stream is closed at the end of the statement, so the text is complete on
        // disk when the path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    kro::testing::TempDir dir;
    // Both streams collect the output of all commands in a test. Where the output of one command
    // matters, the test passes a stream of its own.
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(SaveToolCommands, MissingDocumentIsReportedAndOnlyExportFails) {
    EXPECT_EQ(SaveTool::Show(out, err), 0);
    EXPECT_NE(out.str().find("No save document"), std::string::npos);
    EXPECT_EQ(SaveTool::Check(out, err), 0);
    // Show and Check can report that there is nothing stored, but Export has no document to give
    // and so fails.
    EXPECT_EQ(SaveTool::Export(out, err), 1);
    EXPECT_NE(err.str().find("no save document"), std::string::npos);
}

TEST_F(SaveToolCommands, ResetWritesAFreshRecordThatExportGivesBack) {
    Store().SetString("GameSave", "{\"gem\":7}");
    EXPECT_EQ(SaveTool::Reset(out, err), 0);
    std::ostringstream exported;
    EXPECT_EQ(SaveTool::Export(exported, err), 0);
    // Export adds a line end to the document, and the 7 gems stored before the reset are gone.
    EXPECT_EQ(exported.str(), SaveDocument::Write(SaveData()) + "\n");
    EXPECT_EQ(SaveTool::Check(out, err), 0);
}

TEST_F(SaveToolCommands, ShowIndentsTheDocumentInItsMemberOrder) {
    SaveData save;
    save.gem = 3;
    Store().SetString("GameSave", SaveDocument::Write(save));
    EXPECT_EQ(SaveTool::Show(out, err), 0);
    const std::string shown = out.str();
    // The line break and two spaces show the indented layout; the stored text itself is compact.
    EXPECT_NE(shown.find("\n  \"gem\": 3,"), std::string::npos) << shown;
    EXPECT_LT(shown.find("playStartTime"), shown.find("tutorialState"));
}

TEST_F(SaveToolCommands, ImportValidatesAndStoresTheDocumentAsTheGameWritesIt) {
    // The spaces and the unknown member are accepted but not stored: the import keeps what the
    // reader understood and writes it anew in the compact form.
    const auto file = WriteFile("in.json", "{ \"gem\" : 12, \"unknown\": 1 }\n");
    EXPECT_EQ(SaveTool::Import(file, out, err), 0) << err.str();
    SaveData expected;
    expected.gem = 12;
    EXPECT_EQ(Store().GetString("GameSave"), SaveDocument::Write(expected));
}

// Two kinds of failure, a member of the wrong type and a file that does not exist. The store is
// checked after both, since validation has to come before the write.
TEST_F(SaveToolCommands, InvalidImportChangesNothingAndNamesTheProblem) {
    Store().SetString("GameSave", "{\"gem\":5}");
    const auto file = WriteFile("bad.json", "{\"gem\":\"five\"}");
    EXPECT_EQ(SaveTool::Import(file, out, err), 1);
    EXPECT_NE(err.str().find("\"gem\""), std::string::npos) << err.str();
    EXPECT_EQ(Store().GetString("GameSave"), "{\"gem\":5}");
    EXPECT_EQ(SaveTool::Import(dir.Path() / "absent.json", out, err), 1);
    EXPECT_EQ(Store().GetString("GameSave"), "{\"gem\":5}");
}

TEST_F(SaveToolCommands, CheckAndShowFailOnAnInvalidStoredDocument) {
    Store().SetString("GameSave", "{\"gem\":");
    Store().SetString("GameSave.corrupt", "older");
    EXPECT_EQ(SaveTool::Check(out, err), 1);
    EXPECT_NE(err.str().find("not valid"), std::string::npos);
    EXPECT_EQ(SaveTool::Show(out, err), 1);
    EXPECT_NE(out.str().find("{\"gem\":"), std::string::npos);  // the raw text is still shown
    // With a readable document in place, the older copy kept aside is mentioned in the report but
    // does not make the check fail.
    Store().SetString("GameSave", "{}");
    std::ostringstream report;
    EXPECT_EQ(SaveTool::Check(report, err), 0);
    EXPECT_NE(report.str().find("GameSave.corrupt"), std::string::npos);
}

TEST_F(SaveToolCommands, EveryCommandRefusesDocumentsBeyondWhatTheReaderTakes) {
    const std::string deep = "{\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // The first text fails on a number too large for a double, the second on its nesting. Import
    // has to refuse them as firmly as the commands that read the store.
    for (const std::string& text : {std::string(R"({"gem":1e999})"), deep}) {
        Store().SetString("GameSave", text);
        EXPECT_EQ(SaveTool::Check(out, err), 1);
        EXPECT_EQ(SaveTool::Show(out, err), 1);
        EXPECT_EQ(SaveTool::Import(WriteFile("in.json", text), out, err), 1);
    }
    EXPECT_NE(err.str().find("nested deeper"), std::string::npos) << err.str();
}

// A value the game will mend is reported, here -4 becoming 0, but is no failure. The floor is
// stored counting from 0 and shown counting from 1, so 2147483647 appears as 2147483648, a number
// that no longer fits a 32-bit int.
TEST_F(SaveToolCommands, CheckReportsWhatTheGameWillMendAndTheWholeFloorNumber) {
    Store().SetString("GameSave", R"({"gem":-4,"mainGame":{"currentFloor":2147483647}})");
    EXPECT_EQ(SaveTool::Check(out, err), 0) << err.str();
    EXPECT_NE(out.str().find("\"gem\" was -4, now 0"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("0 gems, run on floor 2147483648"), std::string::npos) << out.str();
}

TEST_F(SaveToolCommands, CommandsThatOnlyLookNeverCreateOrLockTheStore) {
    // The file and the open connection both have to go, so that a command that opened the store
    // for writing would create the file again and be noticed.
    std::filesystem::remove(dir.Path() / "prefs.sqlite3");
    platform::PreferencesStore::CloseShared();
    EXPECT_EQ(SaveTool::Check(out, err), 0);
    EXPECT_EQ(SaveTool::Show(out, err), 0);
    EXPECT_EQ(SaveTool::Export(out, err), 1);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "prefs.sqlite3"));
    EXPECT_NE(out.str().find("No save document"), std::string::npos);

    Store().SetString("GameSave", R"({"gem":9})");
    sqlite3* other = nullptr;
    sqlite3_open((dir.Path() / "prefs.sqlite3").string().c_str(), &other);
    // The other connection holds the write lock. SQLite still lets others read in this state, so
    // Check and Export must succeed as long as they do not ask to write.
    sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    // Closing the shared connection makes the commands open the store while the lock is held.
    platform::PreferencesStore::CloseShared();
    std::ostringstream shown;
    EXPECT_EQ(SaveTool::Check(shown, err), 0) << err.str();
    EXPECT_EQ(SaveTool::Export(shown, err), 0) << err.str();
    EXPECT_NE(shown.str().find("9 gems"), std::string::npos) << shown.str();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

TEST_F(SaveToolCommands, StoreThatCannotBeOpenedIsAnError) {
    // 4096 letters are no SQLite header. Unlike a store that is absent, a file that cannot be read
    // as a database is an error, and the message names it.
    std::ofstream(dir.Path() / "prefs.sqlite3", std::ios::binary) << std::string(4096, 'x');
    platform::PreferencesStore::CloseShared();
    EXPECT_EQ(SaveTool::Check(out, err), 1);
    EXPECT_NE(err.str().find("prefs.sqlite3"), std::string::npos);
}

}  // namespace
