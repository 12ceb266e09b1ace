#include "platform/core/SequenceFramePool.h"

#include <array>
#include <cstddef>
#include <new>

namespace platform {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGranule = 64;
// A dry size class takes this many frames in one go: a game whose live sequences swing a little
// above any count seen before still finds a frame on hand.
constexpr std::size_t kBatch = 16;
constexpr std::size_t kClasses = SequenceFramePool::kLargest / kGranule;

struct FreeFrame {
    FreeFrame* next;
};

std::array<FreeFrame*, kClasses>& FreeLists() {
    static std::array<FreeFrame*, kClasses> lists{};
    return lists;
}

constexpr std::size_t ClassOf(std::size_t bytes) {
    return (bytes + kGranule - 1) / kGranule - 1;
}

}  // namespace

void* SequenceFramePool::Allocate(std::size_t bytes) {
    if (!kPooled || bytes == 0 || bytes > kLargest) return ::operator new(bytes);
    const std::size_t sizeClass = ClassOf(bytes);
    FreeFrame*& head = FreeLists()[sizeClass];
    if (head == nullptr) {
        // The batch is never given back: its frames live on the free list for the whole run.
        const std::size_t frameBytes = (sizeClass + 1) * kGranule;
        const std::size_t batchBytes = kBatch * frameBytes;
        auto* batch = static_cast<std::byte*>(::operator new(batchBytes));
        for (std::size_t i = kBatch; i-- > 1;) head = new (batch + i * frameBytes) FreeFrame{head};
        return batch;
    }
    FreeFrame* frame = head;
    head = frame->next;
    return frame;
}

void SequenceFramePool::Release(void* frame, std::size_t bytes) noexcept {
    if (!kPooled || bytes == 0 || bytes > kLargest) {
        ::operator delete(frame);
        return;
    }
    FreeFrame*& head = FreeLists()[ClassOf(bytes)];
    head = new (frame) FreeFrame{head};
}

}  // namespace platform
