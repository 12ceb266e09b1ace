// A scene with a physics world, helpers to place colliders and bodies, and a
// behaviour that records the contacts its object hears.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace physics_test {

using platform::Vec3;

// Keeps what it hears in plain members that tests read through the reference returned by Record.
class ContactRecorder : public platform::ClonedComponent<ContactRecorder, platform::Behaviour>,
                        public platform::ContactListener {
public:
    std::vector<std::string> triggers;  // names of the other colliders' objects
    std::vector<std::string> collisions;
    platform::Collision lastCollision;
    // Stays -1 until a collision is heard, which also marks the first one for the handler below.
    int stepOfFirstCollision = -1;

    void OnTriggerEnter(platform::Collider& other) override { triggers.push_back(other.Object().name); }
    void OnCollisionEnter(const platform::Collision& collision) override {
        collisions.push_back(collision.collider->Object().name);
        // Overwritten by each new collision, whereas the step number keeps the first.
        lastCollision = collision;
        if (stepOfFirstCollision < 0)
            stepOfFirstCollision = Object().GetScene()->Service<platform::PhysicsWorld>().StepCount();
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    // The clock is reset through a static call, so its state would otherwise carry over between
    // tests. Members are built first, so this runs after the engine exists.
    PhysicsTest() { platform::FrameClock::Reset(); }

    platform::Scene& Scene() { return engine.Current(); }
    platform::PhysicsWorld& World() { return Scene().Service<platform::PhysicsWorld>(); }

    // Only the local position is set, which is also the world position as long as the object has
    // no parent.
    platform::SceneObject& Place(const std::string& name, const Vec3& position, int layer = 0) {
        platform::SceneObject& object = Scene().CreateObject(name);
        object.GetTransform().localPosition = position;
        object.SetLayer(layer);
        return object;
    }
    // Static simply because no body is added; Body() on its object turns it into a moving or
    // kinematic one.
    platform::BoxCollider& StaticBox(const std::string& name, const Vec3& position, const Vec3& size,
                                     int layer = 0) {
        return Place(name, position, layer).AddComponent<platform::BoxCollider>(size);
    }
    // A ground box whose top face lies at y = 0.
    platform::BoxCollider& Ground(float width = 20.0F) {
        return StaticBox("ground", Vec3(0, -0.5F, 0), Vec3(width, 1, width));
    }
    // Defaults to a falling body. Passing false twice gives one that keeps the velocity a test
    // sets.
    platform::RigidBody& Body(platform::SceneObject& object, bool kinematic = false, bool gravity = true) {
        auto& body = object.AddComponent<platform::RigidBody>();
        body.SetKinematic(kinematic);
        body.SetUseGravity(gravity);
        return body;
    }
    ContactRecorder& Record(platform::SceneObject& object) { return object.AddComponent<ContactRecorder>(); }

    // Runs headless frames until the world has taken the given number of further fixed steps.
    void Steps(int count) {
        // Counts steps the world has taken instead of frames, as the two need not match. The
        // target is relative to now, and a count of 0 runs no frame.
        const int target = World().StepCount() + count;
        while (World().StepCount() < target) engine.Step(platform::FrameClock::kHeadlessDeltaTime);
    }

    platform::Engine engine;
};

}  // namespace physics_test
