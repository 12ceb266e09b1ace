/*
 * Checks the life of the move hint: shown at start, then hidden, saved and reported by whichever
 * comes first, a drag or a cleared floor. The fixture's constructor prepares only the canvas;
 * Start() builds and initializes the system, so a test that needs an earlier save state must write
 * it before calling Start().
 */
#include "battle/tutorial/TutorialSystem.h"
#include "battle/tutorial/TutorialUI.h"
#include "tests/battle/screens/ScreensFixture.h"

namespace kro::Battle::testing {
namespace {

class TutorialSystemTest : public ScreensFixture {
protected:
    TutorialSystemTest() {
        platform::UiRect& canvas = Rect("TutorialCanvas");
        auto& ui = canvas.Object().AddComponent<TutorialUI>();
        ui.moveFingerRoot = &Rect("Finger", &canvas.Object());
        // Starts hidden, so a visible finger after Start() can only come from the system.
        ui.moveFingerRoot->Object().SetActive(false);
        canvasHolder->tutorialUI = &ui;
        finger = &ui.moveFingerRoot->Object();
    }
    void Start() {
        Build<TutorialSystem>();
        master->InitializeAllSystem();
    }
    // Looks in the stored preferences text, not the save object in memory, so it proves the save
    // was written out. With nothing stored the result is false.
    static bool SavedAsCompleted() {
        const auto stored = platform::PreferencesStore::Shared().GetString("GameSave");
        return stored && stored->find("\"isCompletedTutorial_Move\":true") != std::string::npos;
    }
    void Drag() { events().onOneTouchMove.Raise(platform::Vec3{100, 200, 0}); }

    platform::SceneObject* finger = nullptr;
};

TEST_F(TutorialSystemTest, TheFirstDragHidesTheHintSavesAndReportsOnce) {
    Start();
    EXPECT_TRUE(finger->ActiveSelf());
    Drag();
    EXPECT_FALSE(finger->ActiveSelf());
    EXPECT_TRUE(Save().battleTutorialInfo.isCompletedTutorial_Move);
    EXPECT_TRUE(SavedAsCompleted());
    // Both ways of finishing the step are tried again; the single design event below shows that
    // neither reports twice.
    Drag();
    events().onGameCleared.Raise();
    EXPECT_EQ(DesignEvents(), std::vector<std::string>{"TutorialCompleted:Move"});
}

TEST_F(TutorialSystemTest, AFloorClearWithoutADragCompletesTheStep) {
    Start();
    events().onGameCleared.Raise();
    EXPECT_FALSE(finger->ActiveSelf());
    EXPECT_TRUE(SavedAsCompleted());
    Drag();
    EXPECT_EQ(DesignEvents(), std::vector<std::string>{"TutorialCompleted:Move"});
}

TEST_F(TutorialSystemTest, ACompletedStepNeverShowsTheHintAgain) {
    Save().battleTutorialInfo.isCompletedTutorial_Move = true;
    Start();
    EXPECT_FALSE(finger->ActiveSelf());
    Drag();
    events().onGameCleared.Raise();
    EXPECT_TRUE(DesignEvents().empty());
}

}  // namespace
}  // namespace kro::Battle::testing
