/*
 * Checks the results screen at the end of a run: which panels appear, in which order and when, and
 * how the earned gems fly into the total before the restart is handed over. The fixture wires a
 * ClearCanvas with its panels, counter and button. A test calls EndRun first, which runs Setup and
 * then credits the save. After that it either starts the reveal sequence or presses restart, and
 * steps the engine in small slices to see what changes on which frame.
 */
#include <algorithm>

#include "ScreensFixture.h"
#include "battle/screens/BackPackInfoUI.h"
#include "battle/screens/GetItemUI.h"
#include "battle/screens/MapUI.h"
#include "battle/ui/AResultCanvas.h"
#include "data/currency/CurrencyContent.h"
#include "framework/battle/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRawImage.h"

namespace kro::Battle::testing {
namespace {

class ResultCanvasTest : public ScreensFixture {
protected:
    ResultCanvasTest() {
        Build<TweenSystem>();
        platform::UiRect& root = Rect("ClearCanvas");
        canvas = &root.Object().AddComponent<ClearCanvas>();
        canvas->victoryAnimationWaitTime = 1.0F;
        canvas->buttonsActivateWaitTime = 0.5F;
        canvas->resultRoot = &Rect("Result", &root.Object());
        canvas->buttonsRoot = &Rect("Buttons", &root.Object());
        canvas->reStartButton =
            &Rect("Restart", &canvas->buttonsRoot->Object()).Object().AddComponent<platform::Button>();
        canvas->gemUI = &Counter("GemTotal");
        canvas->getItemUI = &Panel<GetItemUI>("GetItem");
        canvas->getItemUI->getGemRoot = &Rect("GemRoot", &canvas->getItemUI->Object());
        canvas->getItemUI->gemEarnImage = &Rect("GemIcon", &canvas->getItemUI->getGemRoot->Object())
                                               .Object()
                                               .AddComponent<platform::UiImage>();
        canvas->getItemUI->gemEarnText =
            &canvas->getItemUI->getGemRoot->Object().AddComponent<platform::TextLabel>();
        // The gem panel and the canvas share one counter, so the flying gems change the same text
        // the tests read through canvas->gemUI.
        canvas->getItemUI->gemUI = canvas->gemUI;
        map = &Panel<MapUI>("Map");
        canvas->backPackInfoUI = &Panel<BackPackInfoUI>("BackPack");
        canvas->backPackInfoUI->backPackInfoImage =
            &canvas->backPackInfoUI->Object().AddComponent<platform::UiRawImage>();
        // This is the order of the reveal. The map sits between the other two, so a pause spent on
        // a hidden panel would show as a longer gap.
        canvas->contentRoots = {canvas->getItemUI, map, canvas->backPackInfoUI};
        canvas->OnRestartButtonPushed = [this] { ++restarts; };
    }

    kro::Common::CurrencyContent& Counter(const std::string& name) {
        platform::UiRect& rect = Rect(name);
        auto& counter = rect.Object().AddComponent<kro::Common::CurrencyContent>();
        counter.root = &rect;
        counter.iconImage = &Rect("Icon", &rect.Object()).Object().AddComponent<platform::UiImage>();
        counter.amountText = &rect.Object().AddComponent<platform::TextLabel>();
        return counter;
    }
    // Creates a panel whose background starts hidden. The reveal switches bg on, while the active
    // state of the panel's own object tells whether it takes part at all, so the tests check the
    // two separately.
    template <class T>
    T& Panel(const std::string& name) {
        platform::UiRect& rect = Rect(name);
        auto& panel = rect.Object().AddComponent<T>();
        panel.bg = &Rect("BG", &rect.Object());
        panel.bg->Object().SetActive(false);
        return panel;
    }
    // What the battle flow does at the run's end: Setup, then the battle's gems reach the save.
    void EndRun(int savedGems, int battleGems) {
        Save().gem = savedGems;
        stat.currencies.Add(&gemType, Currency(battleGems));
        // Setup must run before the save is credited. With 10 saved and 3 earned the counter then
        // starts at 10; the other way round it would start at 13.
        canvas->Setup(items());
        Save().gem += battleGems;
    }
    // Steps the engine with a chosen time slice, so each test can pick one that suits the waits it
    // measures.
    void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(dt);
    }

    ClearCanvas* canvas = nullptr;
    MapUI* map = nullptr;
    int restarts = 0;
};

TEST_F(ResultCanvasTest, RevealsActivePanelsOneByOneThenTheButtons) {
    EndRun(10, 3);
    EXPECT_EQ(canvas->gemUI->amountText->text, "10");
    EXPECT_FALSE(map->Object().ActiveSelf());  // the player did not die
    EXPECT_FALSE(canvas->buttonsRoot->Object().ActiveSelf());
    canvas->StartSequence(canvas->CanvasActivateAnimationIE(items()));

    // An eighth of a second is exact in binary, so the frame times add up without rounding. The
    // 0.25 s pause is 2 frames and the 0.5 s wait is 4.
    constexpr float kStep = 0.125F;
    int gemShown = -1;
    int backpackShown = -1;
    int buttonsShown = -1;
    // Each variable keeps the first frame on which its part is visible; -1 means it has not
    // appeared. The 40 frames cover 5 s, well past the whole sequence.
    for (int frame = 1; frame <= 40; ++frame) {
        Step(kStep);
        if (gemShown < 0 && canvas->getItemUI->bg->Object().ActiveSelf()) gemShown = frame;
        if (backpackShown < 0 && canvas->backPackInfoUI->bg->Object().ActiveSelf()) backpackShown = frame;
        if (buttonsShown < 0 && canvas->buttonsRoot->Object().ActiveSelf()) buttonsShown = frame;
    }
    // 1 s, then 0.25 s per active panel (the hidden map costs nothing), then 0.5 s to the buttons.
    EXPECT_NEAR(gemShown * kStep, 1.25F, kStep + 1e-4F);
    // Two frames are one panel's pause. A pause for the hidden map would make this 4.
    EXPECT_EQ(backpackShown - gemShown, 2);
    EXPECT_EQ(buttonsShown - backpackShown, 4);
    EXPECT_FALSE(map->bg->Object().ActiveSelf());
    EXPECT_EQ(canvas->getItemUI->gemEarnText->text, "3");
}

TEST_F(ResultCanvasTest, ARunWithoutGemsHidesTheGemPanel) {
    EndRun(4, 0);
    EXPECT_FALSE(canvas->getItemUI->Object().ActiveSelf());
    EXPECT_TRUE(canvas->backPackInfoUI->Object().ActiveSelf());
}

struct GemCase {
    int before;  // the lasting total before the run's gems
    int earned;
    int icons;
    std::vector<std::string> counts;  // the counter's texts as icons land
};

TEST_F(ResultCanvasTest, RestartFliesTheGemsIntoTheCounterThenHandsOverOnce) {
    // Up to 10 gems fly as one icon each, and 25 gems share 10 icons. Each of those is worth 2.5,
    // and the counter shows the sum rounded down: 10 + 2.5 shows 12, then 15, then 17.5 shows 17,
    // up to 35.
    const GemCase cases[] = {
        {10, 3, 3, {"11", "12", "13"}},
        {0, 3, 3, {"1", "2", "3"}},
        {10, 25, 10, {"12", "15", "17", "20", "22", "25", "27", "30", "32", "35"}},
        {0, 7, 7, {"1", "2", "3", "4", "5", "6", "7"}},
    };
    for (const GemCase& gemCase : cases) {
        // The cases share one canvas, so the battle's currencies, the restart count and the
        // button's handlers are cleared first. The handlers must go before EndRun, whose Setup
        // attaches a new one.
        stat.currencies = {};
        restarts = 0;
        canvas->reStartButton->onClick.RemoveAllListeners();
        EndRun(gemCase.before, gemCase.earned);
        platform::SceneObject& iconParent = canvas->getItemUI->getGemRoot->Object();
        // Icons from earlier cases are still children of the gem root, so the new ones are counted
        // as a difference.
        const std::size_t childrenBefore = iconParent.Children().size();
        canvas->reStartButton->onClick.Invoke();
        canvas->reStartButton->onClick.Invoke();  // a second press finds no handler

        std::vector<std::string> counts;
        // Stops at the handover, or after 400 steps (4 s), so a restart that never comes fails the
        // test and does not hang it.
        for (int frame = 0; frame < 400 && restarts == 0; ++frame) {
            Step(0.01F);
            const std::string& text = canvas->gemUI->amountText->text;
            // Skips the starting total and repeated texts, so counts holds one entry per visible
            // change.
            if (text != std::to_string(gemCase.before) && (counts.empty() || counts.back() != text)) {
                counts.push_back(text);
            }
        }
        EXPECT_EQ(counts, gemCase.counts) << gemCase.earned;
        EXPECT_EQ(iconParent.Children().size() - childrenBefore, static_cast<std::size_t>(gemCase.icons));
        // Runs one more second to catch a late second handover from the double press.
        Step(0.01F, 100);
        EXPECT_EQ(restarts, 1) << gemCase.earned;
    }
}

// With nothing earned, the restart must come almost at once, add no icons under the gem root and
// leave the counter at its old total.
TEST_F(ResultCanvasTest, RestartWithoutNewGemsSkipsTheFlightAndItsWait) {
    EndRun(10, 0);
    const std::size_t children = canvas->getItemUI->getGemRoot->Object().Children().size();
    canvas->reStartButton->onClick.Invoke();
    Step(0.01F, 5);  // far less than the flight's 0.5 s closing wait
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(canvas->getItemUI->getGemRoot->Object().Children().size(), children);
    EXPECT_EQ(canvas->gemUI->amountText->text, "10");
}

}  // namespace
}  // namespace kro::Battle::testing
