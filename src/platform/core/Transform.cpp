/*
 * Computes world placement by walking up the parent links on each call, with nothing cached. The
 * setters turn a world value into the parent's space and store it as a local one; without a parent
 * the two are the same. Changes to the hierarchy go through the owning object.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace platform {

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children[static_cast<size_t>(index)];
}

int Transform::SiblingIndex() const {
    if (parent == nullptr) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children) {
        if (child->owner->name != head) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name, so a failed search below one child moves on to the next. For
        // "a/b/c" the head is "a", and "b/c" is searched below it.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* node = this; node != nullptr; node = node->parent) {
        // The walk begins at this node, so a transform counts as its own child.
        if (node == &ancestor) return true;
    }
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    owner->SetParent(newParent == nullptr ? nullptr : newParent->owner, worldPositionStays);
}

Mat4 Transform::LocalMatrix() const {
    // Translation times rotation times scale, built in place: the products with the translation's identity
    // part and the scale's zeros add only exact zeros, so this is the same matrix without 64 multiplies.
    Mat4 m = glm::mat4_cast(localRotation);
    // Each column is a rotated local axis, so scaling the columns applies the scale before the
    // rotation.
    m[0] *= localScale.x;
    m[1] *= localScale.y;
    m[2] *= localScale.z;
    m[3] = Vec4(localPosition, 1.0F);
    return m;
}

Mat4 Transform::LocalToWorldMatrix() const {
    return parent == nullptr ? LocalMatrix() : parent->LocalToWorldMatrix() * LocalMatrix();
}

Mat4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

Vec3 Transform::Position() const {
    return parent == nullptr ? localPosition : parent->TransformPoint(localPosition);
}

void Transform::SetPosition(const Vec3& world) {
    // Needs an invertible parent matrix, which a zero scale on the parent or above it rules out.
    localPosition = parent == nullptr ? world : parent->InverseTransformPoint(world);
}

Quat Transform::Rotation() const {
    return parent == nullptr ? localRotation : parent->Rotation() * localRotation;
}

void Transform::SetRotation(const Quat& world) {
    // Takes the parent's turn out first: with the parent at 90 degrees, a world turn of 120 about
    // the same axis stores 30. Normalizing keeps rounding errors from building up.
    localRotation = parent == nullptr ? world : glm::normalize(glm::inverse(parent->Rotation()) * world);
}

Vec3 Transform::LossyScale() const {
    // Multiplies axis by axis and ignores rotation, so below a turned, unevenly scaled parent it
    // is only an approximation.
    return parent == nullptr ? localScale : parent->LossyScale() * localScale;
}

void Transform::SetPositionAndRotation(const Vec3& world, const Quat& rotation) {
    SetPosition(world);
    SetRotation(rotation);
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& up) {
    SetRotation(LookRotation(worldTarget - Position(), up));
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return Vec3(LocalToWorldMatrix() * Vec4(local, 1.0F));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(WorldToLocalMatrix() * Vec4(world, 1.0F));
}

}  // namespace platform
