/*
 * Steps a coroutine from one yield to the next and destroys its frame when the owning Sequence is
 * replaced or dies.
 */
#include "platform/core/Sequence.h"

namespace platform {

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, nullptr);
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle) handle.destroy();
}

bool Sequence::MoveNext() {
    if (IsDone()) return false;
    handle.resume();
    // An escaped exception also finishes the body, so it is thrown once and later calls return
    // false.
    if (handle.promise().failure) {
        std::rethrow_exception(std::exchange(handle.promise().failure, nullptr));
    }
    return !handle.done();
}

const WaitInstruction& Sequence::Current() const {
    static const WaitInstruction kNone{};
    return handle ? handle.promise().current : kNone;
}

Sequence Sequence::FromSteps(std::function<bool()> step) {
    while (step()) co_yield Wait::NextFrame();
}

}  // namespace platform
