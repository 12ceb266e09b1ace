#include "platform/physics/detail/BlockPool.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace platform::physics_detail {
namespace {

constexpr std::size_t kClassCount = kLargestPooledBlock / kPoolAlignment;
constexpr std::uint32_t kLargeBlock = kClassCount;

// Sits in front of every block, so that a free knows the block's size class; it is one alignment unit
// wide so that the block behind it keeps the heap's alignment.
struct alignas(kPoolAlignment) Header {
    std::uint32_t sizeClass;
};
static_assert(sizeof(Header) == kPoolAlignment);

struct FreeBlock {
    FreeBlock* next;
};

// Constant-initialised and never destroyed: blocks freed while the program shuts down still find it.
struct Pool {
    std::atomic_flag busy = ATOMIC_FLAG_INIT;
    FreeBlock* freeLists[kClassCount] = {};
    std::atomic<std::uint64_t> heapBlocks{0};
    std::atomic<std::uint64_t> requests{0};
};
constinit Pool pool;

// Held for a few instructions; the libraries call in from one thread at a time in practice.
class Lock {
public:
    Lock() noexcept {
        while (pool.busy.test_and_set(std::memory_order_acquire)) {
        }
    }
    ~Lock() { pool.busy.clear(std::memory_order_release); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
};

void* FromHeap(std::size_t bytes, std::uint32_t blockClass) {
    void* memory = std::malloc(sizeof(Header) + bytes);
    if (memory == nullptr) throw std::bad_alloc();
    auto* header = static_cast<Header*>(memory);
    header->sizeClass = blockClass;
    return header + 1;
}

}  // namespace

void* PoolAllocate(std::size_t size) {
    if (size > kLargestPooledBlock) return FromHeap(size, kLargeBlock);
    const auto sizeClass = static_cast<std::uint32_t>(size == 0 ? 0 : (size - 1) / kPoolAlignment);
    pool.requests.fetch_add(1, std::memory_order_relaxed);
    {
        const Lock lock;
        if (FreeBlock* block = pool.freeLists[sizeClass]) {
            pool.freeLists[sizeClass] = block->next;
            return block;
        }
    }
    pool.heapBlocks.fetch_add(1, std::memory_order_relaxed);
    return FromHeap((sizeClass + 1) * kPoolAlignment, sizeClass);
}

void PoolFree(void* block) noexcept {
    if (block == nullptr) return;
    Header* header = static_cast<Header*>(block) - 1;
    if (header->sizeClass == kLargeBlock) {
        std::free(header);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    const Lock lock;
    freed->next = pool.freeLists[header->sizeClass];
    pool.freeLists[header->sizeClass] = freed;
}

void PoolReserve(std::size_t size, int count) {
    if (size > kLargestPooledBlock) return;
    const auto sizeClass = static_cast<std::uint32_t>(size == 0 ? 0 : (size - 1) / kPoolAlignment);
    int free = 0;
    {
        const Lock lock;
        for (const FreeBlock* block = pool.freeLists[sizeClass]; block != nullptr && free < count;
             block = block->next)
            ++free;
    }
    for (; free < count; ++free) {
        pool.heapBlocks.fetch_add(1, std::memory_order_relaxed);
        auto* block = static_cast<FreeBlock*>(FromHeap((sizeClass + 1) * kPoolAlignment, sizeClass));
        const Lock lock;
        block->next = pool.freeLists[sizeClass];
        pool.freeLists[sizeClass] = block;
    }
}

std::uint64_t PoolHeapBlocks() noexcept {
    return pool.heapBlocks.load(std::memory_order_relaxed);
}

std::uint64_t PoolRequests() noexcept {
    return pool.requests.load(std::memory_order_relaxed);
}

}  // namespace platform::physics_detail
