// Sequence - a routine that runs across frames (a C++20 coroutine).
//
// A sequence body is any function returning Sequence that uses co_yield:
//   co_yield Wait::NextFrame();        resume next frame
//   co_yield Wait::Seconds(0.5F);      resume once 0.5 s of frame time passed
//   co_yield Wait::Until([&]{...});    resume once the condition holds
//   co_yield OtherSequence();          run another sequence to its end first
// MoveNext() runs the body up to its next co_yield and reports whether it is
// still running; Current() is what it yielded. The engine's SequenceRunner
// honours the instruction; the scenes' tween systems step a sequence once per
// frame and ignore it. A Sequence owns its coroutine frame (move-only);
// its frame comes from SequenceFramePool, and stepping it allocates nothing.
// An exception thrown inside the body surfaces from MoveNext().
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/SequenceFramePool.h"

namespace platform {

class Sequence;

struct WaitInstruction {
    enum class Kind { NextFrame, Seconds, Until, Nested };
    Kind kind = Kind::NextFrame;
    float seconds = 0;
    std::function<bool()> condition;
    std::shared_ptr<Sequence> nested;
};

namespace Wait {
[[nodiscard]] inline WaitInstruction NextFrame() { return {}; }
[[nodiscard]] inline WaitInstruction Seconds(float seconds) {
    return {WaitInstruction::Kind::Seconds, seconds, {}, {}};
}
[[nodiscard]] inline WaitInstruction Until(std::function<bool()> condition) {
    return {WaitInstruction::Kind::Until, 0, std::move(condition), {}};
}
}  // namespace Wait

class Sequence {
public:
    struct promise_type {
        WaitInstruction current;
        std::exception_ptr failure;

        // Frames come from a pool, so a warm game starts sequences without touching the heap.
        static void* operator new(std::size_t bytes) { return SequenceFramePool::Allocate(bytes); }
        static void operator delete(void* frame, std::size_t bytes) noexcept {
            SequenceFramePool::Release(frame, bytes);
        }

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(WaitInstruction instruction) {
            current = std::move(instruction);
            return {};
        }
        std::suspend_always yield_value(Sequence&& nested);
        std::suspend_always yield_value(std::nullptr_t) {
            current = WaitInstruction{};
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    // Runs to the next co_yield; false once the body has returned (or for an empty sequence).
    bool MoveNext();
    [[nodiscard]] const WaitInstruction& Current() const;
    [[nodiscard]] bool IsDone() const noexcept { return !handle || handle.done(); }
    [[nodiscard]] bool Valid() const noexcept { return static_cast<bool>(handle); }

    // A sequence that calls step() once per resume and ends when it returns false.
    static Sequence FromSteps(std::function<bool()> step);

private:
    explicit Sequence(Handle h) : handle(h) {}
    Handle handle = nullptr;
};

inline std::suspend_always Sequence::promise_type::yield_value(Sequence&& nested) {
    current = WaitInstruction{WaitInstruction::Kind::Nested, 0, {}, std::make_shared<Sequence>(std::move(nested))};
    return {};
}

}  // namespace platform
