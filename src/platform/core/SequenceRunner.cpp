#include "platform/core/SequenceRunner.h"

#include <algorithm>

namespace platform {

SequenceRunner::Id SequenceRunner::Start(Sequence sequence, const void* owner) {
    const Id id = nextId++;
    Entry entry;
    entry.id = id;
    entry.owner = owner;
    entry.bornThisFrame = inFrame;
    entry.stack.push_back(Frame{std::make_shared<Sequence>(std::move(sequence)), 0});
    // The body runs at once up to its first wait, like any start routine. It runs on
    // a local entry: a body that starts further sequences grows the list meanwhile.
    if (Advance(entry, 0, true)) entries.push_back(std::move(entry));
    return id;
}

bool SequenceRunner::WaitIsOver(Frame& frame, float deltaTime, bool fresh) {
    if (fresh) return true;
    const WaitInstruction& wait = frame.sequence->Current();
    switch (wait.kind) {
        case WaitInstruction::Kind::NextFrame:
            return true;
        case WaitInstruction::Kind::Seconds:
            frame.waited += deltaTime;
            return frame.waited >= wait.seconds;
        case WaitInstruction::Kind::Until:
            return !wait.condition || wait.condition();
        case WaitInstruction::Kind::Nested:
            return true;  // handled by pushing the nested sequence
    }
    return true;
}

bool SequenceRunner::Advance(Entry& entry, float deltaTime, bool fresh) {
    while (!entry.stack.empty()) {
        Frame& top = entry.stack.back();
        if (!WaitIsOver(top, deltaTime, fresh)) return true;
        if (!top.sequence->MoveNext()) {
            entry.stack.pop_back();
            // The parent resumes in this same step, right after its nested sequence ended.
            fresh = true;
            continue;
        }
        top.waited = 0;
        const WaitInstruction& wait = top.sequence->Current();
        if (wait.kind == WaitInstruction::Kind::Nested && wait.nested) {
            std::shared_ptr<Sequence> nested = wait.nested;
            entry.stack.push_back(Frame{std::move(nested), 0});
            fresh = true;
            continue;
        }
        return true;
    }
    return false;
}

void SequenceRunner::BeginFrame() noexcept { inFrame = true; }

void SequenceRunner::Step(float deltaTime) {
    stepping = true;
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries[i].stopped) continue;
        if (entries[i].bornThisFrame) {
            entries[i].bornThisFrame = false;
            continue;
        }
        // Copying the id guards against entries growing (and moving) inside Advance.
        const Id id = entries[i].id;
        Entry current = std::move(entries[i]);
        const bool running = Advance(current, deltaTime, false);
        auto slot = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
        const bool stoppedMeanwhile = slot->stopped;
        *slot = std::move(current);
        slot->stopped = stoppedMeanwhile || !running;
    }
    stepping = false;
    inFrame = false;
    // Sequences started after this step (late frame calls) are a frame old at the next one.
    for (Entry& entry : entries) entry.bornThisFrame = false;
    std::erase_if(entries, [](const Entry& e) { return e.stopped; });
}

void SequenceRunner::Stop(Id id) {
    for (Entry& entry : entries) {
        if (entry.id == id) entry.stopped = true;
    }
    if (!stepping) std::erase_if(entries, [](const Entry& e) { return e.stopped; });
}

void SequenceRunner::StopAll(const void* owner) {
    for (Entry& entry : entries) {
        if (entry.owner == owner) entry.stopped = true;
    }
    if (!stepping) std::erase_if(entries, [](const Entry& e) { return e.stopped; });
}

bool SequenceRunner::IsRunning(Id id) const {
    return std::any_of(entries.begin(), entries.end(),
                       [id](const Entry& e) { return e.id == id && !e.stopped; });
}

int SequenceRunner::RunningCount() const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.stopped; }));
}

}  // namespace platform
