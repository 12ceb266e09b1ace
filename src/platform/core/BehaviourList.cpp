/*
 * Keeps behaviours in registration order, with each one storing its own index through the slot
 * member. Removal only blanks an entry, and CloseUp later shifts the rest down and rewrites their
 * slots. Parked behaviours leave the vector altogether, and Wake puts them back by registration
 * order, adjusting a walk in progress.
 */
#include "platform/core/BehaviourList.h"

#include "platform/core/Behaviour.h"

namespace platform {

void BehaviourList::Add(Behaviour& behaviour) {
    behaviour.*slot = static_cast<int>(entries.size());
    entries.push_back(&behaviour);
}

void BehaviourList::Remove(Behaviour& behaviour) noexcept {
    const int index = behaviour.*slot;
    // A parked behaviour has no entry to blank; it only loses its mark, so a later Wake ignores
    // it.
    if (index == kParked) behaviour.*slot = kAbsent;
    if (index < 0) return;
    entries[static_cast<std::size_t>(index)] = nullptr;
    behaviour.*slot = kAbsent;
    blanked = true;
}

void BehaviourList::Compact() noexcept {
    if (blanked) CloseUp(false);
}

void BehaviourList::CompactAndPark() noexcept {
    CloseUp(true);
}

void BehaviourList::CloseUp(bool park) noexcept {
    std::size_t kept = 0;
    for (Behaviour* behaviour : entries) {
        if (behaviour == nullptr) continue;
        if (park && !behaviour->IsActiveAndEnabled()) {
            behaviour->*slot = kParked;
            continue;
        }
        behaviour->*slot = static_cast<int>(kept);
        // kept never passes the entry being read, so packing in place overwrites nothing still to
        // be visited.
        entries[kept++] = behaviour;
    }
    entries.resize(kept);
    blanked = false;
}

void BehaviourList::Wake(Behaviour& behaviour) {
    if (behaviour.*slot != kParked) return;
    // After the last listed behaviour registered before it (blanked entries hold no order).
    std::size_t place = entries.size();
    // The search runs from the back: with orders 2, 5, 9 listed, waking 7 stops behind 5 and
    // inserts at index 2.
    while (place > 0 && (entries[place - 1] == nullptr ||
                         entries[place - 1]->registrationOrder > behaviour.registrationOrder)) {
        --place;
    }
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(place), &behaviour);
    // Everything from the insertion on has moved up by one, so those slots are rewritten.
    for (std::size_t i = place; i < entries.size(); ++i) {
        if (entries[i] != nullptr) entries[i]->*slot = static_cast<int>(i);
    }
    // If index 2 is being visited, walkNext is 3. An insert at 1 moves the visited entry to 3, so
    // walkNext becomes 4 and Current still finds it.
    if (walking && place < walkNext) ++walkNext;  // behind the walk: not visited this time
}

void BehaviourList::BeginWalk(std::uint64_t orderLimit) noexcept {
    walking = true;
    walkNext = 0;
    walkLimit = orderLimit;
}

Behaviour* BehaviourList::Next() noexcept {
    for (; walkNext < entries.size(); ++walkNext) {
        Behaviour* behaviour = entries[walkNext];
        if (behaviour == nullptr) continue;
        // Orders ascend, so the first one at the limit ends the walk.
        if (behaviour->registrationOrder >= walkLimit) break;
        // Moves on before returning, because Current looks one entry back.
        ++walkNext;
        return behaviour;
    }
    walking = false;
    return nullptr;
}

}  // namespace platform
