/*
 * Checks how the two scenes' tween systems step coroutines. The backpack cases hand sequences over
 * through the activate event and read the order of steps from a journal. The battle cases mostly
 * step the static tween helpers by hand, with the shared frame time set first, and one runs a
 * delay through the master. In both scenes a sequence advances by one step per update.
 */
#include <string>
#include <vector>

#include "FakeEcs.h"
#include "SceneFixtures.h"

namespace {

using Journal = std::vector<std::string>;
using kro::Battle::TweenSystem;

constexpr float kFrame = 1.0F / 64.0F;

// Writes name0, name1, ... one per step, then name.end.
platform::Sequence Steps(Journal& journal, std::string name, int steps) {
    // The name is a by-value parameter because the coroutine keeps running after the call returns;
    // the journal is a reference and must outlive the sequence.
    for (int i = 0; i < steps; ++i) {
        journal.push_back(name + std::to_string(i));
        co_yield nullptr;
    }
    journal.push_back(name + ".end");
}

class BackPackTweenTest : public fakes::EcsTest {
protected:
    BackPackTweenTest() {
        auto system = std::make_unique<kro::BackPack::TweenSystem>();
        tween = system.get();
        master = scene.Build(SystemList<kro::BackPack::AGameSystem>(std::move(system)));
    }
    void Start(platform::Sequence sequence) { master->GetGameEvent().onTweenActivate.Raise(sequence); }

    BackPackScene scene;
    kro::BackPack::TweenSystem* tween = nullptr;
    std::unique_ptr<kro::BackPack::MasterSystem> master;
    Journal journal;
};

TEST_F(BackPackTweenTest, StepsEverySequenceOncePerFrameFromTheLast) {
    Start(Steps(journal, "a", 2));
    Start(Steps(journal, "b", 1));
    Start(Steps(journal, "c", 0));
    EXPECT_TRUE(journal.empty()) << "nothing runs before the tween system's update";
    master->OnUpdate(0.25F);
    EXPECT_EQ(journal, (Journal{"c.end", "b0", "a0"}));
    EXPECT_EQ(tween->tweens.Count(), 2) << "a sequence that ended at its first step is gone";
    EXPECT_EQ(kro::BackPack::TweenSystem::currentFrameTime, 0.25F);
    journal.clear();
    master->OnUpdate(0.25F);
    master->OnUpdate(0.25F);
    // The second update writes "b.end" and "a1", the third "a.end".
    EXPECT_EQ(journal, (Journal{"b.end", "a1", "a.end"}));
    EXPECT_EQ(tween->tweens.Count(), 0);
}

platform::Sequence Starter(Journal& journal, kro::BackPack::GameEvent& events) {
    journal.push_back("starter");
    // Adds the child behind its starter while the update walks from the last entry to the first,
    // so this update doesn't reach it. In the next one the child comes before the starter.
    events.onTweenActivate.Raise(Steps(journal, "child", 1));
    co_yield nullptr;
    journal.push_back("starter.end");
}

TEST_F(BackPackTweenTest, ASequenceStartedDuringTheUpdateFirstStepsNextFrame) {
    Start(Starter(journal, master->GetGameEvent()));
    master->OnUpdate(kFrame);
    EXPECT_EQ(journal, (Journal{"starter"}));
    master->OnUpdate(kFrame);
    EXPECT_EQ(journal, (Journal{"starter", "child0", "starter.end"})) << "the child sits after its starter";
}

class BattleTweenTest : public fakes::EcsTest {
protected:
    BattleTweenTest() {
        master = scene.Build(SystemList<kro::Battle::AGameSystem>(std::make_unique<TweenSystem>()));
    }
    // Steps a sequence at the given frame time until it ends; returns the number of steps.
    static int StepToEnd(platform::Sequence sequence, float frameTime) {
        // The frame time is static, so it is set here for each run instead of relying on what an
        // earlier test left.
        TweenSystem::timeInFrame = frameTime;
        // Starts at 1 because the last MoveNext, which returns false, also runs a piece of the
        // body.
        int steps = 1;
        while (sequence.MoveNext()) ++steps;
        return steps;
    }

    BattleScene scene;
    std::unique_ptr<kro::Battle::MasterSystem> master;
};

TEST_F(BattleTweenTest, TweenCallsFromZeroToExactlyOne) {
    std::vector<float> values;
    const int steps = StepToEnd(TweenSystem::Tween(1, [&](float t) { values.push_back(t); }), kFrame);
    EXPECT_EQ(steps, 65) << "64 frames until the counter reaches 1, plus the last";
    ASSERT_EQ(values.size(), 65U);
    EXPECT_EQ(values.front(), 0);
    EXPECT_EQ(values[1], kFrame);
    // Exact comparison works because 1/64 and its multiples up to 1 have no rounding error in a
    // float.
    EXPECT_EQ(values[63], 63 * kFrame);
    EXPECT_EQ(values.back(), 1);
}

TEST_F(BattleTweenTest, WaitTimeAndDelayCountTheFrameTime) {
    struct Case {
        float wait;
        int steps;
    };
    // 0.05 s is 3.2 frames of 1/64 s, so the wait yields four times and ends in the fifth step.
    // Zero and negative waits end in the first step without yielding.
    for (const Case c : {Case{0, 1}, Case{-1, 1}, Case{kFrame, 2}, Case{0.05F, 5}}) {
        EXPECT_EQ(StepToEnd(TweenSystem::WaitTime(c.wait), kFrame), c.steps) << c.wait;
        int called = 0;
        EXPECT_EQ(StepToEnd(TweenSystem::Delay(c.wait, [&] { ++called; }), kFrame), c.steps) << c.wait;
        EXPECT_EQ(called, 1);
    }
    // An empty callback is accepted and the sequence still ends.
    EXPECT_EQ(StepToEnd(TweenSystem::Delay(0, nullptr), kFrame), 1);
}

TEST_F(BattleTweenTest, RunsHandedOverSequencesWithTheFrameTime) {
    int called = 0;
    master->GetGameEvent().onTweenActivate.Raise(nullptr, TweenSystem::Delay(0.5F, [&] { ++called; }));
    // Two frames bring the count to 0.5 s, but the callback runs in the step after that.
    for (int frame = 0; frame < 2; ++frame) master->OnUpdate(0.25F);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(TweenSystem::timeInFrame, 0.25F);
    master->OnUpdate(0.25F);
    EXPECT_EQ(called, 1);
}

}  // namespace
