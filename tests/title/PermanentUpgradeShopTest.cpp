/*
 * Drives the upgrade shop of the title scene by taps and checks what its rows, the save, the gem
 * display and the camera show afterwards. The fixture puts two upgrade types into the shared
 * resource record before the scene loads. A test then stores a save made by Player, shows the
 * title and opens the shop, and only from then on are there rows to look up. Expectations are read
 * from three places: the live widgets, the save held by the Singleton and the document written to
 * the store. Prices and levels in the tests follow from the two price lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TitleFixture.h"
#include "data/currency/CurrencyUI.h"
#include "data/save/Singleton.h"
#include "data/upgrades/PermanentUpgradeType.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "title/PermanentUpgradeListContent.h"
#include "title/PermanentUpgradeUI.h"
#include "title/PermanentUpgradeUIManager.h"
#include "title/TitleUI.h"

namespace {

using kro::Common::SaveData;
using kro::Common::Singleton;
using kro::Title::PermanentUpgradeListContent;
using kro::Title::PermanentUpgradeUIManager;

// Two upgrades: "Damage" up to level 5 (10, 20, 40, 80, 160 gems), "Speed" up to level 3 (15, 30, 45).
class PermanentUpgradeShop : public kro::testing::TitleFixture {
protected:
    // The base part comes first because it sets up the resource record's surroundings and the
    // scenes. The types follow before any title is shown, so they are in place when the shop
    // builds its rows.
    void SetUp() override {
        TitleFixture::SetUp();
        AddType("Damage", {10, 20, 40, 80, 160}, damageIcon.get());
        AddType("Speed", {15, 30, 45}, nullptr);
    }
    void AddType(const std::string& name, std::vector<int> prices, const platform::Sprite* icon) {
        kro::Common::PermanentUpgradeType type;
        type.typeName = name;
        type.iconImage = icon;
        // The highest level is the number of prices, so five prices give level 5. It has to be
        // read before the next line moves the vector away.
        type.upgradeDefinition.maxLevel = static_cast<int>(prices.size());
        type.upgradeDefinition.requireOfNextLevel = std::move(prices);
        // Growing the vector may move earlier elements, so an address of a type is only good once
        // the last one has been added.
        resources->_permanentUpgradeTypes.push_back(std::move(type));
    }

    // A player who has owned gems, with the given gems and Damage and Speed levels.
    static SaveData Player(int gems, int damageLevel, int speedLevel = 0) {
        SaveData save = ReturningPlayer();
        // With no gem ever owned the title hides the upgrade box together with its button, and
        // OpenShop would have nothing to tap.
        save.hadGotGem = true;
        save.gem = gems;
        // Both entries are added even at level 0, so that SavedLevel finds an element to read for
        // either name.
        save.permanentUpgrades.Add("Damage", damageLevel);
        save.permanentUpgrades.Add("Speed", speedLevel);
        return save;
    }

    kro::Title::PermanentUpgradeUI& Shop() { return *Stat().permanentUpgradeUI; }
    PermanentUpgradeUIManager& Manager() {
        // The manager is picked by its place in the list. A change of order shows up as an
        // exception here, since at() throws past the end and the reference cast throws on another
        // type.
        return dynamic_cast<PermanentUpgradeUIManager&>(*Main().Managers().at(2));
    }
    void OpenShop() {
        Tap(*Stat().titleUI->upgradeButton);
        // Steps through the opening time, so that callers see the finished shop and not a
        // half-faded one.
        StepSeconds(PermanentUpgradeUIManager::kShopSeconds);
    }
    void CloseShop() {
        Tap(*Shop().closeButton);
        StepSeconds(PermanentUpgradeUIManager::kShopSeconds);
    }
    // Finds a row by the name it displays. The rows are built at the first opening, so a call
    // before OpenShop ends in the exception, which fails the test with the name that was looked
    // for.
    PermanentUpgradeListContent& Row(const std::string& name) {
        for (PermanentUpgradeListContent* row : Shop().listContents) {
            if (row->nameText->text == name) return *row;
        }
        throw std::runtime_error("no row named " + name);
    }
    // Counts lamps by comparing the sprite's address with the shop's lit sprite. Hidden lamps are
    // not left out, so a lit lamp beyond the highest level would be counted too.
    int LitLamps(const PermanentUpgradeListContent& row) {
        return static_cast<int>(std::count_if(
            row.lamps.begin(), row.lamps.end(),
            [this](const platform::UiImage* lamp) { return lamp->sprite == Shop().rampOn.get(); }));
    }
    static int VisibleLamps(const PermanentUpgradeListContent& row) {
        return static_cast<int>(
            std::count_if(row.lamps.begin(), row.lamps.end(),
                          [](const platform::UiImage* lamp) { return lamp->Object().ActiveSelf(); }));
    }
    static bool Pressable(const PermanentUpgradeListContent& row) {
        return row.upgradeButton->IsInteractable();
    }
    std::string GemDisplay() { return Stat().currencyUI->Find(Stat().currecy_gem)->amountText->text; }
    static int SavedLevel(const SaveData& save, const std::string& name) {
        // Reads through the returned element without a check, so the name must be present in the
        // save.
        return save.permanentUpgrades.GetElement(name)->value;
    }

    std::shared_ptr<platform::Sprite> damageIcon = std::make_shared<platform::Sprite>();
};

TEST_F(PermanentUpgradeShop, RowsFollowTheUpgradeTypesWithIconNameAndOneLampPerLevel) {
    ShowTitle(Player(0, 0));
    EXPECT_TRUE(Shop().listContents.empty()) << "no rows before the first opening";
    OpenShop();

    ASSERT_EQ(Shop().listContents.size(), 2U);
    EXPECT_EQ(Shop().listContents[0]->nameText->text, "Damage") << "rows in resource order";
    EXPECT_EQ(Shop().listContents[1]->nameText->text, "Speed");
    EXPECT_EQ(Row("Damage").upgradeImage->sprite, damageIcon.get());
    // The address is compared, not the content: the row has to point into the resource record
    // itself.
    EXPECT_EQ(Row("Damage").targetUpgradeType, &resources->_permanentUpgradeTypes[0]);
    EXPECT_EQ(VisibleLamps(Row("Damage")), 5);
    EXPECT_EQ(VisibleLamps(Row("Speed")), 3) << "lamps beyond the highest level are hidden";
    EXPECT_EQ(Row("Damage").Object().Parent(), &Shop().listContentRoot->Object());
}

// Screen rectangle of a widget: (left, bottom, right, top).
platform::Vec4 ScreenBox(const platform::ObjectComponent& widget) {
    // Corners 0 and 2 lie diagonally opposite, lower left and upper right. In the result z is
    // therefore the right edge and w the top, which the checks below rely on.
    const auto corners = widget.Object().GetComponent<platform::UiRect>()->WorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

bool Inside(const platform::Vec4& inner, const platform::Vec4& outer) {
    // Allows for rounding in the layout: with an outer left edge at 100, an inner one at 99.995
    // still passes and one at 99.98 does not.
    constexpr float kSlack = 0.01F;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.z <= outer.z + kSlack &&
           inner.w <= outer.w + kSlack;
}

TEST_F(PermanentUpgradeShop, RowsStackDownTheListWithTheirWidgetsInside) {
    ShowTitle(Player(0, 0));
    OpenShop();
    const platform::Vec4 list = ScreenBox(*Shop().listContentRoot->ParentRect());
    // Starts at the top edge of the list and then moves to the bottom edge of the row just
    // checked. A row may touch the one above it, as the comparison allows equality, but may not
    // reach into it.
    float above = list.w;
    for (const PermanentUpgradeListContent* row : Shop().listContents) {
        const platform::Vec4 box = ScreenBox(*row);
        EXPECT_LE(box.w, above) << row->nameText->text << " overlaps the row above it";
        EXPECT_TRUE(Inside(box, list)) << row->nameText->text << " lies outside the list";
        // The casts give the three pointers one common type, without which the braced list could
        // not be looped over. Of the lamps only the first is checked.
        for (const platform::ObjectComponent* part :
             {static_cast<const platform::ObjectComponent*>(row->upgradeButton),
              static_cast<const platform::ObjectComponent*>(row->upgradeImage),
              static_cast<const platform::ObjectComponent*>(row->lamps.front())}) {
            EXPECT_TRUE(Inside(ScreenBox(*part), box)) << part->Object().name << " sticks out of its row";
        }
        above = box.y;
    }
}

// One state of the Damage row: the level and gems the player starts with, then the lit lamps,
// price text and button state expected from them.
struct RowCase {
    const char* name;
    int damageLevel;
    int gems;
    int lit;
    const char* label;
    bool pressable;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in messages
// instead of the raw bytes of the struct.
void PrintTo(const RowCase& c, std::ostream* out) {
    *out << c.name;
}

// A suite of its own, because GoogleTest wants one fixture class per suite and the plain tests
// take no parameter.
class RowRefresh : public PermanentUpgradeShop, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowRefresh, ShowsLitLampsAndTheNextPriceOrMax) {
    const RowCase& c = GetParam();
    ShowTitle(Player(c.gems, c.damageLevel));
    OpenShop();
    const PermanentUpgradeListContent& row = Row("Damage");
    EXPECT_EQ(LitLamps(row), c.lit);
    EXPECT_EQ(row.requireNumText->text, c.label);
    EXPECT_EQ(Pressable(row), c.pressable);
}

// The next price is the list entry at the index of the current level: level 2 leads to entry 2,
// which is 40. The cases with 39 and 40 gems pin the limit, where having exactly the price is
// enough. At level 5 no entry is left, so the row shows MAX and stays shut however many gems there
// are.
INSTANTIATE_TEST_SUITE_P(PermanentUpgradeShop, RowRefresh,
                         ::testing::Values(RowCase{"NothingBought", 0, 0, 0, "<sprite=0>  10", false},
                                           RowCase{"OneGemShort", 2, 39, 2, "<sprite=0>  40", false},
                                           RowCase{"ExactlyThePrice", 2, 40, 2, "<sprite=0>  40", true},
                                           RowCase{"MaxLevel", 5, 999, 5, "MAX", false}),
                         [](const ::testing::TestParamInfo<RowCase>& info) {
                             // GoogleTest takes only letters, digits and underscores in a case
                             // name, and the names must differ from one another.
                             return std::string(info.param.name);
                         });

// With 45 gems either upgrade can be paid: 40 for Damage at level 2, 15 for Speed at level 0.
// Buying Damage leaves 5, which is too little for its next price of 80 and for Speed as well.
TEST_F(PermanentUpgradeShop, PurchaseSpendsGemsRefreshesEveryRowAndCountsTheDisplayDown) {
    ShowTitle(Player(45, 2));
    OpenShop();
    ASSERT_TRUE(Pressable(Row("Damage")));
    ASSERT_TRUE(Pressable(Row("Speed")));
    EXPECT_EQ(GemDisplay(), "45");

    Tap(*Row("Damage").upgradeButton);
    // A reference to the live save, while the copy below is parsed from the store. Checking both
    // tells a purchase that was only made in memory from one that was also written.
    const SaveData& save = Singleton::Current()->saveData;
    EXPECT_EQ(save.gem, 5);
    EXPECT_EQ(SavedLevel(save, "Damage"), 3);
    const SaveData stored = StoredSave();
    EXPECT_EQ(stored.gem, 5) << "the purchase is written at once";
    EXPECT_EQ(SavedLevel(stored, "Damage"), 3);

    EXPECT_EQ(LitLamps(Row("Damage")), 3);
    EXPECT_EQ(Row("Damage").requireNumText->text, "<sprite=0>  80");
    EXPECT_FALSE(Pressable(Row("Damage")));
    EXPECT_FALSE(Pressable(Row("Speed"))) << "15 gems are now out of reach too";
    EXPECT_EQ(Row("Speed").requireNumText->text, "<sprite=0>  15");

    // The saved gems are already 5 here and only the displayed number lags behind. After 0.4
    // seconds it must lie strictly between 45 and 5, and after 1.1 seconds in total it must have
    // arrived.
    StepSeconds(0.4F);
    const int midway = std::stoi(GemDisplay());
    EXPECT_LT(midway, 45);
    EXPECT_GT(midway, 5) << "the display counts down over about a second";
    StepSeconds(0.7F);
    EXPECT_EQ(GemDisplay(), "5");
}

TEST_F(PermanentUpgradeShop, RefusedPurchaseLogsAndChangesNothing) {
    ShowTitle(Player(45, 2));
    OpenShop();
    // The gems go down while the shop is open, so the row still offers what no longer can be paid.
    Singleton::Current()->saveData.gem = 39;
    // Set up before the tap so that the message of the refusal falls within the capture.
    platform::LogCapture log;
    Tap(*Row("Damage").upgradeButton);

    EXPECT_EQ(log.Count("[PermanentUpgradeUIManager] Try permanent upgrade, but failed."), 1);
    // Together with the count above, this shows that the refusal is the only error logged.
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(Singleton::Current()->saveData.gem, 39);
    EXPECT_EQ(SavedLevel(Singleton::Current()->saveData, "Damage"), 2);
    EXPECT_EQ(SavedLevel(StoredSave(), "Damage"), 2);
    EXPECT_EQ(LitLamps(Row("Damage")), 2);
    // The level is still 2, so the offer stays at 40 although only 39 gems are left.
    EXPECT_EQ(Row("Damage").requireNumText->text, "<sprite=0>  40");
}

TEST_F(PermanentUpgradeShop, RowsAreBuiltOncePerVisitAndRefreshedAtEveryOpening) {
    ShowTitle(Player(100, 0));
    OpenShop();
    CloseShop();
    // Damage costs 10 at level 0: payable with the 100 gems of the first opening, out of reach
    // with these 5. A row that kept its first state would still be pressable.
    Singleton::Current()->saveData.gem = 5;
    OpenShop();
    EXPECT_TRUE(Manager().uiSetupped);
    EXPECT_EQ(Shop().listContents.size(), 2U);
    // The child objects are counted besides the list, since a rebuild could refill the list and
    // leave the old rows in the scene.
    EXPECT_EQ(Shop().listContentRoot->Object().Children().size(), 2U) << "no second set of rows";
    EXPECT_FALSE(Pressable(Row("Damage"))) << "the second opening shows the gems of now";
}

TEST_F(PermanentUpgradeShop, OpeningFliesToTheBoxAndClosingComesBackToTheInitialPose) {
    ShowTitle(Player(10, 0));
    platform::Transform& camera = platform::Camera::Main()->GetTransform();
    // Position and rotation are copied before the flight starts, because the camera reference
    // follows the live transform.
    const platform::Vec3 initPos = camera.Position();
    const platform::Quat initRot = camera.Rotation();
    EXPECT_EQ(Stat().cameraInitPos, initPos);
    const platform::Transform& target = *Stat().upgradeCameraPos;
    const kro::Title::TitleUI& ui = *Stat().titleUI;
    platform::Renderer& blur = *Stat().blurImage;
    // Fetches the property block anew at each call, so the value is the one the renderer holds at
    // that moment.
    auto blurAmount = [&blur] {
        platform::PropertyBlock block;
        blur.GetPropertyBlock(block);
        return block.GetFloat(PermanentUpgradeUIManager::PROPERTYID_BLUR);
    };
    EXPECT_FALSE(blur.Object().ActiveSelf());

    Tap(*ui.upgradeButton);
    EXPECT_TRUE(Stat().upgradeBoxAnimator->GetBool("isOpen"));
    EXPECT_TRUE(blur.Object().ActiveSelf());
    // Tap steps only a few frames, so the camera must have left its start without having reached
    // the target yet.
    EXPECT_GT(glm::distance(camera.Position(), initPos), 0.01F) << "the camera is on its way";
    EXPECT_GT(glm::distance(camera.Position(), target.Position()), 0.01F);
    for (const platform::CanvasGroup* panel : ui.titleCanvasGroups) EXPECT_FALSE(panel->interactable);

    StepSeconds(PermanentUpgradeUIManager::kCameraMoveSeconds);
    EXPECT_LT(glm::distance(camera.Position(), target.Position()), 1e-4F);
    // The absolute value is needed because a quaternion and its negative describe the same
    // rotation. A result near 1 means the two orientations agree.
    EXPECT_GT(std::abs(glm::dot(camera.Rotation(), target.Rotation())), 0.9999F);
    for (const platform::CanvasGroup* panel : ui.titleCanvasGroups) EXPECT_EQ(panel->alpha, 0.0F);
    EXPECT_FLOAT_EQ(blurAmount(), PermanentUpgradeUIManager::blurMax);
    EXPECT_EQ(Shop().canvasGroup->alpha, 1.0F);
    EXPECT_TRUE(Shop().canvasGroup->interactable);
    EXPECT_TRUE(Shop().canvasGroup->blocksTouches);

    Tap(*Shop().closeButton);
    EXPECT_FALSE(Stat().upgradeBoxAnimator->GetBool("isOpen"));
    EXPECT_FALSE(Shop().canvasGroup->interactable) << "the shop stops taking input at once";
    StepSeconds(PermanentUpgradeUIManager::kCameraMoveSeconds);
    EXPECT_LT(glm::distance(camera.Position(), initPos), 1e-4F);
    EXPECT_GT(std::abs(glm::dot(camera.Rotation(), initRot)), 0.9999F);
    // The title panels must be visible and take input again, since opening the shop had switched
    // off both.
    for (const platform::CanvasGroup* panel : ui.titleCanvasGroups) {
        EXPECT_EQ(panel->alpha, 1.0F);
        EXPECT_TRUE(panel->interactable);
        EXPECT_TRUE(panel->blocksTouches);
    }
    EXPECT_FALSE(blur.Object().ActiveSelf());
    EXPECT_EQ(Shop().canvasGroup->alpha, 0.0F);
    EXPECT_TRUE(ui.startButton->IsInteractable()) << "START can be pressed again";
}

}  // namespace
