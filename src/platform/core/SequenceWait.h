// What a sequence yields: a WaitInstruction, made by the Wait:: functions
// (see Sequence.h for how a body uses them).
//
// WaitCondition is the test of a Wait::Until: any callable returning bool
// (a lambda, a function pointer), held inside the object itself. Sequences
// that wait on a condition are started over and over, so the callable never
// goes to the heap: its captures must fit kCapacity bytes (a few pointers or
// references; a larger one does not compile). Move-only, like the sequence
// that yields it. An empty condition holds at once.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace platform {

class WaitCondition {
public:
    static constexpr std::size_t kCapacity = 4 * sizeof(void*);

    WaitCondition() noexcept = default;

    // Not explicit: Wait::Until takes lambdas as they are. The constraint keeps copies and moves of a
    // WaitCondition away from this constructor, which the forwarding-reference check cannot see.
    // NOLINTBEGIN(google-explicit-constructor,bugprone-forwarding-reference-overload)
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, WaitCondition> &&
             std::is_invocable_r_v<bool, std::remove_cvref_t<F>&>) WaitCondition(F&& callable) {
        using Stored = std::remove_cvref_t<F>;
        static_assert(sizeof(Stored) <= kCapacity,
                      "a wait condition captures a few references or pointers at most");
        static_assert(alignof(Stored) <= alignof(std::max_align_t),
                      "a wait condition needs ordinary alignment");
        static_assert(std::is_nothrow_move_constructible_v<Stored>,
                      "a wait condition must move without throwing");
        new (storage) Stored(std::forward<F>(callable));
        ops = &kOps<Stored>;
    }
    // NOLINTEND(google-explicit-constructor,bugprone-forwarding-reference-overload)

    WaitCondition(WaitCondition&& other) noexcept { TakeFrom(other); }
    WaitCondition& operator=(WaitCondition&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    WaitCondition(const WaitCondition&) = delete;
    WaitCondition& operator=(const WaitCondition&) = delete;
    ~WaitCondition() { Reset(); }

    [[nodiscard]] explicit operator bool() const noexcept { return ops != nullptr; }
    [[nodiscard]] bool operator()() const { return ops == nullptr || ops->invoke(storage); }

private:
    struct Ops {
        bool (*invoke)(void* self);
        void (*moveTo)(void* from, void* to) noexcept;
        void (*destroy)(void* self) noexcept;
    };
    template <class Stored>
    static constexpr Ops kOps{
        [](void* self) -> bool { return static_cast<bool>((*static_cast<Stored*>(self))()); },
        [](void* from, void* to) noexcept { new (to) Stored(std::move(*static_cast<Stored*>(from))); },
        [](void* self) noexcept { static_cast<Stored*>(self)->~Stored(); }};

    void TakeFrom(WaitCondition& other) noexcept {
        if (other.ops == nullptr) return;
        other.ops->moveTo(other.storage, storage);
        ops = std::exchange(other.ops, nullptr);
        ops->destroy(other.storage);
    }
    void Reset() noexcept {
        // The analyser loses `ops` through the type-erased move in TakeFrom; it is always set or null.
        // NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult)
        if (ops != nullptr) std::exchange(ops, nullptr)->destroy(storage);
    }

    alignas(
        std::max_align_t) mutable std::byte storage[kCapacity]{};  // a mutable lambda may change its captures
    const Ops* ops = nullptr;
};

class Sequence;

struct WaitInstruction {
    enum class Kind { NextFrame, Seconds, Until, Nested };
    Kind kind = Kind::NextFrame;
    float seconds = 0;
    WaitCondition condition;
    Sequence* nested = nullptr;  // the sequence to run first; owned by the sequence that yielded it
};

namespace Wait {
[[nodiscard]] inline WaitInstruction NextFrame() {
    return {};
}
[[nodiscard]] inline WaitInstruction Seconds(float seconds) {
    return {WaitInstruction::Kind::Seconds, seconds, {}, nullptr};
}
[[nodiscard]] inline WaitInstruction Until(WaitCondition condition) {
    return {WaitInstruction::Kind::Until, 0, std::move(condition), nullptr};
}
}  // namespace Wait

}  // namespace platform
