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
// frame and ignore it. A Sequence owns its coroutine frame (move-only); a
// nested sequence is owned by the frame that yielded it, until that frame
// yields again or ends. Frames come from SequenceFramePool, and starting,
// nesting and stepping sequences allocate nothing once the pool is warm.
// An exception thrown inside the body surfaces from MoveNext().
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "platform/core/SequenceFramePool.h"
#include "platform/core/SequenceWait.h"

namespace platform {

struct SequencePromise;

class Sequence {
public:
    using promise_type = SequencePromise;
    using Handle = std::coroutine_handle<SequencePromise>;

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
    friend struct SequencePromise;
    explicit Sequence(Handle h) : handle(h) {}
    Handle handle = nullptr;
};

struct SequencePromise {
    WaitInstruction current;
    Sequence nested;  // the sequence yielded last, while it is the current wait
    std::exception_ptr failure;

    // Frames come from a pool, so a warm game starts sequences without touching the heap.
    static void* operator new(std::size_t bytes) { return SequenceFramePool::Allocate(bytes); }
    static void operator delete(void* frame, std::size_t bytes) noexcept {
        SequenceFramePool::Release(frame, bytes);
    }

    Sequence get_return_object() { return Sequence(Sequence::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(WaitInstruction instruction) {
        current = std::move(instruction);
        nested = Sequence();
        return {};
    }
    std::suspend_always yield_value(Sequence&& sequence) {
        nested = std::move(sequence);
        current = WaitInstruction{WaitInstruction::Kind::Nested, 0, {}, &nested};
        return {};
    }
    std::suspend_always yield_value(std::nullptr_t) { return yield_value(WaitInstruction{}); }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { failure = std::current_exception(); }
};

}  // namespace platform
