#include "support/AllocationCounter.h"

#include <DetourAlloc.h>
#include <LinearMath/btAlignedAllocator.h>
#include <RecastAlloc.h>
#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

#include "support/AllocationStacks.h"

// The C library's own allocator, under the names it exports for exactly this use.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* memory);
}

namespace kro::bench {
namespace {
std::atomic<std::uint64_t> allocations{0};

void Count() noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    detail::RecordStack();
}

// Hides a block from the optimiser, which may otherwise pair an allocation with its release and drop
// both.
template <class T>
T* Keep(T* block) {
    asm volatile("" : : "g"(block) : "memory");
    return block;
}

// The road is counted when a call through it moves the counter.
template <class Allocate>
bool Counted(Allocate&& allocate) {
    const std::uint64_t before = AllocationCount();
    allocate();
    return AllocationCount() > before;
}
}  // namespace

std::uint64_t AllocationCount() noexcept {
    return allocations.load(std::memory_order_relaxed);
}

const char* FirstUncountedRoad() {
    constexpr std::size_t kLarge = std::size_t{1} << 16;
    struct Road {
        const char* name;
        bool counted;
    };
    const Road roads[] = {
        {"operator new", Counted([] { delete static_cast<int*>(Keep(new int(1))); })},
        {"aligned operator new", Counted([] {
             struct alignas(64) Wide {
                 char bytes[64];
             };
             delete Keep(new Wide);
         })},
        {"malloc", Counted([] { std::free(Keep(std::malloc(24))); })},
        {"calloc", Counted([] { std::free(Keep(std::calloc(3, 8))); })},
        {"realloc", Counted([] { std::free(Keep(std::realloc(nullptr, 24))); })},
        {"aligned_alloc", Counted([] { std::free(Keep(std::aligned_alloc(64, 64))); })},
        {"posix_memalign", Counted([] {
             void* memory = nullptr;
             if (posix_memalign(&memory, 64, 64) == 0) std::free(Keep(memory));
         })},
        // A pool behind a hook may hand back a recycled small block: a large one must reach the heap.
        {"physics allocation hook", Counted([] { btAlignedFree(Keep(btAlignedAlloc(kLarge, 16))); })},
        {"detour allocation hook", Counted([] { dtFree(Keep(dtAlloc(kLarge, DT_ALLOC_TEMP))); })},
        {"recast allocation hook", Counted([] { rcFree(Keep(rcAlloc(kLarge, RC_ALLOC_TEMP))); })},
    };
    for (const Road& road : roads) {
        if (!road.counted) return road.name;
    }
    return nullptr;
}

}  // namespace kro::bench

extern "C" {

void* malloc(std::size_t size) {
    kro::bench::Count();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    kro::bench::Count();
    return __libc_calloc(count, size);
}

// Growing or moving a block is an allocation; shrinking to nothing is a release.
void* realloc(void* memory, std::size_t size) {
    if (memory == nullptr || size != 0) kro::bench::Count();
    return __libc_realloc(memory, size);
}

void free(void* memory) {
    __libc_free(memory);
}

void* memalign(std::size_t alignment, std::size_t size) {
    kro::bench::Count();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return memalign(alignment, size);
}

int posix_memalign(void** memory, std::size_t alignment, std::size_t size) {
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* block = memalign(alignment, size);
    if (block == nullptr) return ENOMEM;
    *memory = block;
    return 0;
}

void* valloc(std::size_t size) {
    return memalign(4096, size);
}

void* pvalloc(std::size_t size) {
    return memalign(4096, (size + 4095) / 4096 * 4096);
}

}  // extern "C"
