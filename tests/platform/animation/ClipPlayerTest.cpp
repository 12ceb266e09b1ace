/*
 * Plays a single clip on an object through a clip player and checks the position it gives a child
 * object. One test sets the time by hand and samples at once; the other lets the engine's frames
 * carry a non-looping clip past its end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"

namespace {

// Moves "arm" from x = 0 to x = 2 over one second, so x is twice the time.
std::shared_ptr<platform::AnimationClip> Slide(bool loop) {
    auto clip = std::make_shared<platform::AnimationClip>();
    clip->name = "Slide";
    clip->length = 1.0F;
    clip->loop = loop;
    clip->tracks = {{"arm", {{0, {0, 0, 0}}, {1, {2, 0, 0}}}, {}, {}}};
    return clip;
}

class ClipPlayerTest : public ::testing::Test {
protected:
    platform::ClipPlayer& MakePlayer(bool loop) {
        auto& object = engine.Current().CreateObject("baker");
        // Kept inactive during setup, so that playsFirstClip is already off and the clip added
        // when the player becomes active.
        object.SetActive(false);
        arm = &object.CreateChild("arm").GetTransform();
        auto& player = object.AddComponent<platform::ClipPlayer>();
        player.playsFirstClip = false;
        player.AddClip(Slide(loop));
        object.SetActive(true);
        return player;
    }

    platform::Engine engine;
    platform::Transform* arm = nullptr;
};

TEST_F(ClipPlayerTest, SamplesThePoseAtAnyTimeOfAState) {
    platform::ClipPlayer& player = MakePlayer(true);
    ASSERT_TRUE(player.Play("Slide"));
    for (const float t : {0.0F, 0.25F, 0.8F}) {
        player.State("Slide")->time = t;
        player.Sample();
        EXPECT_NEAR(arm->localPosition.x, 2 * t, 1e-5F);
    }
}

TEST_F(ClipPlayerTest, NonLoopingClipStopsAtItsEndHoldingTheLastPose) {
    platform::ClipPlayer& player = MakePlayer(false);
    player.Play("Slide");
    // 90 frames are 1.5 s, well past the clip's one second.
    for (int i = 0; i < 90; ++i) engine.Step(platform::FrameClock::kHeadlessDeltaTime);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_NEAR(arm->localPosition.x, 2.0F, 1e-5F);
    EXPECT_FALSE(player.Play("Missing"));
}

}  // namespace
