// Transform - the placement node of a scene object: local position, rotation
// and scale relative to its parent, and the parent/children links.
//
// Every SceneObject has exactly one Transform, which lives inside it. The
// hierarchy itself (who owns whom) is kept by SceneObject; Transform answers
// spatial questions. World values are computed from the parent chain on
// demand, so a moved parent moves its children at once. Units: world units,
// rotations as unit quaternions.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/fwd.h"

namespace platform {

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 localPosition{0, 0, 0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1, 1, 1};

    [[nodiscard]] SceneObject& Object() const { return *owner; }
    [[nodiscard]] Transform* Parent() const noexcept { return parent; }
    [[nodiscard]] const std::vector<Transform*>& Children() const noexcept { return children; }
    [[nodiscard]] int ChildCount() const noexcept { return static_cast<int>(children.size()); }
    [[nodiscard]] Transform* GetChild(int index) const;
    [[nodiscard]] int SiblingIndex() const;
    // Direct or nested child by name; a path "a/b" walks names level by level.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;

    // Moves this node under parent (nullptr: top level of its scene). Keeps the
    // world pose when worldPositionStays is true.
    void SetParent(Transform* newParent, bool worldPositionStays = true);

    [[nodiscard]] Mat4 LocalMatrix() const;
    [[nodiscard]] Mat4 LocalToWorldMatrix() const;
    [[nodiscard]] Mat4 WorldToLocalMatrix() const;

    [[nodiscard]] Vec3 Position() const;
    void SetPosition(const Vec3& world);
    [[nodiscard]] Quat Rotation() const;
    void SetRotation(const Quat& world);
    [[nodiscard]] Vec3 LossyScale() const;
    [[nodiscard]] Vec3 EulerAngles() const { return ToEulerDegrees(Rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(EulerDegrees(degrees.x, degrees.y, degrees.z)); }
    void SetPositionAndRotation(const Vec3& world, const Quat& rotation);

    [[nodiscard]] Vec3 Forward() const { return Rotation() * kForward; }
    [[nodiscard]] Vec3 Right() const { return Rotation() * kRight; }
    [[nodiscard]] Vec3 Up() const { return Rotation() * kUp; }
    void LookAt(const Vec3& worldTarget, const Vec3& up = kUp);
    void Translate(const Vec3& worldOffset) { SetPosition(Position() + worldOffset); }

    [[nodiscard]] Vec3 TransformPoint(const Vec3& local) const;
    [[nodiscard]] Vec3 InverseTransformPoint(const Vec3& world) const;
    [[nodiscard]] Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
    [[nodiscard]] Vec3 InverseTransformDirection(const Vec3& world) const {
        return glm::inverse(Rotation()) * world;
    }

private:
    friend class SceneObject;
    friend class Scene;
    friend struct TreeCloner;
    SceneObject* owner;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
};

}  // namespace platform
