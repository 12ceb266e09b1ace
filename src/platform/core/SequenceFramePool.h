// SequenceFramePool - where sequence coroutine frames live.
//
// Games start the same few sequences over and over (a damage number, a shot,
// a pickup's flight), so freed frames are kept on free lists by size class
// and handed out again: once warm, starting a sequence allocates nothing.
// A class that runs dry takes a batch of frames from the heap at once (kept
// for the run). Frames above the largest class come from the heap. Main thread only, like
// every sequence. Sanitizer builds always use the heap so that a use after
// free is still reported.
#pragma once

#include <cstddef>

namespace platform {

class SequenceFramePool {
public:
    static constexpr std::size_t kLargest = 2048;  // bytes; larger frames are not pooled

    [[nodiscard]] static void* Allocate(std::size_t bytes);
    static void Release(void* frame, std::size_t bytes) noexcept;
};

}  // namespace platform
