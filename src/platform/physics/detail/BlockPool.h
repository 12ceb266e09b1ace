// BlockPool - the allocator the physics and navigation libraries are given
// through their allocation hooks. Engine-internal.
//
// Those libraries allocate and free small blocks all through a busy step (tree
// nodes as colliders move between tree sets, proxies as pooled bullets leave
// and rejoin the world). The pool keeps every freed small block on a free list
// of its size class and hands it out again, so once the battle has reached its
// high-water mark a step reaches the heap no more. Blocks larger than the
// largest class pass through to the heap. The pool never gives memory back: it
// is as large as the busiest moment so far. Safe to call from any thread.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::physics_detail {

inline constexpr std::size_t kPoolAlignment = 16;         // every block starts on this boundary
inline constexpr std::size_t kLargestPooledBlock = 1024;  // larger blocks come from the heap each time

[[nodiscard]] void* PoolAllocate(std::size_t size);
// Takes back a block from PoolAllocate; nullptr is ignored.
void PoolFree(void* block) noexcept;
// Makes the pool hold at least `count` free blocks that serve requests of `size` bytes, so that the first
// busy moment of a battle does not reach the heap either. Sizes above the largest class are ignored.
void PoolReserve(std::size_t size, int count);

// Small blocks the pool has taken from the heap since the program started (blocks that passed through
// to the heap are not counted): it stops rising once the pool is warm.
[[nodiscard]] std::uint64_t PoolHeapBlocks() noexcept;
// Small blocks handed out since the program started, recycled or new.
[[nodiscard]] std::uint64_t PoolRequests() noexcept;

}  // namespace platform::physics_detail
