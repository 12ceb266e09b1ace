// SequenceRunner - runs started sequences and honours what they wait for.
//
// One runner per scene; behaviours start sequences through it (see
// Behaviour::StartSequence). Start() runs the body at once up to its first
// co_yield, as a start routine expects. Step(dt) once per frame resumes every
// sequence whose wait is over, in start order: NextFrame resumes in the next
// Step, Seconds counts frame time, Until tests its condition each Step, and a
// nested sequence runs to its end (starting at once) before its parent
// resumes in the same Step. A sequence started during Step is first resumed
// in the next Step. Within the engine's frame loop (BeginFrame called at the
// start of each frame), a sequence started during a frame is first resumed
// in the next frame's Step, so NextFrame really means the next frame.
// Sequences of an owner stop with StopAll(owner); a sequence stopped while it
// runs (by itself or by another) is not resumed again.
//
// The running sequences are records in one list, each holding its outermost
// sequence; nested ones hang off the frames that yielded them, so starting,
// nesting and ending sequences allocates nothing once the list has reached
// its largest size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Sequence.h"
#include "platform/core/fwd.h"

namespace platform {

class SequenceRunner {
public:
    using Id = std::uint64_t;

    Id Start(Sequence sequence, const void* owner = nullptr);
    void BeginFrame() noexcept;
    void Step(float deltaTime);
    void Stop(Id id);
    void StopAll(const void* owner);
    [[nodiscard]] bool IsRunning(Id id) const;
    [[nodiscard]] int RunningCount() const;

private:
    struct Entry {
        Id id = 0;
        const void* owner = nullptr;
        Sequence sequence;
        float waited = 0;  // frame time towards the innermost sequence's Seconds wait
        bool stopped = false;
        bool bornThisFrame = false;
    };

    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

    // Resumes the innermost sequence while its wait is over and the entry's slot (kNoSlot for
    // one being started) is not stopped; false when the entry has ended.
    bool Advance(Entry& entry, float deltaTime, bool fresh, std::size_t slot);
    static bool WaitIsOver(const WaitInstruction& wait, float& waited, float deltaTime);
    void EraseStopped();

    std::vector<Entry> entries;
    Id nextId = 1;
    bool stepping = false;
    bool inFrame = false;
};

}  // namespace platform
