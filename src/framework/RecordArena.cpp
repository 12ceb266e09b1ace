/*
 * Serves small records from per-size free lists and bump-allocated blocks, all behind one mutex.
 * Allocation tries a freed slot first, then the rest of the newest block, then a new block.
 * Freeing pushes the slot onto its class's list, so the size passed must fall in the class it was
 * allocated from.
 */
#include "framework/RecordArena.h"

#include <array>
#include <mutex>

namespace Tessel {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = RecordArena::kLargest / kGranule;
constexpr std::size_t kBlockBytes = std::size_t{16} * 1024;

// The link is stored inside the freed record itself, so the list needs no memory of its own; the
// smallest slot, 16 bytes, has room for it.
struct FreeSlot {
    FreeSlot* next;
};

struct SizeClass {
    FreeSlot* freeSlots = nullptr;
    std::byte* next = nullptr;  // unused part of the newest block
    std::byte* end = nullptr;
};

struct Arena {
    std::mutex mutex;
    std::array<SizeClass, kClasses> classes{};
};

Arena& TheArena() {
    // Never destroyed: records may be freed by objects that outlive static destruction.
    static auto* arena = new Arena();
    return *arena;
}

std::size_t ClassOf(std::size_t size) noexcept {
    // Rounds up to a zero-based class: 40 bytes gives 55 / 16 - 1 = 2, the 48-byte slots. Size 0
    // would wrap around, so callers divert it beforehand.
    return (size + kGranule - 1) / kGranule - 1;
}

}  // namespace

void* RecordArena::Allocate(std::size_t size) {
    if (!kPooled || size == 0 || size > kLargest) return ::operator new(size);
    const std::size_t index = ClassOf(size);
    const std::size_t slotBytes = (index + 1) * kGranule;
    Arena& arena = TheArena();
    std::lock_guard lock(arena.mutex);
    SizeClass& sizeClass = arena.classes[index];
    if (FreeSlot* slot = sizeClass.freeSlots) {
        sizeClass.freeSlots = slot->next;
        return slot;
    }
    if (sizeClass.next == nullptr || sizeClass.next + slotBytes > sizeClass.end) {
        // Trimmed to whole slots: for 48 bytes, 341 slots make 16368, so a used-up block ends
        // exactly at end.
        const std::size_t bytes = kBlockBytes / slotBytes * slotBytes;
        sizeClass.next = static_cast<std::byte*>(::operator new(bytes));
        sizeClass.end = sizeClass.next + bytes;
    }
    void* record = sizeClass.next;
    sizeClass.next += slotBytes;
    return record;
}

void RecordArena::Free(void* record, std::size_t size) noexcept {
    if (record == nullptr) return;
    if (!kPooled || size == 0 || size > kLargest) {
        ::operator delete(record);
        return;
    }
    Arena& arena = TheArena();
    std::lock_guard lock(arena.mutex);
    SizeClass& sizeClass = arena.classes[ClassOf(size)];
    auto* slot = ::new (record) FreeSlot{sizeClass.freeSlots};
    sizeClass.freeSlots = slot;
}

}  // namespace Tessel
