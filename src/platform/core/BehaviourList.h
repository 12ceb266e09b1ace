// BehaviourList - one of a scene's lists of behaviours, in registration
// order, that a frame step walks by index.
//
// Each behaviour remembers its place in the list (the slot member the list
// was made with), so taking one out is a constant-time blanking of its entry
// and a list of thousands of pooled objects costs nothing to leave. Blanked
// entries are closed up by Compact, which the scene calls only between
// steps: while a step walks the list, indices stay put, and behaviours
// added during the walk go at the end.
//
// A stepping list may also park its dormant behaviours (inactive or
// disabled ones, such as pooled copies waiting for their next use) between
// steps, so a walk does not pass over them every frame. Waking a parked
// behaviour puts it back at its place in registration order at once, even
// during a walk: one woken ahead of the walk is visited by it, one woken
// behind it is not, exactly as if it had never left. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/fwd.h"

namespace platform {

class BehaviourList {
public:
    using Slot = int Behaviour::*;
    static constexpr int kAbsent = -1;
    static constexpr int kParked = -2;  // left out while dormant; Wake takes it back in

    explicit BehaviourList(Slot slotMember) : slot(slotMember) {}

    void Add(Behaviour& behaviour);
    // Blanks the behaviour's entry (or forgets it when parked); nothing happens when it is not in the list.
    void Remove(Behaviour& behaviour) noexcept;
    void Compact() noexcept;
    // Compact, and park every behaviour that is not active and enabled.
    void CompactAndPark() noexcept;
    // A parked behaviour back at its place in registration order; nothing happens to any other.
    void Wake(Behaviour& behaviour);

    // A walk over the behaviours registered before orderLimit (see Behaviour::registrationOrder), in
    // order; Next skips blanked entries and gives nullptr at the end. Those woken ahead of the walk are
    // visited by it, those registered during it are not.
    void BeginWalk(std::uint64_t orderLimit) noexcept;
    [[nodiscard]] Behaviour* Next() noexcept;
    // The entry Next gave last, or nullptr once it was removed.
    [[nodiscard]] Behaviour* Current() const noexcept { return entries[walkNext - 1]; }

    [[nodiscard]] std::size_t Size() const noexcept { return entries.size(); }
    // nullptr for a blanked entry.
    [[nodiscard]] Behaviour* operator[](std::size_t index) const noexcept { return entries[index]; }

private:
    void CloseUp(bool park) noexcept;

    Slot slot;
    std::vector<Behaviour*> entries;
    bool blanked = false;
    std::size_t walkNext = 0;  // the entry a walk looks at next; the one it visits is just before
    std::uint64_t walkLimit = 0;
    bool walking = false;
};

}  // namespace platform
