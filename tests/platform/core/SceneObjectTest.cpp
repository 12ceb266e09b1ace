/*
 * Builds small object trees in an engine's current scene or as detached templates and checks how
 * transforms, activity, behaviour callbacks, cloning and component lookup act on them. The
 * callback tests attach a recorder that writes the object's name and the call into a list owned by
 * the fixture, then step the engine and compare the whole list. Calls made before the list is
 * attached go unrecorded, so the moment of attaching decides what a test sees. Activity is checked
 * against a second answer worked out from the parent chain, and local matrices against one
 * composed with glm.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/CloneMap.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

using platform::Behaviour;
using platform::Engine;
using platform::SceneObject;
using platform::Vec3;

// Records the lifecycle calls it receives, in order.
class Recorder : public platform::ClonedComponent<Recorder, Behaviour> {
public:
    // Not owned; while it is null the recorder stays silent, as it does in the cloning test.
    std::vector<std::string>* calls = nullptr;
    SceneObject* target = nullptr;  // a reference that copies must remap

    // The map leads from originals to their copies: a target inside the cloned tree becomes its
    // copy, one outside stays as it is.
    void RemapReferences(const platform::CloneMap& map) override { map.RemapInPlace(target); }

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnStart() override { Note("start"); }
    void OnFrame(float) override { Note("frame"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* what) {
        if (calls != nullptr) calls->push_back(Object().name + ":" + what);
    }
};

class SceneObjectTest : public ::testing::Test {
protected:
    Engine engine;
    std::vector<std::string> calls;
};

TEST_F(SceneObjectTest, ChildFollowsParentInWorldSpace) {
    SceneObject& parent = engine.Current().CreateObject("parent");
    SceneObject& child = parent.CreateChild("child");
    child.GetTransform().localPosition = Vec3(1, 0, 0);
    parent.GetTransform().localPosition = Vec3(0, 0, 5);
    // A quarter turn about Y takes the child's local (1, 0, 0) to (0, 0, -1), so its world z is 5
    // - 1 = 4.
    parent.GetTransform().SetEulerAngles(Vec3(0, 90, 0));
    const Vec3 world = child.GetTransform().Position();
    EXPECT_NEAR(world.x, 0.0F, 1e-5F);
    EXPECT_NEAR(world.z, 4.0F, 1e-5F);

    // true keeps the world pose: the child leaves its parent, yet its world z stays 4.
    child.SetParent(nullptr, true);
    EXPECT_EQ(child.Parent(), nullptr);
    EXPECT_NEAR(child.GetTransform().Position().z, 4.0F, 1e-5F);
}

TEST_F(SceneObjectTest, BehaviourLifecycleFollowsActivationAndFrames) {
    SceneObject& object = engine.Current().CreateObject("a");
    object.SetActive(false);
    // The object is already inactive, so adding the component triggers no create or enable, which
    // leaves time to attach the list first.
    auto& recorder = object.AddComponent<Recorder>();
    recorder.calls = &calls;
    EXPECT_TRUE(calls.empty()) << "an inactive object's behaviour is not created yet";

    object.SetActive(true);
    engine.Step(1.0F / 60);
    engine.Step(1.0F / 60);
    // This already disables the behaviour, so the later destruction adds only destroy, not a
    // second disable.
    object.SetActive(false);
    platform::Destroy(object);
    engine.Step(1.0F / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:create", "a:enable", "a:start", "a:frame", "a:frame",
                                               "a:disable", "a:destroy"}));
}

TEST_F(SceneObjectTest, InstantiateRemapsInnerReferencesAndKeepsOuterOnes) {
    auto prefab = SceneObject::CreateDetached("prefab");
    SceneObject& muzzle = prefab->CreateChild("muzzle");
    SceneObject& outside = engine.Current().CreateObject("outside");
    auto& inner = prefab->AddComponent<Recorder>();
    // One reference points inside the template and the other at a scene object, to tell remapped
    // from kept.
    inner.target = &muzzle;
    auto& outer = muzzle.AddComponent<Recorder>();
    outer.target = &outside;

    SceneObject& copy = platform::Instantiate(*prefab);
    SceneObject& second = platform::Instantiate(*prefab);
    auto* copiedInner = copy.GetComponent<Recorder>();
    ASSERT_NE(copiedInner, nullptr);
    EXPECT_EQ(copiedInner->target, copy.FindDescendant("muzzle"));
    EXPECT_EQ(copy.FindDescendant("muzzle")->GetComponent<Recorder>()->target, &outside);

    copy.GetTransform().localPosition = Vec3(3, 0, 0);
    copiedInner->target = nullptr;
    EXPECT_EQ(inner.target, &muzzle) << "a copy's change never reaches the template";
    EXPECT_EQ(second.GetComponent<Recorder>()->target, second.FindDescendant("muzzle"));
    EXPECT_EQ(second.GetTransform().localPosition, Vec3(0, 0, 0));
}

TEST_F(SceneObjectTest, DestroyIsDeferredToTheEndOfTheFrameAndFreesTheSubtree) {
    SceneObject& parent = engine.Current().CreateObject("parent");
    SceneObject& child = parent.CreateChild("child");
    // The object is active, so create and enable have already run inside AddComponent, before the
    // list is attached; that is why the expected list begins with start.
    child.AddComponent<Recorder>().calls = &calls;
    platform::Destroy(child);
    // Parent and child are both marked, yet the child must be taken down once only.
    platform::Destroy(parent);
    EXPECT_NE(engine.Current().Find("child"), nullptr);
    engine.Step(1.0F / 60);
    EXPECT_EQ(engine.Current().Find("parent"), nullptr);
    // The doomed object still plays out the frame in which it was destroyed.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"child:start", "child:frame", "child:disable", "child:destroy"}));
}

TEST_F(SceneObjectTest, ReparentingUnderOwnDescendantIsRefused) {
    platform::LogCapture log;
    SceneObject& parent = engine.Current().CreateObject("parent");
    SceneObject& child = parent.CreateChild("child");
    // The parent links would otherwise close into a loop; the call is refused with one logged
    // error and the tree stays as it was.
    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_EQ(log.ErrorCount(), 1);
}

}  // namespace

namespace {

// Two final classes and a class with a final subclass: lookups by exact type and by base class.
class Marker : public platform::ClonedComponent<Marker, Behaviour> {};
class FinalMarker final : public platform::ClonedComponent<FinalMarker, Behaviour> {};
class OtherFinalMarker final : public platform::ClonedComponent<OtherFinalMarker, Behaviour> {};
// Derives from Recorder through the cloning base, which is what lets a lookup for Recorder find
// it.
class FinalRecorder final : public platform::ClonedComponent<FinalRecorder, Recorder> {};

TEST_F(SceneObjectTest, LookupsFindTheAskedClassAndItsSubclassesOnly) {
    SceneObject& object = engine.Current().CreateObject("holder");
    auto& marker = object.AddComponent<Marker>();
    auto& derived = object.AddComponent<FinalRecorder>();
    auto& final = object.AddComponent<FinalMarker>();
    EXPECT_EQ(object.GetComponent<FinalMarker>(), &final);
    EXPECT_EQ(object.GetComponent<FinalRecorder>(), &derived);
    EXPECT_EQ(object.GetComponent<Recorder>(), &derived) << "a base class finds its subclass";
    EXPECT_EQ(object.GetComponent<Marker>(), &marker);
    EXPECT_EQ(object.GetComponent<OtherFinalMarker>(), nullptr);
    SceneObject& child = object.CreateChild("child");
    auto& childFinal = child.AddComponent<FinalMarker>();
    EXPECT_EQ(object.GetComponentsInChildren<FinalMarker>(),
              (std::vector<FinalMarker*>{&final, &childFinal}));
    // The child has no FinalRecorder of its own, so the search climbs to its parent.
    EXPECT_EQ(child.GetComponentInParent<FinalRecorder>(), &derived);
}

}  // namespace

namespace {

// Activity as the hierarchy defines it, walked afresh: the object and every ancestor active.
bool WalkedActivity(const SceneObject& object) {
    for (const SceneObject* node = &object; node != nullptr; node = node->Parent()) {
        if (!node->ActiveSelf()) return false;
    }
    return true;
}

// Descends into every child, because one changed flag can alter the activity of a whole subtree;
// step names the change in a failure message.
void ExpectActivityAgreesWithTheWalk(const SceneObject& object, const std::string& step) {
    EXPECT_EQ(object.ActiveInHierarchy(), WalkedActivity(object)) << object.name << " after " << step;
    for (const auto& child : object.Children()) ExpectActivityAgreesWithTheWalk(*child, step);
}

TEST_F(SceneObjectTest, HierarchyActivityFollowsEveryChangeOfFlagsAndParents) {
    SceneObject& root = engine.Current().CreateObject("root");
    SceneObject& other = engine.Current().CreateObject("other");
    SceneObject& middle = root.CreateChild("middle");
    SceneObject& leaf = middle.CreateChild("leaf");
    auto detached = SceneObject::CreateDetached("detached");
    detached->CreateChild("detachedChild");
    detached->SetActive(false);

    // The steps build on one another, so their order counts: with the middle switched off under an
    // inactive root, reactivating the root must not bring the middle or the leaf back. Captures
    // are by reference, so the detached tree is handed over when its step runs, not when the table
    // is built.
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"deactivating the root", [&] { root.SetActive(false); }},
        {"switching off a child under an inactive root", [&] { middle.SetActive(false); }},
        {"reactivating the root", [&] { root.SetActive(true); }},
        {"reactivating the child", [&] { middle.SetActive(true); }},
        {"deactivating another top-level object", [&] { other.SetActive(false); }},
        {"moving the leaf under it", [&] { leaf.SetParent(&other); }},
        {"moving the leaf to the top level", [&] { leaf.SetParent(nullptr); }},
        {"moving the middle under the inactive object", [&] { middle.SetParent(&other); }},
        {"adopting an inactive detached tree", [&] { root.AdoptChild(std::move(detached)); }},
        {"reactivating the adopted tree", [&] { root.FindDescendant("detached")->SetActive(true); }},
        {"reactivating the other object", [&] { other.SetActive(true); }},
    };
    for (const auto& [step, change] : steps) {
        change();
        // Every tree in the scene is walked after each step, so a change that wrongly touches an
        // unrelated object shows up too.
        for (const auto& top : engine.Current().Roots()) ExpectActivityAgreesWithTheWalk(*top, step);
    }

    // A copy of an inactive template with an inactive child inside knows both at once.
    auto prefab = SceneObject::CreateDetached("prefab");
    prefab->CreateChild("off").SetActive(false);
    prefab->CreateChild("on");
    prefab->SetActive(false);
    SceneObject& copy = platform::Instantiate(*prefab);
    ExpectActivityAgreesWithTheWalk(copy, "instantiating");
    copy.SetActive(true);
    // The child named off must stay inactive after the copy is switched on, because its own flag
    // was cloned as false.
    ExpectActivityAgreesWithTheWalk(copy, "activating the copy");
    EXPECT_TRUE(copy.FindDescendant("on") != nullptr && copy.FindDescendant("on")->ActiveInHierarchy());
}

TEST(TransformTest, LocalMatrixIsTranslationTimesRotationTimesScale) {
    struct Pose {
        platform::Vec3 position;
        platform::Vec3 eulerDegrees;
        platform::Vec3 scale;
    };
    const std::vector<Pose> poses = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{3, -2, 7.5F}, {0, 90, 0}, {1, 1, 1}},
        {{-1, 4, 0.25F}, {30, -45, 10}, {2, 0.5F, 3}},
        {{0.1F, 0.2F, 0.3F}, {170, 5, -80}, {-1, 1, 0}},
    };
    for (const Pose& pose : poses) {
        auto object = SceneObject::CreateDetached("posed");
        platform::Transform& transform = object->GetTransform();
        transform.localPosition = pose.position;
        transform.SetEulerAngles(pose.eulerDegrees);
        transform.localScale = pose.scale;
        // The rotation is read back from the transform, so the order of composition is under test,
        // not the conversion from Euler angles.
        const platform::Mat4 expected = glm::scale(
            glm::translate(platform::Mat4(1.0F), pose.position) * glm::mat4_cast(transform.localRotation),
            pose.scale);
        // Compared exactly, without tolerance: LocalMatrix must give the same values as the glm
        // product, even for the negative and zero scales of the last pose.
        EXPECT_EQ(transform.LocalMatrix(), expected)
            << "euler " << pose.eulerDegrees.x << " " << pose.eulerDegrees.y << " " << pose.eulerDegrees.z;
    }
}

}  // namespace
