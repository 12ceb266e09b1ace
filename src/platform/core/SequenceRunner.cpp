#include "platform/core/SequenceRunner.h"

#include <algorithm>

namespace platform {
namespace {

// The sequence that runs now: the outermost one, or the nested one it waits for (all the way down).
Sequence& Innermost(Sequence& outermost) {
    Sequence* top = &outermost;
    for (;;) {
        const WaitInstruction& wait = top->Current();
        if (wait.kind != WaitInstruction::Kind::Nested || wait.nested == nullptr || wait.nested->IsDone()) {
            return *top;
        }
        top = wait.nested;
    }
}

}  // namespace

SequenceRunner::Id SequenceRunner::Start(Sequence sequence, const void* owner) {
    const Id id = nextId++;
    Entry entry;
    entry.id = id;
    entry.owner = owner;
    entry.bornThisFrame = inFrame;
    entry.sequence = std::move(sequence);
    // The body runs at once up to its first wait, like any start routine. It runs on
    // a local entry: a body that starts further sequences grows the list meanwhile.
    if (Advance(entry, 0, true, kNoSlot)) entries.push_back(std::move(entry));
    return id;
}

bool SequenceRunner::WaitIsOver(const WaitInstruction& wait, float& waited, float deltaTime) {
    switch (wait.kind) {
        case WaitInstruction::Kind::NextFrame:
            return true;
        case WaitInstruction::Kind::Seconds:
            waited += deltaTime;
            return waited >= wait.seconds;
        case WaitInstruction::Kind::Until:
            return wait.condition();
        case WaitInstruction::Kind::Nested:
            return true;  // a nested sequence that has ended (or was empty) holds its parent no longer
    }
    return true;
}

bool SequenceRunner::Advance(Entry& entry, float deltaTime, bool fresh, std::size_t slot) {
    for (;;) {
        Sequence& top = Innermost(entry.sequence);
        if (!fresh && !WaitIsOver(top.Current(), entry.waited, deltaTime)) return true;
        entry.waited = 0;
        const bool running = top.MoveNext();
        // A sequence stopped while it ran goes no further, not even into the parent of its nested one.
        if (slot != kNoSlot && entries[slot].stopped) return running;
        if (!running) {
            if (&top == &entry.sequence) return false;
            // The parent resumes in this same step, right after its nested sequence ended.
            fresh = true;
            continue;
        }
        if (top.Current().kind != WaitInstruction::Kind::Nested) return true;
        fresh = true;  // the nested sequence starts at once
    }
}

void SequenceRunner::BeginFrame() noexcept {
    inFrame = true;
}

void SequenceRunner::Step(float deltaTime) {
    stepping = true;
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries[i].stopped) continue;
        if (entries[i].bornThisFrame) {
            entries[i].bornThisFrame = false;
            continue;
        }
        // Run on a local entry: sequences started meanwhile are appended (the list may move), and
        // nothing is erased while stepping, so the entry comes back to the same index.
        Entry current = std::move(entries[i]);
        const bool running = Advance(current, deltaTime, false, i);
        const bool stoppedMeanwhile = entries[i].stopped;
        entries[i] = std::move(current);
        entries[i].stopped = stoppedMeanwhile || !running;
    }
    stepping = false;
    inFrame = false;
    // Sequences started after this step (late frame calls) are a frame old at the next one.
    for (Entry& entry : entries) entry.bornThisFrame = false;
    EraseStopped();
}

void SequenceRunner::Stop(Id id) {
    for (Entry& entry : entries) {
        if (entry.id == id) entry.stopped = true;
    }
    if (!stepping) EraseStopped();
}

void SequenceRunner::StopAll(const void* owner) {
    for (Entry& entry : entries) {
        if (entry.owner == owner) entry.stopped = true;
    }
    if (!stepping) EraseStopped();
}

void SequenceRunner::EraseStopped() {
    std::erase_if(entries, [](const Entry& e) { return e.stopped; });
}

bool SequenceRunner::IsRunning(Id id) const {
    return std::any_of(entries.begin(), entries.end(),
                       [id](const Entry& e) { return e.id == id && !e.stopped; });
}

int SequenceRunner::RunningCount() const {
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.stopped; }));
}

}  // namespace platform
