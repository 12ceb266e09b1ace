/*
 * Runs an animation controller inside a real engine, stepping it frame by frame and checking which
 * state it is in and how far along. A small hand-made state graph supplies the states, parameters
 * and transitions, and one clip supplies an event and a bone rotation. Tests set parameters or
 * call Play and CrossFade, advance the frames, then read the current and next state, the gun's
 * shot count or the muzzle's rotation. Normalised time is elapsed time divided by the state's
 * length, so 1.0 means one full pass.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationController.h"
#include "platform/animation/AnimationService.h"
#include "platform/animation/ClipEventReceiver.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"

namespace {

using platform::AnimationController;
using platform::AnimationControllerData;
using platform::AnimationParameterType;
using platform::ConditionMode;

// A frame lasts 1/60 s, so 30 frames are half a second; the frame counts below rely on this.
constexpr float kFrame = platform::FrameClock::kHeadlessDeltaTime;

// Counts the clip events it takes; "BulletFire" is its only method.
class Gun : public platform::ClonedComponent<Gun, platform::Behaviour>, public platform::ClipEventReceiver {
public:
    int shots = 0;
    bool OnClipEvent(std::string_view name) override {
        if (name != "BulletFire") return false;
        ++shots;
        return true;
    }
};

// Lasts 0.5 s, fires its event at 0.24 s and turns the child named "muzzle" from 0 to 90 degrees
// about y. Half way, at 0.25 s, the muzzle stands at 45 degrees.
std::shared_ptr<platform::AnimationClip> FireClip() {
    auto clip = std::make_shared<platform::AnimationClip>();
    clip->name = "Fire";
    clip->length = 0.5F;
    clip->events = {{0.24F, "BulletFire"}};
    clip->tracks = {
        {"muzzle", {}, {{0, platform::EulerDegrees(0, 0, 0)}, {0.5F, platform::EulerDegrees(0, 90, 0)}}, {}}};
    return clip;
}

// Falling goes to Landing on a trigger, Landing to Idle after one full length, and Idle to Run
// above a MoveSpeed of 0.1 with a blend of a quarter of Idle's length. Only Fire has a clip and
// loops at that clip's 0.5 s; the other states use the length given here.
std::shared_ptr<const AnimationControllerData> Character() {
    auto data = std::make_shared<AnimationControllerData>();
    data->name = "Character";
    data->parameters = {{"MoveSpeed", AnimationParameterType::Float, 0},
                        {"isOpen", AnimationParameterType::Bool, 1},
                        {"FallImpact", AnimationParameterType::Trigger, 0}};
    platform::AnimationLayerData layer;
    layer.states = {{"Idle", 1.0F, 1, true, nullptr},
                    {"Run", 2.0F, 1, true, nullptr},
                    {"Falling", 0.5F, 1, false, nullptr},
                    {"Landing", 1.0F, 1, false, nullptr},
                    {"Fire", 0, 1, true, FireClip()}};
    layer.transitions = {
        {"Falling", "Landing", {{ConditionMode::If, "FallImpact", 0}}, false, 1, 0},
        {"Landing", "Idle", {}, true, 1.0F, 0},
        {"Idle", "Run", {{ConditionMode::Greater, "MoveSpeed", 0.1F}}, false, 1, 0.25F},
    };
    data->layers.push_back(layer);
    return data;
}

// Builds a fresh engine with one "hero" object for each test. The two pointers refer to components
// owned by that object and are valid only while the engine lives.
class AnimationControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& object = engine.Current().CreateObject("hero");
        object.CreateChild("muzzle");
        gun = &object.AddComponent<Gun>();
        animator = &object.AddComponent<AnimationController>(Character());
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(kFrame);
    }

    platform::Engine engine;
    AnimationController* animator = nullptr;
    Gun* gun = nullptr;
};

TEST_F(AnimationControllerTest, StartsInTheDefaultStateAndMovesNormalisedTimeByFrames) {
    EXPECT_TRUE(animator->CurrentState().Is("Idle"));
    animator->Play("Run");
    Frames(30);
    const auto run = animator->CurrentState();
    EXPECT_TRUE(run.Is("Run"));
    EXPECT_FLOAT_EQ(run.length, 2.0F);
    EXPECT_NEAR(run.normalizedTime, 0.25F, 1e-4F) << "half a second of a two-second state";
    // Now 180 frames have passed, or 3 s, and 3 / 2 = 1.5.
    Frames(150);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 1.5F, 1e-3F) << "a looping state keeps counting";
}

TEST_F(AnimationControllerTest, SpeedScalesTimeAndZeroFreezesIt) {
    animator->Play("Run");
    animator->speed = 2;
    Frames(30);
    // Half a second at double speed covers 1 s of the two-second state.
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.5F, 1e-4F);
    animator->speed = 0;
    Frames(60);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.5F, 1e-6F);
    animator->SetTrigger("FallImpact");
    animator->Play("Falling");
    Frames(10);
    EXPECT_TRUE(animator->CurrentState().Is("Falling")) << "frozen: no transitions either";
}

TEST_F(AnimationControllerTest, PlayStartsAStateFromTheBeginningOrAGivenTime) {
    animator->Play("Run");
    Frames(20);
    animator->Play("Run");
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0.0F);
    // Plays by name hash on layer 0, starting three quarters of the way through.
    animator->Play(platform::NameHash("Run"), 0, 0.75F);
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0.75F);
}

TEST_F(AnimationControllerTest, CrossFadeCompletesAfterItsShareOfTheSourceLength) {
    animator->Play("Run");               // two seconds long
    animator->CrossFade("Idle", 0.25F);  // half a second
    EXPECT_TRUE(animator->IsBlending());
    EXPECT_TRUE(animator->CurrentState().Is("Run")) << "the source stays current while blending";
    EXPECT_TRUE(animator->NextState().Is("Idle"));
    // The blend takes 0.25 of Run's 2 s, which is 30 frames. Checking after 29 and after 31 leaves
    // room for rounding. Idle is 1 s long, so by then it stands at about 31/60, or 0.517.
    Frames(29);
    EXPECT_TRUE(animator->IsBlending());
    Frames(2);
    EXPECT_FALSE(animator->IsBlending());
    const auto idle = animator->CurrentState();
    EXPECT_TRUE(idle.Is("Idle"));
    EXPECT_NEAR(idle.normalizedTime, 0.5F, 0.02F) << "the destination ran during the blend";
}

TEST_F(AnimationControllerTest, TriggerMovesFallingToLandingAndIsUsedUp) {
    animator->Play("Falling");
    Frames(3);
    EXPECT_TRUE(animator->CurrentState().Is("Falling"));
    animator->SetTrigger("FallImpact");
    Frames(1);
    EXPECT_TRUE(animator->CurrentState().Is("Landing"));
    // Back in Falling with no new trigger: had the first one stayed set, the state would leave
    // again within these two frames.
    animator->Play("Falling");
    Frames(2);
    EXPECT_TRUE(animator->CurrentState().Is("Falling")) << "the trigger was consumed by the first transition";
}

TEST_F(AnimationControllerTest, ExitTimeAndFloatConditionsMoveOn) {
    animator->Play("Landing");
    Frames(58);
    EXPECT_TRUE(animator->CurrentState().Is("Landing"));
    Frames(2);  // one second of frame times, give or take the rounding of 1/60
    EXPECT_TRUE(animator->CurrentState().Is("Idle")) << "after one full length";
    // 0.05 is below the threshold of 0.1, so Idle stays. At 0.5 the transition starts, but as it
    // blends, Run shows up as the next state and not yet as the current one.
    animator->SetFloat("MoveSpeed", 0.05F);
    Frames(2);
    EXPECT_FALSE(animator->IsBlending());
    animator->SetFloat("MoveSpeed", 0.5F);
    Frames(1);
    EXPECT_TRUE(animator->NextState().Is("Run"));
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 0.5F);
}

TEST_F(AnimationControllerTest, DisabledControllerStandsStillButForcedEvaluationWorks) {
    animator->Play("Falling");
    animator->SetEnabled(false);
    // The trigger is remembered while the controller is disabled, so the forced evaluation below
    // can still act on it.
    animator->SetTrigger("FallImpact");
    Frames(5);
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0.0F);
    animator->Evaluate();
    EXPECT_TRUE(animator->CurrentState().Is("Landing"));
}

TEST_F(AnimationControllerTest, ReactivationStartsOverWithDefaults) {
    animator->Play("Run");
    animator->SetBool("isOpen", false);
    Frames(5);
    animator->Object().SetActive(false);
    animator->Object().SetActive(true);
    EXPECT_TRUE(animator->CurrentState().Is("Idle"));
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0.0F);
    // The parameter's default is 1, so the false set above is gone after reactivation.
    EXPECT_TRUE(animator->GetBool("isOpen"));
}

TEST_F(AnimationControllerTest, InactiveControllersAreNotAdvanced) {
    auto& service = engine.Current().Service<platform::AnimationService>();
    EXPECT_EQ(service.ControllerCount(), 1);
    animator->Object().SetActive(false);
    // The count drops as soon as the object is deactivated, with no frame in between.
    EXPECT_EQ(service.ControllerCount(), 0);
}

TEST_F(AnimationControllerTest, ClipEventsCallTheReceiverEachTimePlaybackPassesThem) {
    animator->Play("Fire");
    // 14 frames reach 0.233 s, just short of the event at 0.24 s; the 15th reaches 0.25 s and
    // passes it. After 75 frames, or 1.25 s, playback has passed 0.24, 0.74 and 1.24 s, hence
    // three shots.
    Frames(14);
    EXPECT_EQ(gun->shots, 0);
    Frames(1);
    EXPECT_EQ(gun->shots, 1) << "at 0.24 s";
    Frames(60);
    EXPECT_EQ(gun->shots, 3) << "once per loop of 0.5 s";

    platform::LogCapture log;
    gun->SetEnabled(false);
    // These frames run from 1.25 to 1.75 s and pass the event at 1.74 s, which the disabled gun
    // does not take.
    Frames(30);
    EXPECT_EQ(gun->shots, 3);
    EXPECT_TRUE(log.Contains("BulletFire")) << "an event nobody takes is reported";
}

TEST_F(AnimationControllerTest, StateClipsPoseTheBonesAndBlendDuringCrossFades) {
    platform::Transform* muzzle = animator->GetTransform().Find("muzzle");
    animator->Play("Fire", 0, 0.5F);  // 0.25 s into the clip: 45 degrees
    animator->Evaluate();
    EXPECT_NEAR(platform::ToEulerDegrees(muzzle->localRotation).y, 45.0F, 1e-2F);
    animator->Play("Idle");
    // Idle has no clip to pose the bone, so it is put back to no rotation by hand to give the
    // blend a known start.
    muzzle->localRotation = platform::Quat(1, 0, 0, 0);
    animator->CrossFade("Fire", 1.0F, 0, 0.5F);  // one second of blending
    Frames(30);
    // Half way through the blend towards the clip, which itself is at 0.25 + 0.5 s (wrapped: 0.25 s, 45
    // degrees).
    EXPECT_NEAR(platform::ToEulerDegrees(muzzle->localRotation).y, 22.5F, 0.5F);
}

TEST_F(AnimationControllerTest, UnknownNamesAreReportedOnceAndIgnored) {
    platform::LogCapture log;
    animator->Play("Dance");
    animator->Play("Dance");
    animator->SetFloat("Nope", 1);
    animator->SetBool("MoveSpeed", true);  // exists, but is no bool
    EXPECT_TRUE(animator->CurrentState().Is("Idle"));
    EXPECT_EQ(log.Count("\"Dance\""), 1);
    // One error each for the unknown state, the unknown parameter and the parameter of the wrong
    // type; repeating "Dance" adds none.
    EXPECT_EQ(log.ErrorCount(), 3);
}

TEST_F(AnimationControllerTest, CopiesShareTheDataButNotTheState) {
    animator->Play("Run");
    auto& copy = platform::Instantiate(animator->Object());
    auto* copied = copy.GetComponent<AnimationController>();
    EXPECT_TRUE(copied->CurrentState().Is("Idle"));
    EXPECT_EQ(copied->Data(), animator->Data());
    // Of the five states only Fire brings a clip.
    EXPECT_EQ(copied->Clips().size(), 1U);
}

TEST(AnimationControllerData, EntriesThatNameNothingAreLeftOutWithALogLine) {
    platform::LogCapture log;
    auto data = std::make_shared<AnimationControllerData>();
    data->name = "Broken";
    platform::AnimationLayerData layer;
    layer.states = {{"A", 1, 1, true, nullptr}};
    // Four entries are faulty: this default state, which falls back to index 0, a transition to
    // the unknown state B, one with neither condition nor exit time, and one testing the
    // undeclared parameter x. Each costs one error.
    layer.defaultState = "Missing";
    layer.transitions = {{"A", "B", {}, true, 1, 0},
                         {"A", "A", {}, false, 1, 0},
                         {"A", "A", {{ConditionMode::If, "x", 0}}, false, 1, 0}};
    data->layers.push_back(layer);
    const auto compiled = platform::CompiledController::Compile(data);
    EXPECT_TRUE(compiled->layers[0].transitions.empty());
    EXPECT_EQ(compiled->layers[0].defaultState, 0);
    EXPECT_EQ(log.ErrorCount(), 4);
}

}  // namespace
