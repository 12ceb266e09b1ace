// BehaviourList - one of a scene's lists of behaviours, in registration
// order, that a frame step walks by index.
//
// Each behaviour remembers its place in the list (the slot member the list
// was made with), so taking one out is a constant-time blanking of its entry
// and a list of thousands of pooled objects costs nothing to leave. Blanked
// entries are closed up by Compact, which the scene calls only between
// steps: while a step walks the list, indices stay put, and behaviours
// added during the walk go at the end. Main thread only.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/fwd.h"

namespace platform {

class BehaviourList {
public:
    using Slot = int Behaviour::*;
    static constexpr int kAbsent = -1;

    explicit BehaviourList(Slot slotMember) : slot(slotMember) {}

    void Add(Behaviour& behaviour);
    // Blanks the behaviour's entry; nothing happens when it is not in the list.
    void Remove(Behaviour& behaviour) noexcept;
    void Compact() noexcept;

    [[nodiscard]] std::size_t Size() const noexcept { return entries.size(); }
    // nullptr for a blanked entry.
    [[nodiscard]] Behaviour* operator[](std::size_t index) const noexcept { return entries[index]; }

private:
    Slot slot;
    std::vector<Behaviour*> entries;
    bool blanked = false;
};

}  // namespace platform
