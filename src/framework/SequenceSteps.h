// SequenceSteps<Entry> - the running sequences of a tween system, stepped once
// per frame from the last to the first; a sequence that reports its end is
// dropped in the same pass. Entries added during a pass (a step that starts
// another sequence) are appended after it and first stepped in the next
// pass. What a sequence yields is ignored: one step per pass. Entry is a
// platform::Sequence or an OwnedSequence. Nothing is allocated per pass once
// the lists have reached their largest size.
#pragma once

#include <utility>
#include <vector>

#include "platform/core/Sequence.h"

namespace Tessel {

template <class Owner>
struct OwnedSequence {
    Owner* owner = nullptr;  // who started it; may be empty, never read by the stepping
    platform::Sequence sequence;
};

inline platform::Sequence& SequenceOf(platform::Sequence& entry) noexcept {
    return entry;
}
template <class Owner>
platform::Sequence& SequenceOf(OwnedSequence<Owner>& entry) noexcept {
    return entry.sequence;
}

template <class Entry>
class SequenceSteps {
public:
    void Add(Entry entry) { (stepping ? added : running).push_back(std::move(entry)); }

    void StepAll() {
        PassScope scope(*this);
        for (std::size_t i = running.size(); i-- > 0;) {
            if (!SequenceOf(running[i]).MoveNext())
                running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    [[nodiscard]] const std::vector<Entry>& Running() const noexcept { return running; }
    [[nodiscard]] int Count() const noexcept { return static_cast<int>(running.size() + added.size()); }

private:
    // Ends a pass, also when a sequence throws: the sequences it started join the list.
    struct PassScope {
        explicit PassScope(SequenceSteps& s) noexcept : steps(s) { steps.stepping = true; }
        PassScope(const PassScope&) = delete;
        PassScope& operator=(const PassScope&) = delete;
        ~PassScope() {
            steps.stepping = false;
            for (Entry& entry : steps.added) steps.running.push_back(std::move(entry));
            steps.added.clear();
        }
        SequenceSteps& steps;
    };

    // Kept apart while a pass runs: a step that starts a sequence must not move the one being stepped.
    std::vector<Entry> running;
    std::vector<Entry> added;
    bool stepping = false;
};

}  // namespace Tessel
