#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"

namespace {

using platform::Behaviour;
using platform::Engine;
using platform::SceneObject;

constexpr float kFrame = 1.0F / 60;

// What the behaviours below heard, as "name:call", in order.
using Journal = std::vector<std::string>;

class Quiet : public platform::ClonedComponent<Quiet, Behaviour> {};

class Stepper : public platform::ClonedComponent<Stepper, Behaviour> {
public:
    Journal* journal = nullptr;
    SceneObject* removeOnFrame = nullptr;  // its Stepper is taken off during this one's OnFrame

protected:
    void OnStart() override { journal->push_back(Object().name + ":start"); }
    void OnFrame(float /*deltaTime*/) override {
        journal->push_back(Object().name + ":frame");
        if (removeOnFrame != nullptr) {
            SceneObject& victim = *removeOnFrame;
            removeOnFrame = nullptr;
            victim.RemoveComponent(*victim.GetComponent<Stepper>());
        }
    }
};

class LateStepper : public platform::ClonedComponent<LateStepper, Behaviour> {
public:
    Journal* journal = nullptr;

protected:
    void OnLateFrame(float /*deltaTime*/) override { journal->push_back(Object().name + ":late"); }
};

// Starting creates another object, whose behaviour must start in the same pass.
class Spawner : public platform::ClonedComponent<Spawner, Behaviour> {
public:
    Journal* journal = nullptr;
    bool spawns = true;

protected:
    void OnStart() override {
        journal->push_back(Object().name + ":start");
        if (!spawns) return;
        auto& born = Object().GetScene()->CreateObject("born").AddComponent<Spawner>();
        born.journal = journal;
        born.spawns = false;
    }
};

// Starting wakes another object up.
class Waker : public platform::ClonedComponent<Waker, Behaviour> {
public:
    Journal* journal = nullptr;
    SceneObject* sleeper = nullptr;

protected:
    void OnStart() override {
        journal->push_back(Object().name + ":start");
        sleeper->SetActive(true);
    }
};

// Its frame wakes other objects up, once.
class FrameWaker : public platform::ClonedComponent<FrameWaker, Behaviour> {
public:
    Journal* journal = nullptr;
    std::vector<SceneObject*> sleepers;

protected:
    void OnFrame(float /*deltaTime*/) override {
        journal->push_back(Object().name + ":frame");
        for (SceneObject* sleeper : sleepers) sleeper->SetActive(true);
        sleepers.clear();
    }
};

class SceneStepTest : public ::testing::Test {
protected:
    Stepper& AddStepper(const std::string& name) {
        SceneObject& object = engine.Current().CreateObject(name);
        object.AddComponent<Quiet>();
        auto& stepper = object.AddComponent<Stepper>();
        stepper.journal = &journal;
        return stepper;
    }

    Engine engine;
    Journal journal;
};

TEST_F(SceneStepTest, StepsOnlyWhatOverridesAFrameCallInRegistrationOrderEveryFrame) {
    AddStepper("a");
    SceneObject& late = engine.Current().CreateObject("b");
    late.AddComponent<LateStepper>().journal = &journal;
    AddStepper("c");
    for (int i = 0; i < 3; ++i) engine.Step(kFrame);
    EXPECT_EQ(journal, (Journal{"a:start", "c:start", "a:frame", "c:frame", "b:late", "a:frame", "c:frame",
                                "b:late", "a:frame", "c:frame", "b:late"}));
}

TEST_F(SceneStepTest, RemovalsDuringAndBetweenFramesTakeOutExactlyTheRemovedBehaviour) {
    Stepper& first = AddStepper("first");
    AddStepper("second");
    SceneObject& third = AddStepper("third").Object();
    SceneObject& fourth = AddStepper("fourth").Object();
    // Removed while the frame walks: not reached in that frame.
    first.removeOnFrame = &third;
    engine.Step(kFrame);
    EXPECT_EQ(journal, (Journal{"first:start", "second:start", "third:start", "fourth:start", "first:frame",
                                "second:frame", "fourth:frame"}));

    // The lists were closed up at the end of that frame; a later removal must still find its own entry.
    journal.clear();
    fourth.RemoveComponent(*fourth.GetComponent<Stepper>());
    first.Object().RemoveComponent(first);
    engine.Step(kFrame);
    EXPECT_EQ(journal, (Journal{"second:frame"}));
}

TEST_F(SceneStepTest, BehaviourStartsOnceWhenFirstActiveAndEnabledAndNewcomersStartInThePass) {
    SceneObject& object = engine.Current().CreateObject("host");
    object.SetActive(false);
    auto& spawner = object.AddComponent<Spawner>();
    spawner.journal = &journal;
    spawner.SetEnabled(false);
    engine.Step(kFrame);
    object.SetActive(true);
    engine.Step(kFrame);
    EXPECT_TRUE(journal.empty()) << "a disabled behaviour does not start";

    spawner.SetEnabled(true);
    engine.Step(kFrame);
    EXPECT_EQ(journal, (Journal{"host:start", "born:start"}));
    engine.Step(kFrame);
    EXPECT_EQ(journal.size(), 2U) << "each starts once";
}

// Most frames nothing waits to start; one woken up behind the start pass starts in the next one.
TEST_F(SceneStepTest, BehaviourWokenAfterItsPlaceInTheStartPassStartsOnTheNextFrame) {
    Stepper& sleeping = AddStepper("sleeper");
    sleeping.Object().SetActive(false);
    for (int i = 0; i < 3; ++i) engine.Step(kFrame);
    auto& waker = engine.Current().CreateObject("waker").AddComponent<Waker>();
    waker.journal = &journal;
    waker.sleeper = &sleeping.Object();
    engine.Step(kFrame);
    EXPECT_EQ(journal, (Journal{"waker:start"})) << "woken behind the pass: neither started nor stepped yet";
    journal.clear();
    engine.Step(kFrame);
    EXPECT_EQ(journal, (Journal{"sleeper:start", "sleeper:frame"}));
}

// Inactive behaviours wait out of the frame walk; woken in the middle of one, a behaviour registered after
// the waker steps in that same frame and one registered before it from the next, in registration order.
TEST_F(SceneStepTest, WokenBehaviourStepsAsIfItHadNeverBeenLeftOut) {
    SceneObject& behind = AddStepper("behind").Object();
    auto& waker = engine.Current().CreateObject("waker").AddComponent<FrameWaker>();
    waker.journal = &journal;
    SceneObject& ahead = AddStepper("ahead").Object();
    engine.Step(kFrame);
    behind.SetActive(false);
    ahead.SetActive(false);
    for (int i = 0; i < 3; ++i) engine.Step(kFrame);
    journal.clear();
    waker.sleepers = {&ahead, &behind};
    engine.Step(kFrame);
    EXPECT_EQ(journal, (Journal{"waker:frame", "ahead:frame"}));
    journal.clear();
    engine.Step(kFrame);
    EXPECT_EQ(journal, (Journal{"behind:frame", "waker:frame", "ahead:frame"}));
}

TEST_F(SceneStepTest, MovedObjectKeepsSteppingInItsNewScene) {
    Stepper& stepper = AddStepper("wanderer");
    engine.Step(kFrame);
    platform::Scene other("other");
    engine.Current().MoveRootTo(stepper.Object(), other);
    other.StepStart();
    other.StepFrame(kFrame);
    engine.Step(kFrame);
    EXPECT_EQ(journal, (Journal{"wanderer:start", "wanderer:frame", "wanderer:frame"}))
        << "stepped once in each scene, not started again, and gone from the first";
}

}  // namespace
