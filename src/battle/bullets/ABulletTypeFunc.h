// ABulletTypeFunc - a bullet's kind of flight and its reaction to touching a
// character; each bullet instance holds its own copy (Union), so kinds may
// keep per-bullet state. IBulletTypeFuncReqSetup marks kinds that prepare a
// freshly spawned bullet; the gun (or the thrower) calls BulletSetup right
// after the spawn. Called by BulletSystem on the main thread.
#pragma once

namespace platform {
class Transform;
}  // namespace platform

namespace kro::Battle {

class BulletComponent;
class BulletGroup;
class SystemBaseItems;

class ABulletTypeFunc {
public:
    ABulletTypeFunc() = default;
    ABulletTypeFunc(const ABulletTypeFunc&) = default;
    ABulletTypeFunc& operator=(const ABulletTypeFunc&) = delete;
    virtual ~ABulletTypeFunc() = default;

    bool isRemoveOnHit = true;  // remove the bullet once its damage was applied

    // A character was touched; hitObject is its placement node.
    virtual void Hit(BulletComponent& bullet, platform::Transform& hitObject,
                     SystemBaseItems& systemBaseItems) = 0;
    virtual void BulletIterate(BulletGroup& group, SystemBaseItems& systemBaseItems, float deltaTime) = 0;
};

class IBulletTypeFuncReqSetup {
public:
    virtual ~IBulletTypeFuncReqSetup() = default;
    virtual void BulletSetup(BulletComponent& bullet, SystemBaseItems& systemBaseItems) = 0;

protected:
    IBulletTypeFuncReqSetup() = default;
    IBulletTypeFuncReqSetup(const IBulletTypeFuncReqSetup&) = default;
    IBulletTypeFuncReqSetup& operator=(const IBulletTypeFuncReqSetup&) = default;
};

}  // namespace kro::Battle
