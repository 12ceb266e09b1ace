/*
 * Exercises coroutine sequences stepped by hand, sequences driven by a runner, and the memory pool
 * for their frames. Small coroutine bodies append words to a log, and a test compares the log
 * after a chosen number of steps, so each word shows in which step a body was resumed. The runner
 * takes a sequence to its first wait inside Start and afterwards resumes it from Step once that
 * wait is over. A yielded sequence has to finish before the one that yielded it goes on. Counters
 * bumped by a destructor show when a suspended body is torn down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/SequenceRunner.h"

namespace {

using platform::Sequence;
using platform::SequenceRunner;
namespace Wait = platform::Wait;

constexpr float kFrame = 1.0F / 60.0F;

// Yields steps times and needs one more resume to reach the end, so 2 steps take three resumes.
// name is taken by value because the coroutine frame outlives the call; log is a reference and
// must outlive the sequence.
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
    // Stepping a finished sequence again is allowed: it reports the end and logs nothing more.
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
    // The bound of 100 keeps the test from hanging if the wait never ends.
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
    // The second step ends the child and resumes the parent within the same step, with no frame
    // lost in between.
    runner.Step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"parent-begin", "child0", "child1", "child-end", "parent-end"}));
}

TEST(SequenceRunner, UntilWaitsForItsCondition) {
    bool ready = false;
    int resumed = 0;
    // The closure stays in a named variable: a lambda coroutine reaches its captures through the
    // closure object, which must still exist at each resume.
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
    int ownerA = 0;
    int ownerB = 0;
    // The two ints serve only as distinct addresses to tell the owners apart.
    runner.Start(Counting(log, "a", 5), &ownerA);
    const auto b = runner.Start(Counting(log, "b", 5), &ownerB);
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
        // Started from within Step, the new sequence logs late0 at once but must not be reached
        // again by the step in progress.
        runner.Start(Counting(log, "late", 2));
    };
    runner.Start(starter());
    runner.Step(kFrame);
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
    // The 64 started by the body plus the body's own sequence.
    EXPECT_EQ(runner.RunningCount(), 65);
    // One step finishes all of them: each counting sequence has a single yield, and the starter
    // logs its word and ends.
    runner.Step(kFrame);
    EXPECT_EQ(std::count(log.begin(), log.end(), "starter-resumed"), 1);
    EXPECT_EQ(runner.RunningCount(), 0);
}

// Counts its own end, so a test sees when the frame holding it is destroyed.
struct EndCounter {
    explicit EndCounter(int& ends) : ends(&ends) {}
    // Moving passes on the duty to count: the source is left null, so one end is counted however
    // often the object moves.
    EndCounter(EndCounter&& other) noexcept : ends(std::exchange(other.ends, nullptr)) {}
    EndCounter(const EndCounter&) = delete;
    EndCounter& operator=(const EndCounter&) = delete;
    EndCounter& operator=(EndCounter&&) = delete;
    ~EndCounter() {
        if (ends != nullptr) ++*ends;
    }
    int* ends;
};

// Never ends by itself, so ends rises only when the suspended frame is destroyed and held goes
// with it.
Sequence Holding(int& ends, std::vector<std::string>& log, std::string name) {
    const EndCounter held(ends);
    for (int i = 0;; ++i) {
        log.push_back(name + std::to_string(i));
        co_yield Wait::NextFrame();
    }
}

TEST(SequenceRunner, SequenceStoppedDuringItsResumeEndsWithItsNestedOnesAndNeverResumes) {
    std::vector<std::string> log;
    int ends = 0;
    SequenceRunner runner;
    // Filled in after Start returns; the stopper yields before it reads self, so it sees the
    // assigned id.
    SequenceRunner::Id self = 0;
    auto stopper = [&]() -> Sequence {
        co_yield Wait::NextFrame();
        // Stop does not cut off the running body: it goes on to log its line, and its parent is
        // kept from resuming.
        runner.Stop(self);
        log.push_back("stopped itself");
    };
    auto nestedStopper = [&]() -> Sequence {
        co_yield stopper();
        log.push_back("parent of the stopper resumed");
    };
    auto parent = [&]() -> Sequence {
        const EndCounter held(ends);
        co_yield Holding(ends, log, "child");
        log.push_back("parent resumed");
    };
    const SequenceRunner::Id held = runner.Start(parent());
    self = runner.Start(nestedStopper());
    // Step one resumes the child, then the stopper; step two finds only the child left, which logs
    // child2.
    runner.Step(kFrame);
    runner.Step(kFrame);
    EXPECT_FALSE(runner.IsRunning(self));
    EXPECT_EQ(log, (std::vector<std::string>{"child0", "child1", "stopped itself", "child2"}))
        << "the stopped sequence's parent does not resume after its nested one ends";

    // Stopping the parent from outside ends the child it waits for too, frames and all.
    runner.Stop(held);
    // One for the parent's own counter and one for the child's.
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(runner.RunningCount(), 0);
}

TEST(SequenceRunner, SequenceStoppedByAnEarlierOneInTheSameStepIsNotResumed) {
    std::vector<std::string> log;
    SequenceRunner runner;
    SequenceRunner::Id later = 0;
    auto stopper = [&]() -> Sequence {
        co_yield Wait::NextFrame();
        runner.Stop(later);
    };
    runner.Start(stopper());
    // Started second, so the stopper is resumed first and stops this one before its turn comes.
    later = runner.Start(Counting(log, "later", 5));
    runner.Step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"later0"}));
    EXPECT_EQ(runner.RunningCount(), 0);
}

TEST(SequenceRunner, SecondsWaitOfANestedSequenceCountsFromItsOwnYield) {
    std::vector<std::string> log;
    SequenceRunner runner;
    auto grandchild = [&]() -> Sequence {
        log.push_back("grandchild");
        co_yield Wait::Seconds(0.05F);  // three frames of 1/60 s
        log.push_back("grandchild-end");
    };
    auto child = [&]() -> Sequence {
        co_yield Wait::Seconds(0.05F);
        // Reached in the third frame; the grandchild starts its own 0.05 s there and is done in
        // the sixth, when the child and the parent finish too.
        co_yield grandchild();
        log.push_back("child-end");
    };
    auto parent = [&]() -> Sequence {
        co_yield child();
        log.push_back("parent-end");
    };
    runner.Start(parent());
    int frames = 0;
    while (runner.RunningCount() > 0 && frames < 100) {
        runner.Step(kFrame);
        ++frames;
    }
    EXPECT_EQ(frames, 6) << "three frames for the child's wait, three more for the grandchild's";
    EXPECT_EQ(log, (std::vector<std::string>{"grandchild", "grandchild-end", "child-end", "parent-end"}));
}

TEST(SequenceRunner, EmptyNestedSequenceLetsItsParentGoOnAtOnce) {
    std::vector<std::string> log;
    auto parent = [&]() -> Sequence {
        // A default-constructed sequence has no body, so the wait for it is over at once and Start
        // runs the parent to its end.
        co_yield Sequence();
        log.push_back("after the empty one");
    };
    SequenceRunner runner;
    runner.Start(parent());
    EXPECT_EQ(log, (std::vector<std::string>{"after the empty one"}));
    EXPECT_EQ(runner.RunningCount(), 0);
}

TEST(Sequence, NestedSequenceIsReleasedWhenItsParentYieldsAgainOrEnds) {
    std::vector<std::string> log;
    int ends = 0;
    auto parent = [&]() -> Sequence {
        co_yield Holding(ends, log, "first");
        co_yield Wait::NextFrame();
        co_yield Holding(ends, log, "second");
    };
    Sequence s = parent();
    ASSERT_TRUE(s.MoveNext());
    ASSERT_EQ(s.Current().kind, platform::WaitInstruction::Kind::Nested);
    ASSERT_NE(s.Current().nested, nullptr);
    // The nested body has to be entered once, or there would be no counter in its frame to
    // destroy.
    EXPECT_TRUE(s.Current().nested->MoveNext());
    EXPECT_EQ(ends, 0) << "the parent holds the sequence it waits for";
    ASSERT_TRUE(s.MoveNext());
    EXPECT_EQ(ends, 1) << "yielding again lets the previous nested sequence go";
    ASSERT_TRUE(s.MoveNext());
    EXPECT_TRUE(s.Current().nested->MoveNext());
    // Assigning over s destroys the parent's frame while it is suspended, and the second nested
    // sequence with it.
    s = Sequence();
    EXPECT_EQ(ends, 2);
}

TEST(WaitCondition, HoldsItsCallableInPlaceThroughMoves) {
    int calls = 0;
    int ends = 0;
    bool flag = false;
    {
        // held makes the callable move-only and tracks its lifetime; calls counts the invocations,
        // giving false on the first and true from the second on.
        platform::WaitCondition counting(
            [&calls, held = EndCounter(ends)]() mutable { return ++calls >= 2; });
        EXPECT_FALSE(counting());
        platform::WaitCondition moved(std::move(counting));
        // The bool conversion tells whether a callable is held; calling an empty condition gives
        // true, as the table below checks.
        EXPECT_FALSE(static_cast<bool>(counting));
        EXPECT_TRUE(moved()) << "a mutable callable keeps its state across calls and moves";
        EXPECT_EQ(ends, 0);
        platform::WaitCondition other([&flag] { return flag; });
        // The lambda that other held is dropped and replaced; the call below is the third.
        other = std::move(moved);
        EXPECT_TRUE(other());
        EXPECT_EQ(ends, 0) << "moving the callable does not end it";
    }
    EXPECT_EQ(ends, 1) << "the callable ends once, with the condition holding it";
    EXPECT_EQ(calls, 3);

    static bool (*const kPointer)() = [] { return false; };
    struct Case {
        const char* what;
        platform::WaitCondition condition;
        bool expected;
    };
    Case cases[] = {
        {"an empty condition holds at once", platform::WaitCondition(), true},
        {"a function pointer", platform::WaitCondition(kPointer), false},
        {"a lambda reading a reference", platform::WaitCondition([&flag] { return !flag; }), true}};
    for (Case& c : cases) EXPECT_EQ(c.condition(), c.expected) << c.what;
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
    SequenceFramePool::Release(first, 200);
    void* again = SequenceFramePool::Allocate(230);  // 193 to 256 bytes share a class with 200
    EXPECT_EQ(again, first);
    void* other = SequenceFramePool::Allocate(200);
    EXPECT_NE(other, again) << "a frame in use is never handed out twice";
    // Released with the size it was last asked for; 200 and 230 lead to the same class.
    SequenceFramePool::Release(again, 230);
    SequenceFramePool::Release(other, 200);

    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        Sequence s = Counting(log, "pooled", 1);
        while (s.MoveNext()) {
        }
    }
    EXPECT_EQ(std::count(log.begin(), log.end(), "pooled-end"), 3) << "pooled frames run like any other";
#endif
}

TEST(SequenceFramePool, DryClassHandsOutDistinctFramesAndTakesThemAllBackForReuse) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "sanitizer builds take every frame from the heap";
#else
    using platform::SequenceFramePool;
    constexpr std::size_t kBytes = 1990;  // a class no sequence of this test program uses
    constexpr int kCount = 40;            // more than one batch
    std::vector<std::byte*> first;
    for (int i = 0; i < kCount; ++i) {
        auto* frame = static_cast<std::byte*>(SequenceFramePool::Allocate(kBytes));
        std::fill(frame, frame + kBytes, std::byte{0x5A});  // the whole frame is usable
        first.push_back(frame);
    }
    std::vector<std::byte*> sorted = first;
    // Sorted by address so that neighbours can be compared: each must start at least 1990 bytes
    // after the one before.
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        EXPECT_GE(sorted[i] - sorted[i - 1], static_cast<std::ptrdiff_t>(kBytes)) << "frames never overlap";
    }
    for (std::byte* frame : first) SequenceFramePool::Release(frame, kBytes);
    std::vector<std::byte*> again;
    for (int i = 0; i < kCount; ++i)
        again.push_back(static_cast<std::byte*>(SequenceFramePool::Allocate(kBytes)));
    std::sort(again.begin(), again.end());
    // Both lists are in address order, so they differ if even one released frame was lost and a
    // new one took its place.
    EXPECT_EQ(again, sorted) << "once every frame is back, the same frames serve again";
    for (std::byte* frame : again) SequenceFramePool::Release(frame, kBytes);
#endif
}

}  // namespace
