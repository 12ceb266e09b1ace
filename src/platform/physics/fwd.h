// Declarations of the physics module's classes, for headers that only pass them around.
#pragma once

namespace platform {

class BoxCollider;
class CapsuleCollider;
class Collider;
class ContactListener;
class PhysicsWorld;
class RigidBody;
class SphereCollider;
struct Collision;
struct RayHit;

}  // namespace platform
