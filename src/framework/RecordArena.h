// RecordArena - where components and group instances live: blocks carved
// into slots of one size class each (16-byte steps up to kLargest bytes).
//
// Records of one class therefore sit next to each other in memory however
// their objects were built (a holder's components are copied between
// scene objects, transforms and entities), so a chunk's walk reads them
// in order instead of hopping across the heap. Freed slots are reused
// last in, first out; blocks are kept for the process (the scenes pool
// their entities, so the live count stays near its high-water mark).
// Larger or over-aligned records use the global heap, as do sanitizer
// builds, which must see every object's lifetime. Thread-safe.
#pragma once

#include <cstddef>
#include <new>

namespace Tessel {

class RecordArena {
public:
    static constexpr std::size_t kLargest = 512;  // bytes

    [[nodiscard]] static void* Allocate(std::size_t size);
    static void Free(void* record, std::size_t size) noexcept;
};

// Gives a class (and everything derived from it) its storage in the RecordArena.
class ArenaRecord {
public:
    static void* operator new(std::size_t size) { return RecordArena::Allocate(size); }
    static void operator delete(void* record, std::size_t size) noexcept { RecordArena::Free(record, size); }
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return ::operator new(size, alignment);
    }
    static void operator delete(void* record, std::size_t /*size*/, std::align_val_t alignment) noexcept {
        ::operator delete(record, alignment);
    }

protected:
    ArenaRecord() = default;
    ~ArenaRecord() = default;
};

}  // namespace Tessel
