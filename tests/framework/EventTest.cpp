/*
 * Fixes the delivery rules of Event: append order, arguments passed through, and what happens when
 * listeners change the list while a raise is running. Most tests let each listener write to a list
 * of calls and compare that list after the raise. Listeners capture the event and the list by
 * reference, so both must outlive every raise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Event.h"
#include "platform/core/Sequence.h"

namespace {

using Tessel::Event;

TEST(Event, CallsListenersInAppendOrderWithTheRaisersArguments) {
    Event<int, const std::string&> event;
    std::vector<std::string> calls;
    event.Append([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    event.Append([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    event.Raise(7, std::string("x"));
    EXPECT_EQ(calls, (std::vector<std::string>{"a7x", "b7x"}));

    // With no listeners a raise simply does nothing.
    Event<> silent;
    EXPECT_NO_THROW(silent.Raise());
}

TEST(Event, ListenerAppendedDuringARaiseWaitsForTheNextRaise) {
    Event<> event;
    std::vector<std::string> calls;
    event.Append([&] {
        calls.push_back("first");
        // Several appends may move a vector's storage; the running listener must stay intact.
        for (int i = 0; i < 64; ++i) event.Append([&] { calls.push_back("late"); });
        calls.push_back("first-after-append");
    });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first-after-append"}));
    calls.clear();
    event.Raise();
    // The first raise added 64 listeners and this one adds 64 more, yet only the first batch is
    // called: 2 entries from the first listener plus 64.
    EXPECT_EQ(calls.size(), 2U + 64U);
    EXPECT_EQ(calls[2], "late");
}

TEST(Event, RemovedListenerIsNotCalledFromThenOn) {
    Event<> event;
    std::vector<std::string> calls;
    // Declared before the first listener, which captures it by reference and needs the id that is
    // only known after the second append.
    Tessel::ListenerId second = 0;
    const Tessel::ListenerId first = event.Append([&] {
        calls.push_back("first");
        event.Remove(second);
    });
    second = event.Append([&] { calls.push_back("second"); });
    event.Append([&] { calls.push_back("third"); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    // The first listener has already removed it during the raise, so a repeated removal reports
    // false.
    EXPECT_FALSE(event.Remove(second));
    EXPECT_TRUE(event.Remove(first));
    EXPECT_EQ(event.ListenerCount(), 1);
}

TEST(Event, AssignedListenerReplacesEveryEarlierOne) {
    Event<> event;
    std::vector<std::string> calls;
    event.Append([&] { calls.push_back("old"); });
    event.Append([&] { calls.push_back("old too"); });
    event.Assign([&] { calls.push_back("assigned"); });
    event.Append([&] { calls.push_back("later"); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"assigned", "later"}));
    EXPECT_EQ(event.ListenerCount(), 2);
}

// Assign empties the list under the running raise, so "second" is dropped at once, while the new
// listener is held back like an appended one.
TEST(Event, AssignDuringARaiseStopsTheRestAndWaitsForTheNextRaise) {
    Event<> event;
    std::vector<std::string> calls;
    event.Append([&] {
        calls.push_back("first");
        event.Assign([&] { calls.push_back("assigned"); });
    });
    event.Append([&] { calls.push_back("second"); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"assigned"}));
    EXPECT_EQ(event.ListenerCount(), 1);
}

TEST(Event, NestedRaiseIsDeliveredBeforeTheOuterOneContinues) {
    Event<int> event;
    std::vector<int> calls;
    event.Append([&](int depth) {
        calls.push_back(depth);
        // The check on depth stops the recursion after one level.
        if (depth == 0) event.Raise(1);
    });
    event.Append([&](int depth) { calls.push_back(10 + depth); });
    event.Raise(0);
    // Depth 0 raises depth 1, which runs both listeners (1, 11) before the outer raise reaches its
    // second listener with 10.
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 11, 10}));
}

TEST(Event, ATemporaryReachesListenersThatTakeAReference) {
    Event<platform::Sequence&> event;
    platform::Sequence taken;
    event.Append([&](platform::Sequence& s) { taken = std::move(s); });
    // The argument is a temporary, yet the listener takes a plain reference and may move from it.
    // Raise therefore has to hand over the object itself, not a const view of it.
    event.Raise(platform::Sequence::FromSteps([] { return false; }));
    EXPECT_TRUE(taken.Valid());
}

}  // namespace
