#include "support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace kro::bench {
namespace {
std::atomic<std::uint64_t> allocations{0};
}
std::uint64_t AllocationCount() noexcept { return allocations.load(std::memory_order_relaxed); }
void CountAllocation() noexcept { allocations.fetch_add(1, std::memory_order_relaxed); }
}  // namespace kro::bench

void* operator new(std::size_t size) {
    kro::bench::CountAllocation();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, std::align_val_t align) {
    kro::bench::CountAllocation();
    const auto alignment = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) { return operator new(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
