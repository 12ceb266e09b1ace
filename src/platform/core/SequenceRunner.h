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
// Sequences of an owner stop with StopAll(owner).
#pragma once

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
    struct Frame {
        std::shared_ptr<Sequence> sequence;
        float waited = 0;
    };
    struct Entry {
        Id id = 0;
        const void* owner = nullptr;
        std::vector<Frame> stack;  // top is the innermost nested sequence
        bool stopped = false;
        bool bornThisFrame = false;
    };

    // Resumes the top of the stack while its wait is over; false when the entry has ended.
    static bool Advance(Entry& entry, float deltaTime, bool fresh);
    static bool WaitIsOver(Frame& frame, float deltaTime, bool fresh);

    std::vector<Entry> entries;
    Id nextId = 1;
    bool stepping = false;
    bool inFrame = false;
};

}  // namespace platform
