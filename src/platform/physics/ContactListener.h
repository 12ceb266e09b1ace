// ContactListener - the interface through which components hear about contacts.
//
// Any component (usually a Behaviour) may also derive from ContactListener.
// After each physics step the world calls, for every pair that started
// touching in that step, every listener on the object of each collider
// involved and, when a collider sits on a child of its rigid body, on the
// body's object too. Behaviours hear only while active and enabled; other
// components while their object is active. Calls happen once per pair until
// it separates; a pair that meets again is reported again.
//   OnTriggerEnter(other): at least one side is a trigger, at least one side
//                          has a rigid body; other is the collider on the far side.
//   OnCollisionEnter(c):   two solid colliders, at least one on a moving
//                          (non-kinematic) body.
#pragma once

#include "platform/physics/fwd.h"

namespace platform {

class ContactListener {
public:
    ContactListener() = default;
    ContactListener(const ContactListener&) = default;
    ContactListener& operator=(const ContactListener&) = default;
    virtual ~ContactListener() = default;

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
};

}  // namespace platform
