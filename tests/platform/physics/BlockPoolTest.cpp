/*
 * Checks the block pool first by calling it directly, then through a physics world whose library
 * allocates from it. PoolHeapBlocks() counts the blocks the pool has taken from the heap and
 * PoolRequests() the requests made to it. Both keep counting from one test to the next, so the
 * tests compare a reading with an earlier one and never expect an absolute number. The world tests
 * let the scene run or settle, take a reading and expect later steps to leave it unchanged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "PhysicsFixture.h"
#include "platform/physics/detail/BlockPool.h"

namespace physics_test {
namespace {

using platform::physics_detail::kLargestPooledBlock;
using platform::physics_detail::kPoolAlignment;
using platform::physics_detail::PoolAllocate;
using platform::physics_detail::PoolFree;
using platform::physics_detail::PoolHeapBlocks;
using platform::physics_detail::PoolRequests;

TEST(BlockPool, FreedBlockServesTheNextRequestOfItsSizeClassOnly) {
    struct Case {
        std::size_t first;
        std::size_t second;
        bool sameBlock;
    };
    // Size classes go in steps of 16 bytes: 40 belongs to 33 .. 48, so 33 and 48 get the same
    // block back while 32 and 49 fall into the neighbouring classes. A request for 0 bytes shares
    // the class of 16.
    const Case cases[] = {
        {40, 40, true},
        {40, 33, true},
        {40, 48, true},
        {40, 49, false},
        {40, 32, false},
        {0, 16, true},
        {kLargestPooledBlock, kLargestPooledBlock, true},
    };
    for (const Case& c : cases) {
        void* block = PoolAllocate(c.first);
        PoolFree(block);
        void* next = PoolAllocate(c.second);
        EXPECT_EQ(next == block, c.sameBlock) << c.first << " then " << c.second;
        // Only next is freed: block went back before, and where both are the same address a second
        // free would return it twice.
        PoolFree(next);
    }
}

TEST(BlockPool, BlocksAreAlignedWritableAndDistinct) {
    std::vector<unsigned char*> blocks;
    for (std::size_t size : {1U, 16U, 17U, 100U, 1000U, 5000U}) {
        auto* block = static_cast<unsigned char*>(PoolAllocate(size));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % kPoolAlignment, 0U) << size;
        std::memset(block, static_cast<int>(size & 0xFFU), size);
        blocks.push_back(block);
    }
    // The blocks are all still held here, so two equal addresses would mean that one block was
    // handed out twice.
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        for (std::size_t j = i + 1; j < blocks.size(); ++j) EXPECT_NE(blocks[i], blocks[j]);
    }
    for (unsigned char* block : blocks) PoolFree(block);
    PoolFree(nullptr);
}

TEST(BlockPool, ReservedBlocksServeLaterRequestsWithoutTheHeap) {
    constexpr std::size_t kSize = 700;  // a class nothing else in the tests asks for
    platform::physics_detail::PoolReserve(kSize, 8);
    const std::uint64_t reserved = PoolHeapBlocks();
    platform::physics_detail::PoolReserve(kSize, 8);  // already there: nothing more
    EXPECT_EQ(PoolHeapBlocks(), reserved);
    std::vector<void*> blocks;
    for (int i = 0; i < 8; ++i) blocks.push_back(PoolAllocate(kSize));
    EXPECT_EQ(PoolHeapBlocks(), reserved);
    // The eight reserved blocks are in use, so the ninth is the first to come from the heap.
    blocks.push_back(PoolAllocate(kSize));
    EXPECT_EQ(PoolHeapBlocks(), reserved + 1);
    for (void* block : blocks) PoolFree(block);
}

TEST(BlockPool, LargeBlocksAreNotKeptAndNotCounted) {
    const std::uint64_t before = PoolHeapBlocks();
    // One byte over the limit bypasses the counter, so a steady PoolHeapBlocks() in the tests
    // below says nothing about blocks of this size.
    for (int i = 0; i < 10; ++i) PoolFree(PoolAllocate(kLargestPooledBlock + 1));
    EXPECT_EQ(PoolHeapBlocks(), before);
}

// The churn of a battle: bullets that fly, leave for their pool and come back elsewhere; characters that
// walk and stop. Once the world has seen it all, a step takes nothing more from the heap.
TEST_F(PhysicsTest, WarmWorldStepsWithoutTakingBlocksFromTheHeap) {
    Ground(60);
    std::vector<platform::SceneObject*> walkers;
    for (int i = 0; i < 20; ++i) {
        platform::SceneObject& walker = Place("walker", Vec3(-10.0F + static_cast<float>(i), 0, 0));
        walker.AddComponent<platform::CapsuleCollider>(0.4F, 1.8F).SetCenter(Vec3(0, 0.9F, 0));
        Body(walker, true);
        walker.AddComponent<platform::BoxCollider>(Vec3(0.8F, 1.8F, 0.8F)).SetTrigger(true);
        walkers.push_back(&walker);
    }
    std::vector<platform::SceneObject*> bullets;
    for (int i = 0; i < 40; ++i) {
        platform::SceneObject& bullet = Place("bullet", Vec3(-10.0F + 0.5F * static_cast<float>(i), 1, -5));
        bullet.AddComponent<platform::SphereCollider>(0.15F).SetTrigger(true);
        Body(bullet, false, false).SetVelocity(Vec3(0, 0, 20));
        bullets.push_back(&bullet);
    }
    auto play = [&](int frame) {
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            // Shifts each walker by 7 frames against the one before, so that they do not start and
            // stop together: walker 1 is at phase 7 in frame 0 and stops in frame 13, at phase 20.
            const float phase = static_cast<float>(frame + static_cast<int>(i) * 7 % 40);
            walkers[i]->GetTransform().localPosition.z =
                (static_cast<int>(phase) % 40 < 20) ? phase * 0.1F : 0;
        }
        // Every frame two bullets go back to their pool and two come out of it at the start line.
        for (std::size_t k = 0; k < 2; ++k) {
            // Two of 40 bullets switch state per frame, so each has its turn every 20 frames:
            // bullets 0 and 1 leave in frame 0 and return in frame 20.
            platform::SceneObject& bullet =
                *bullets[(static_cast<std::size_t>(frame) * 2 + k) % bullets.size()];
            bullet.SetActive(!bullet.ActiveSelf());
            if (bullet.ActiveSelf()) bullet.GetTransform().localPosition.z = -5;
        }
        Steps(1);
    };
    int frame = 0;
    // Both patterns repeat after 40 frames, so 400 frames are ten full rounds. The second loop
    // goes on from the same frame number and meets nothing new.
    for (; frame < 400; ++frame) play(frame);
    const std::uint64_t warm = PoolHeapBlocks();
    const std::uint64_t requests = PoolRequests();
    for (; frame < 800; ++frame) play(frame);
    // Without this check the next one would also pass if the library no longer used the pool at
    // all.
    EXPECT_GT(PoolRequests(), requests) << "the physics library no longer allocates from the pool";
    EXPECT_EQ(PoolHeapBlocks(), warm);
}

// Pooled enemies are made and put away when the floor starts and first fight later: their first turn
// must not be what takes the physics library's blocks from the heap.
TEST_F(PhysicsTest, PooledCharactersFirstTakePartWithoutTakingBlocksFromTheHeap) {
    Ground(60);
    std::vector<platform::SceneObject*> pool;
    for (int i = 0; i < 30; ++i) {
        platform::SceneObject& walker = Place("walker", Vec3(-15.0F + static_cast<float>(i), 0, 0));
        walker.AddComponent<platform::CapsuleCollider>(0.4F, 1.8F).SetCenter(Vec3(0, 0.9F, 0));
        Body(walker).SetConstraints(platform::BodyConstraints::FreezeRotation);
        walker.AddComponent<platform::BoxCollider>(Vec3(0.8F, 1.8F, 0.8F)).SetTrigger(true);
        // Put away before the first step, so the walkers have not yet taken part in one when the
        // reading is taken.
        walker.SetActive(false);
        pool.push_back(&walker);
    }
    Steps(5);
    const std::uint64_t prepared = PoolHeapBlocks();
    for (platform::SceneObject* walker : pool) walker->SetActive(true);
    Steps(5);
    EXPECT_EQ(PoolHeapBlocks(), prepared);
    // Standing at y = 0 shows that the walkers really touch the ground, so the steady count was
    // not reached by leaving their contacts out.
    for (const platform::SceneObject* walker : pool)
        EXPECT_NEAR(walker->GetTransform().Position().y, 0.0F, 0.02F) << "a walker fell through the ground";
}

}  // namespace
}  // namespace physics_test
