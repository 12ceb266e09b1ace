/*
 * Steps an Engine with hand-picked frame times and checks what ran, in what order, and which scene
 * is current afterwards. A service and a behaviour append a word to a shared trace from their
 * callbacks, and the fixture points that trace at its own vector before the test body runs. The
 * clock and the scene loader are static state, so the fixture puts them back to a known state for
 * each test. The last two tests leave the engine aside and check scripted touches and seeded
 * random draws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/TouchInput.h"

namespace {

using platform::Engine;
using platform::FrameClock;
using platform::Scene;
using platform::SceneLoader;
using platform::SceneObject;

// Set by SetUp and dereferenced without a check by the callbacks below, so the traced classes may
// run only inside an EngineTest body.
std::vector<std::string>* gTrace = nullptr;

class TraceService : public platform::SceneService {
public:
    using SceneService::SceneService;
    void OnInput() override { gTrace->push_back("input"); }
    void OnFixedStep(float) override { gTrace->push_back("fixed"); }
    void OnFrame(float) override { gTrace->push_back("service-frame"); }
    void OnLateFrame(float) override { gTrace->push_back("service-late"); }
    void OnDraw() override { gTrace->push_back("draw"); }
};

class TraceBehaviour : public platform::ClonedComponent<TraceBehaviour, platform::Behaviour> {
protected:
    void OnStart() override {
        gTrace->push_back("start");
        // The body logs nothing before its first yield, so the word sequence cannot appear in the
        // frame of the start.
        StartSequence(Body());
    }
    void OnFrame(float) override { gTrace->push_back("frame"); }
    void OnLateFrame(float) override { gTrace->push_back("late"); }

private:
    platform::Sequence Body() {
        while (true) {
            co_yield platform::Wait::NextFrame();
            gTrace->push_back("sequence");
        }
    }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        gTrace = &trace;
        FrameClock::Reset();
        SceneLoader::Clear();
    }
    void TearDown() override {
        // Drops the registered scene builders, whose lambdas may hold references to locals of the
        // test body that has just ended.
        SceneLoader::Clear();
        gTrace = nullptr;
    }
    std::vector<std::string> trace;
};

TEST_F(EngineTest, StepRunsTheFrameInItsFixedOrder) {
    Engine engine;
    engine.Current().Service<TraceService>();
    engine.Current().CreateObject("traced").AddComponent<TraceBehaviour>();
    // 0.02 s of frame time: exactly one fixed physics step this frame.
    engine.Step(0.02F);
    // 0.001 s is too short to complete another fixed step, so fixed is missing from the second
    // frame. The sequence resumes after the frame callbacks and before the late ones.
    engine.Step(0.001F);
    EXPECT_EQ(trace, (std::vector<std::string>{"input", "fixed", "start", "frame", "service-frame", "late",
                                               "service-late", "draw", "input", "frame", "service-frame",
                                               "sequence", "late", "service-late", "draw"}));
}

TEST_F(EngineTest, HeadlessFramesGiveFiveFixedStepsEverySixFrames) {
    Engine engine;
    engine.Current().Service<TraceService>();
    // Six frames of 1/60 s make 0.1 s, which holds five fixed steps of 0.02 s.
    for (int i = 0; i < 6; ++i) engine.Step(FrameClock::kHeadlessDeltaTime);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "fixed"), 5);
    EXPECT_EQ(FrameClock::FrameCount(), 6);
}

TEST_F(EngineTest, PausedFramesOnlyDrawAndGameTimeStands) {
    Engine engine;
    engine.Current().Service<TraceService>();
    engine.Current().CreateObject("traced").AddComponent<TraceBehaviour>();
    engine.Step(0.02F);
    const double before = FrameClock::Time();
    trace.clear();
    FrameClock::SetPaused(true);
    // Asked for while paused, the load is held back, so the name checked below is still that of
    // the initial scene.
    SceneLoader::Load("Elsewhere");
    for (int i = 0; i < 5; ++i) engine.Step(0.05F);
    EXPECT_EQ(trace, std::vector<std::string>(5, "draw"));
    EXPECT_EQ(FrameClock::Time(), before);
    EXPECT_EQ(FrameClock::DeltaTime(), 0.0F);
    EXPECT_EQ(engine.Current().Name(), "Untitled") << "a load asked for before the pause waits for the game";

    FrameClock::SetPaused(false);
    trace.clear();
    // The five paused frames add up to 0.25 s, which would give twelve more fixed steps if it were
    // carried over.
    engine.Step(0.02F);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "fixed"), 1)
        << "the paused frames' time is not made up afterwards";
}

TEST_F(EngineTest, DoubleSpeedRunsTwiceTheFixedStepsOfTheSameLength) {
    struct StepLengths : platform::SceneService {
        using SceneService::SceneService;
        void OnFixedStep(float dt) override { lengths.push_back(dt); }
        std::vector<float> lengths;
    };
    Engine engine;
    auto& steps = engine.Current().Service<StepLengths>();
    // At speed 2 the six frames cover 0.2 s of game time: ten steps of the unchanged 0.02 s, not
    // five longer ones.
    FrameClock::SetGameSpeed(2.0F);
    for (int i = 0; i < 6; ++i) engine.Step(FrameClock::kHeadlessDeltaTime);
    EXPECT_EQ(steps.lengths, std::vector<float>(10, FrameClock::kFixedDeltaTime));
    EXPECT_NEAR(FrameClock::Time(), 0.2, 1e-5);
    // The speed is static state, so it goes back to normal for whatever runs next.
    FrameClock::SetGameSpeed(1.0F);
}

TEST_F(EngineTest, SceneLoadTakesEffectAtTheEndOfTheFrameAndKeptObjectsSurvive) {
    int builds = 0;
    SceneLoader::Register("First", [&](Scene& scene) {
        ++builds;
        scene.CreateObject("first-object");
    });
    SceneLoader::Register("Second", [&](Scene& scene) {
        ++builds;
        scene.CreateObject("second-object");
    });
    Engine engine;
    int hookRuns = 0;
    engine.AddAfterFirstLoadHook([&] { ++hookRuns; });
    // LoadNow switches at once, unlike Load, which waits for the end of the next Step.
    ASSERT_TRUE(engine.LoadNow("First"));
    EXPECT_EQ(hookRuns, 1);
    SceneObject& kept = engine.Current().CreateObject("kept");
    engine.KeepAcrossScenes(kept);

    SceneLoader::Load("Second");
    EXPECT_EQ(engine.Current().Name(), "First") << "the frame that asks finishes in the old scene";
    engine.Step(FrameClock::kHeadlessDeltaTime);
    EXPECT_EQ(engine.Current().Name(), "Second");
    EXPECT_EQ(engine.Current().Find("first-object"), nullptr);
    EXPECT_NE(engine.Current().Find("second-object"), nullptr);
    // The same address comes back from the persistent scene: the object was moved, not cloned.
    EXPECT_EQ(engine.Persistent().Find("kept"), &kept);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(hookRuns, 1) << "the after-first-load hooks run once per process";
}

TEST_F(EngineTest, UnknownSceneIsReportedAndTheCurrentSceneStays) {
    platform::LogCapture log;
    Engine engine;
    EXPECT_FALSE(engine.LoadNow("Nowhere"));
    SceneLoader::Load("Nowhere");
    engine.Step(FrameClock::kHeadlessDeltaTime);
    EXPECT_EQ(engine.Current().Name(), "Untitled");
    // One error for the immediate load and one for the deferred request.
    EXPECT_EQ(log.ErrorCount(), 2);
}

TEST(ScriptedTouchSource, EachActionTakesOneFrameAndHeldFingersAreStationary) {
    platform::ScriptedTouchSource source;
    platform::TouchInput::SetSource(&source);
    source.Down({10, 20});
    source.Hold(1);
    source.MoveTo({15, 20});
    source.Up();
    std::vector<platform::TouchPhase> phases;
    // Four actions take four samples; the two further samples find no touch and so add no phase.
    for (int i = 0; i < 6; ++i) {
        platform::TouchInput::Sample();
        if (platform::TouchInput::TouchCount() > 0) phases.push_back(platform::TouchInput::GetTouch(0).phase);
    }
    // The source is a local, so it is detached before it goes out of scope.
    platform::TouchInput::SetSource(nullptr);
    using P = platform::TouchPhase;
    EXPECT_EQ(phases, (std::vector<P>{P::Began, P::Stationary, P::Moved, P::Ended}));
}

TEST(Random, SameSeedGivesTheSameDrawsAndRangesKeepTheirEnds) {
    platform::Random::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(platform::Random::Range(0, 3));
    platform::Random::Seed(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(platform::Random::Range(0, 3), first[static_cast<size_t>(i)]);
    EXPECT_EQ(std::count(first.begin(), first.end(), 3), 0) << "the upper end of an int range is excluded";
    EXPECT_EQ(platform::Random::Range(5, 5), 5);
    for (int i = 0; i < 200; ++i) {
        const float f = platform::Random::Range(-1.0F, 1.0F);
        EXPECT_GE(f, -1.0F);
        EXPECT_LE(f, 1.0F);
    }
}

}  // namespace
