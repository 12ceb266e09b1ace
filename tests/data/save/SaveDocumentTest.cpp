/*
 * Pins the JSON text of the save record in both directions. A literal document is read field by
 * field and must come back from Write byte for byte; records built in code are then written and
 * read again. The remaining tests set the limits of tolerance: unknown members are skipped and
 * absent ones take their defaults, while wrong types, numbers out of range and too deep nesting
 * raise SaveDocumentError.
 */
#include <gtest/gtest.h>

#include "data/save/SaveDocument.h"

namespace {

using kro::Common::SaveData;
using kro::Common::SaveDocument;
using kro::Common::SaveDocumentError;
using kro::Common::TutorialState;

// A document as the game writes it: compact, members in declaration order.
const char* const kCompactDocument =
    R"({"playStartTime":-8592549220854775808,"currentScene":"BackPackScene",)"
    R"("stageCountInfos":{"elementList":[{"key":"Stage1","value":{"clearCount":2,"defeatCount":5}}]},)"
    R"("battleTutorialInfo":{"isCompletedTutorial_Move":true},"firstPlayDate":-8602016068854775808,)"
    R"("hadGotGem":true,"gem":42,"mainGame":{"nowPlayingStageID":0,"currentFloor":3,"money":250,"gem":7,)"
    R"("level":4,"exp":3,"expMax":16,"openableBlockCount":2,"hp":80,"hpMax":110,)"
    R"("resultData":{"inventoryExpanded":1,"moneyEarned":900,"enemyDefeated":77,"totalDamage":4321,"playTime":300},)"
    R"("backPackInitialized":true,"stockWeaponDatas":[{"weaponID":0,"rotateIndex":0,"position":{"x":1,"y":0,"z":0}},)"
    R"({"weaponID":5,"rotateIndex":1,"position":{"x":-1,"y":0,"z":1}}],)"
    R"("gridTileStatus":{"elementList":[{"key":{"x":0,"y":0,"z":0},"value":false},)"
    R"({"key":{"x":2,"y":0,"z":-1},"value":true}]},"temporaryWeapon":12,"backPackPNGBinary":"iVBORw0KGgo="},)"
    R"("permanentUpgrades":{"elementList":[{"key":"BaseDamage","value":2},{"key":"MaxHP","value":0}]},)"
    R"("tutorialState":3})";

TEST(SaveDocument, ReadsACompactDocumentExactly) {
    const SaveData save = SaveDocument::Read(kCompactDocument);
    EXPECT_EQ(save.playStartTime, -8'592'549'220'854'775'808LL);
    EXPECT_EQ(save.currentScene, "BackPackScene");
    // The count is asserted first because the following lines dereference what GetElement returns
    // without testing it.
    ASSERT_EQ(save.stageCountInfos.Count(), 1);
    EXPECT_EQ(save.stageCountInfos.GetElement("Stage1")->value.clearCount, 2);
    EXPECT_EQ(save.stageCountInfos.GetElement("Stage1")->value.defeatCount, 5);
    EXPECT_TRUE(save.battleTutorialInfo.isCompletedTutorial_Move);
    EXPECT_EQ(save.firstPlayDate, -8'602'016'068'854'775'808LL);
    EXPECT_TRUE(save.hadGotGem);
    EXPECT_EQ(save.gem, 42);
    const auto& game = save.mainGame;
    EXPECT_EQ(game.nowPlayingStageID, 0);
    EXPECT_EQ(game.currentFloor, 3);
    EXPECT_EQ(game.money, 250);
    EXPECT_EQ(game.gem, 7);
    EXPECT_EQ(game.level, 4);
    EXPECT_EQ(game.exp, 3);
    EXPECT_EQ(game.expMax, 16);
    EXPECT_EQ(game.openableBlockCount, 2);
    EXPECT_EQ(game.hp, 80);
    EXPECT_EQ(game.hpMax, 110);
    EXPECT_EQ(game.resultData.inventoryExpanded, 1);
    EXPECT_EQ(game.resultData.moneyEarned, 900);
    EXPECT_EQ(game.resultData.enemyDefeated, 77);
    EXPECT_EQ(game.resultData.totalDamage, 4321);
    EXPECT_EQ(game.resultData.playTime, 300);
    EXPECT_TRUE(game.backPackInitialized);
    ASSERT_EQ(game.stockWeaponDatas.size(), 2U);
    EXPECT_EQ(game.stockWeaponDatas[1].weaponID, 5);
    EXPECT_EQ(game.stockWeaponDatas[1].rotateIndex, 1);
    EXPECT_EQ(game.stockWeaponDatas[1].position, platform::Vec3i(-1, 0, 1));
    ASSERT_EQ(game.gridTileStatus.Count(), 2);
    // A cell stored with the value false is still an entry of its own, so reading must not drop it
    // as if it were a default.
    EXPECT_FALSE(game.gridTileStatus.GetElement(platform::Vec3i(0, 0, 0))->value);
    EXPECT_TRUE(game.gridTileStatus.GetElement(platform::Vec3i(2, 0, -1))->value);
    EXPECT_EQ(game.temporaryWeapon, 12);
    EXPECT_EQ(game.backPackPNGBinary, "iVBORw0KGgo=");
    // Entries keep the order of the document, which is why an index is enough to find them here.
    EXPECT_EQ(save.permanentUpgrades.GetFromIndex(0)->key, "BaseDamage");
    EXPECT_EQ(save.permanentUpgrades.GetFromIndex(1)->value, 0);
    EXPECT_EQ(save.tutorialState, TutorialState::Finish);
}

// Comparing whole strings also fixes what the field checks can't see: member order, the absence of
// white space and the form of numbers. An entry at its default, such as MaxHP at level 0, has to
// be written too.
TEST(SaveDocument, WritesTheSameCompactTextItReads) {
    EXPECT_EQ(SaveDocument::Write(SaveDocument::Read(kCompactDocument)), kCompactDocument);
}

TEST(SaveDocument, RoundTripKeepsEveryStoredField) {
    SaveData save;
    save.currentScene = "BattleScene";
    save.gem = 9;
    save.mainGame.temporaryWeapon = 3;
    save.mainGame.gridTileStatus.Add(platform::Vec3i(-2, 0, 3), true);
    save.mainGame.stockWeaponDatas.push_back({7, 2, platform::Vec3i(0, 0, -1)});
    save.permanentUpgrades.Add("MoveSpeed", 4);
    save.stageCountInfos.Add("Stage1", {1, 0});
    save.tutorialState = TutorialState::Shop;
    const std::string text = SaveDocument::Write(save);
    // Equal texts alone would not reveal a field that Write leaves out, since it would be absent
    // both times. The checks on the record read back cover that for two of the fields.
    EXPECT_EQ(SaveDocument::Write(SaveDocument::Read(text)), text);
    const SaveData back = SaveDocument::Read(text);
    EXPECT_EQ(back.mainGame.stockWeaponDatas[0].position, platform::Vec3i(0, 0, -1));
    EXPECT_EQ(back.tutorialState, TutorialState::Shop);
}

TEST(SaveDocument, CellKeysAreObjectsAndPlayTimeIsNotWritten) {
    SaveData save;
    save.mainGame.gridTileStatus.Add(platform::Vec3i(1, 0, 2), false);
    (void)save.wholePlayTime();  // no singleton: counts without saving
    // Working on the JSON tree instead of the text lets the test look at the key of a single cell.
    // It must be an object with x, y and z, not a string.
    const auto json = SaveDocument::ToJson(save);
    const auto& key = json["mainGame"]["gridTileStatus"]["elementList"][0]["key"];
    EXPECT_EQ(key, (nlohmann::ordered_json{{"x", 1}, {"y", 0}, {"z", 2}}));
    // Searching the whole text finds the name at any depth, not just among the top-level members.
    const std::string text = json.dump();
    EXPECT_EQ(text.find("wholePlayTime"), std::string::npos);
}

TEST(SaveDocument, DefaultRecordWritesItsDefaults) {
    const auto json = SaveDocument::ToJson(SaveData());
    // The ordered JSON type iterates in insertion order, so this list fixes the sequence of the
    // members as well as their names. A field added to the record has to be added here at its
    // place.
    std::vector<std::string> members;
    for (const auto& [name, value] : json.items()) members.push_back(name);
    EXPECT_EQ(members, (std::vector<std::string>{"playStartTime", "currentScene", "stageCountInfos",
                                                 "battleTutorialInfo", "firstPlayDate", "hadGotGem", "gem",
                                                 "mainGame", "permanentUpgrades", "tutorialState"}));
    // Level 1 and weapon -1 are defaults other than zero, so a record that was merely zeroed would
    // fail here.
    EXPECT_EQ(json["mainGame"]["level"], 1);
    EXPECT_EQ(json["mainGame"]["temporaryWeapon"], -1);
    EXPECT_EQ(json["tutorialState"], 0);
    EXPECT_EQ(json["permanentUpgrades"],
              (nlohmann::ordered_json{{"elementList", nlohmann::ordered_json::array()}}));
}

// Unknown members appear at the top level, inside mainGame and inside a list entry, and none of
// them disturbs its neighbours. An absent member keeps the default of the record: level stays 1
// and temporaryWeapon stays -1. A list entry with a key but no value gets 0.
TEST(SaveDocument, IgnoresUnknownMembersAndDefaultsMissingOnes) {
    const SaveData save =
        SaveDocument::Read(R"({"gem":5,"addedLater":{"deep":[1,2]},"mainGame":{"money":30,"newThing":true},)"
                           R"("permanentUpgrades":{"elementList":[{"key":"MaxHP","extra":0}]}})");
    EXPECT_EQ(save.gem, 5);
    EXPECT_EQ(save.mainGame.money, 30);
    EXPECT_EQ(save.mainGame.level, 1);
    EXPECT_EQ(save.mainGame.temporaryWeapon, -1);
    EXPECT_EQ(save.playStartTime, 0);
    EXPECT_EQ(save.tutorialState, TutorialState::Unlock);
    EXPECT_EQ(save.permanentUpgrades.GetElement("MaxHP")->value, 0);
    EXPECT_EQ(SaveDocument::Read("{}").mainGame.level, 1);
    // A list object without its elementList reads as an empty list and is not an error.
    EXPECT_EQ(SaveDocument::Read(R"({"stageCountInfos":{}})").stageCountInfos.Count(), 0);
}

TEST(SaveDocument, RefusesDocumentsItCannotRead) {
    // Each pair holds a document and a piece of text the error message must contain. Syntax errors
    // name JSON; wrong values name the full path of the member, with list positions counted from
    // 0. 3000000000 is above the 32-bit maximum of 2147483647, and 9223372036854775808 is one
    // above the 64-bit maximum. 1e999 does not fit a double, so it is reported as a JSON error
    // with no member path.
    const std::pair<const char*, const char*> cases[] = {
        {"", "JSON"},
        {"{\"gem\":", "JSON"},
        {"not json", "JSON"},
        {"[1,2]", "(document)"},
        {R"({"gem":"many"})", "\"gem\""},
        {R"({"gem":1.5})", "\"gem\""},
        {R"({"gem":3000000000})", "\"gem\""},
        {R"({"playStartTime":9223372036854775808})", "\"playStartTime\""},
        {R"({"hadGotGem":1})", "\"hadGotGem\""},
        {R"({"currentScene":null})", "\"currentScene\""},
        {R"({"mainGame":[]})", "\"mainGame\""},
        {R"({"mainGame":{"money":"x"}})", "\"mainGame.money\""},
        {R"({"mainGame":{"stockWeaponDatas":[{"position":{"x":0.5}}]}})",
         "\"mainGame.stockWeaponDatas[0].position.x\""},
        {R"({"stageCountInfos":{"elementList":{}}})", "\"stageCountInfos.elementList\""},
        {R"({"permanentUpgrades":{"elementList":[{"key":3,"value":1}]}})",
         "\"permanentUpgrades.elementList[0].key\""},
        {R"({"gem":1e999})", "JSON"},
        {R"({"mainGame":{"money":-1e400}})", "JSON"},
    };
    for (const auto& [text, named] : cases) {
        try {
            (void)SaveDocument::Read(text);
            // Reached when Read accepts the document. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "read: " << text;
        } catch (const SaveDocumentError& error) {
            EXPECT_NE(std::string(error.what()).find(named), std::string::npos)
                << text << " -> " << error.what();
        }
    }
}

TEST(SaveDocument, RefusesNestingBeyondTheDepthLimitEvenInUnknownMembers) {
    // The outer object is the first level, so depth 3 gives {"addedLater":[[]]}. The depth must be
    // at least 1, because a negative count would turn into a huge string length.
    const auto nested = [](int depth) {
        return R"({"addedLater":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    // The limit itself is still accepted and one level more is refused. The very deep text has to
    // end in the same exception and not in an exhausted stack.
    EXPECT_NO_THROW((void)SaveDocument::Read(nested(SaveDocument::kMaxDepth)));
    EXPECT_THROW((void)SaveDocument::Read(nested(SaveDocument::kMaxDepth + 1)), SaveDocumentError);
    EXPECT_THROW((void)SaveDocument::Read(nested(100000)), SaveDocumentError);
}

}  // namespace
