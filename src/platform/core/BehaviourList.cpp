#include "platform/core/BehaviourList.h"

#include "platform/core/Behaviour.h"

namespace platform {

void BehaviourList::Add(Behaviour& behaviour) {
    behaviour.*slot = static_cast<int>(entries.size());
    entries.push_back(&behaviour);
}

void BehaviourList::Remove(Behaviour& behaviour) noexcept {
    const int index = behaviour.*slot;
    if (index == kAbsent) return;
    entries[static_cast<std::size_t>(index)] = nullptr;
    behaviour.*slot = kAbsent;
    blanked = true;
}

void BehaviourList::Compact() noexcept {
    if (!blanked) return;
    std::size_t kept = 0;
    for (Behaviour* behaviour : entries) {
        if (behaviour == nullptr) continue;
        behaviour->*slot = static_cast<int>(kept);
        entries[kept++] = behaviour;
    }
    entries.resize(kept);
    blanked = false;
}

}  // namespace platform
