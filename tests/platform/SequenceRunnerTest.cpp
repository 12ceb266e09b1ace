/*
 * Checks sequences stepped by hand, then the runner that steps many of them, and last the pool
 * their frames come from. Starting a sequence runs it at once up to its first wait; each Step then
 * resumes those whose wait is over. The bodies write to a log, so a test can tell both what ran
 * and in which step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SequenceRunner.h"

namespace {

using platform::Sequence;
using platform::SequenceRunner;
namespace Wait = platform::Wait;

constexpr float kFrame = 1.0F / 60.0F;

// Takes one step more than its count: with 2 it logs 0 and 1 at the yields, and the end on the
// third step.
Sequence Counting(std::vector<std::string>& log, std::string name, int steps) {
    for (int i = 0; i < steps; ++i) {
        log.push_back(name + std::to_string(i));
        co_yield Wait::NextFrame();
    }
    log.push_back(name + "-end");
}

Sequence WaitsSeconds(std::vector<std::string>& log, float seconds) {
    log.push_back("before");
    co_yield Wait::Seconds(seconds);
    log.push_back("after");
}

Sequence Parent(std::vector<std::string>& log) {
    log.push_back("parent-begin");
    // Yielding a sequence makes it a nested one, which the runner plays through before resuming
    // here.
    co_yield Counting(log, "child", 2);
    log.push_back("parent-end");
}

TEST(Sequence, MoveNextRunsToEachYieldAndReportsTheEnd) {
    std::vector<std::string> log;
    Sequence s = Counting(log, "s", 2);
    EXPECT_TRUE(log.empty()) << "a sequence does nothing until stepped";
    EXPECT_TRUE(s.MoveNext());
    EXPECT_TRUE(s.MoveNext());
    EXPECT_FALSE(s.MoveNext());
    // Stepping a finished sequence again is allowed: it returns false and logs nothing more.
    EXPECT_FALSE(s.MoveNext());
    EXPECT_EQ(log, (std::vector<std::string>{"s0", "s1", "s-end"}));
}

TEST(Sequence, ExceptionInsideTheBodySurfacesFromMoveNext) {
    auto failing = []() -> Sequence {
        co_yield Wait::NextFrame();
        throw std::runtime_error("broken");
    };
    Sequence s = failing();
    EXPECT_TRUE(s.MoveNext());
    // The exception leaves through the call that resumed the body, not through the one that
    // created the sequence.
    EXPECT_THROW(s.MoveNext(), std::runtime_error);
}

TEST(SequenceRunner, StartRunsToTheFirstWaitAtOnce) {
    std::vector<std::string> log;
    SequenceRunner runner;
    runner.Start(Counting(log, "a", 1));
    EXPECT_EQ(log, (std::vector<std::string>{"a0"}));
    runner.Step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "a-end"}));
    EXPECT_EQ(runner.RunningCount(), 0);
}

TEST(SequenceRunner, SecondsWaitCountsFrameTime) {
    std::vector<std::string> log;
    SequenceRunner runner;
    runner.Start(WaitsSeconds(log, 0.1F));
    int frames = 0;
    // The limit of 100 frames keeps a wait that never ends from hanging the test.
    while (log.size() < 2 && frames < 100) {
        runner.Step(kFrame);
        ++frames;
    }
    // 0.1 s of 1/60 s frames: the sixth frame brings the total to 0.1.
    EXPECT_EQ(frames, 6);
}

TEST(SequenceRunner, NestedSequenceRunsToItsEndBeforeTheParentResumes) {
    std::vector<std::string> log;
    SequenceRunner runner;
    runner.Start(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent-begin", "child0"}));
    runner.Step(kFrame);
    // The child's end and the parent's next piece fall in the same step, so nesting costs no extra
    // frame.
    runner.Step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"parent-begin", "child0", "child1", "child-end", "parent-end"}));
}

TEST(SequenceRunner, UntilWaitsForItsCondition) {
    bool ready = false;
    int resumed = 0;
    // The lambda needs a name: the coroutine reads its captures through the lambda object, which
    // must live as long as the sequence. The same goes for the starters below.
    auto body = [&]() -> Sequence {
        co_yield Wait::Until([&] { return ready; });
        ++resumed;
    };
    SequenceRunner runner;
    runner.Start(body());
    runner.Step(kFrame);
    runner.Step(kFrame);
    EXPECT_EQ(resumed, 0);
    ready = true;
    runner.Step(kFrame);
    EXPECT_EQ(resumed, 1);
}

TEST(SequenceRunner, StopAllEndsOnlyTheOwnersSequences) {
    std::vector<std::string> log;
    SequenceRunner runner;
    // The owners serve as addresses only; their values don't matter.
    int ownerA = 0;
    int ownerB = 0;
    runner.Start(Counting(log, "a", 5), &ownerA);
    const auto b = runner.Start(Counting(log, "b", 5), &ownerB);
    // "a0" was logged by Start already; the rest of that sequence is dropped without running, so
    // no "a-end" appears.
    runner.StopAll(&ownerA);
    runner.Step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0", "b1"}));
    EXPECT_TRUE(runner.IsRunning(b));
}

TEST(SequenceRunner, SequenceStartedDuringAStepFirstResumesInTheNextStep) {
    std::vector<std::string> log;
    SequenceRunner runner;
    auto starter = [&]() -> Sequence {
        co_yield Wait::NextFrame();
        runner.Start(Counting(log, "late", 2));
    };
    runner.Start(starter());
    runner.Step(kFrame);
    // Start runs the new sequence to its first wait even inside a step, but the same step doesn't
    // resume it, or "late1" would be here too.
    EXPECT_EQ(log, (std::vector<std::string>{"late0"}));
    runner.Step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"late0", "late1"}));
}

TEST(SequenceRunner, BodyThatStartsSequencesBeforeItsFirstWaitKeepsRunning) {
    std::vector<std::string> log;
    SequenceRunner runner;
    auto starter = [&]() -> Sequence {
        // Enough starts to make the runner's list grow and move while this body runs.
        for (int i = 0; i < 64; ++i) runner.Start(Counting(log, "n", 1));
        co_yield Wait::NextFrame();
        log.push_back("starter-resumed");
    };
    runner.Start(starter());
    // The 64 started sequences and the starter itself, each at its first wait. One step then
    // finishes them all.
    EXPECT_EQ(runner.RunningCount(), 65);
    runner.Step(kFrame);
    EXPECT_EQ(std::count(log.begin(), log.end(), "starter-resumed"), 1);
    EXPECT_EQ(runner.RunningCount(), 0);
}

}  // namespace

#include "platform/core/SequenceFramePool.h"

namespace {

TEST(SequenceFramePool, HandsAFreedFrameOfTheSameSizeClassOutAgain) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "sanitizer builds take every frame from the heap";
#else
    using platform::SequenceFramePool;
    void* first = SequenceFramePool::Allocate(200);
    // The release passes the size again, and it must fall in the same class as the one allocated;
    // 200 and 230 do.
    SequenceFramePool::Release(first, 200);
    void* again = SequenceFramePool::Allocate(230);  // 193 to 256 bytes share a class with 200
    EXPECT_EQ(again, first);
    // The class has no free frame at this point, as the first one is in use again.
    void* other = SequenceFramePool::Allocate(200);
    EXPECT_NE(other, again) << "a frame in use is never handed out twice";
    SequenceFramePool::Release(again, 230);
    SequenceFramePool::Release(other, 200);

    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        // Each sequence is destroyed before the next is made, so its frame is free to be used
        // again.
        Sequence s = Counting(log, "pooled", 1);
        while (s.MoveNext()) {
        }
    }
    EXPECT_EQ(std::count(log.begin(), log.end(), "pooled-end"), 3) << "pooled frames run like any other";
#endif
}

}  // namespace
