// SceneObject - a named object in a scene (or in a template tree) with a
// placement node, an active flag, a physics layer (0-31), a tag and components.
//
// Ownership: a scene owns its top-level objects, an object owns its children
// and its components. Template trees live outside any scene (CreateDetached)
// and are copied into scenes with Instantiate. Activation follows the
// hierarchy: an object is active in the hierarchy when it and all its
// ancestors are active; components hear about changes of that state.
// Destroy() in a scene takes effect at the end of the frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/ObjectComponent.h"
#include "platform/core/Transform.h"

namespace platform {

class SceneObject {
public:
    explicit SceneObject(std::string name = "Object");
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // A top-level object outside every scene: a template, or a tree built before it joins a scene.
    [[nodiscard]] static std::unique_ptr<SceneObject> CreateDetached(std::string name);

    std::string name;
    std::string tag = "Untagged";

    [[nodiscard]] Transform& GetTransform() noexcept { return transform; }
    [[nodiscard]] const Transform& GetTransform() const noexcept { return transform; }
    [[nodiscard]] Scene* GetScene() const noexcept { return scene; }
    [[nodiscard]] SceneObject* Parent() const noexcept { return parent; }
    [[nodiscard]] const std::vector<std::unique_ptr<SceneObject>>& Children() const noexcept {
        return children;
    }

    [[nodiscard]] int Layer() const noexcept { return layer; }
    void SetLayer(int newLayer);
    [[nodiscard]] bool CompareTag(std::string_view other) const { return tag == other; }

    [[nodiscard]] bool ActiveSelf() const noexcept { return active; }
    [[nodiscard]] bool ActiveInHierarchy() const noexcept { return activeInHierarchy; }
    void SetActive(bool value);
    [[nodiscard]] bool IsDestroyed() const noexcept { return destroyed; }

    // A new child at the origin of this object.
    SceneObject& CreateChild(std::string childName);
    // Takes ownership of a detached tree and places it under this object (local pose kept).
    SceneObject& AdoptChild(std::unique_ptr<SceneObject> child);
    // Moves this object under newParent (nullptr: top level of its scene).
    void SetParent(SceneObject* newParent, bool worldPositionStays = true);
    // Room for `count` children in all, so that children taken in up to that many do not allocate.
    void ReserveChildren(int count);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<ObjectComponent, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    void RemoveComponent(ObjectComponent& component);
    [[nodiscard]] const std::vector<std::unique_ptr<ObjectComponent>>& Components() const noexcept {
        return components;
    }

    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& c : components) {
            if (auto* found = As<T>(*c)) return found;
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& c : components) {
            if (auto* found = As<T>(*c)) out.push_back(found);
        }
        for (const auto& child : children) child->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const {
        for (const SceneObject* node = this; node != nullptr; node = node->parent) {
            if (T* found = node->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    // Depth-first search of this object's descendants (not itself) by name.
    [[nodiscard]] SceneObject* FindDescendant(std::string_view descendantName) const;

private:
    // The component as a T, or nullptr. A class nothing can derive from is told by its exact type, which
    // is far cheaper than a cast that searches the class tree (lookups run per object, per frame).
    template <class T>
    [[nodiscard]] static T* As(ObjectComponent& component) {
        if constexpr (std::is_final_v<T>) {
            return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
        } else {
            return dynamic_cast<T*>(&component);
        }
    }

    friend class Scene;
    friend struct TreeCloner;
    friend void Destroy(SceneObject&);

    void Attach(std::unique_ptr<ObjectComponent> component);
    // Sets the scene of the whole subtree and tells its components (nullptr: leaving the scene).
    void JoinScene(Scene* newScene);
    void LeaveScene();
    void NotifyActive(bool nowActive);
    std::unique_ptr<SceneObject> DetachFromParent();
    // Recomputes the cached hierarchy activity of this object and its descendants after its own flag or its
    // parent changed. whenChanged stops at the first node whose value stays, valid only while every
    // descendant's cache was right before the change.
    void RefreshHierarchyActivity(bool whenChanged);

    Transform transform{*this};
    std::vector<std::unique_ptr<ObjectComponent>> components;
    std::vector<std::unique_ptr<SceneObject>> children;
    Scene* scene = nullptr;
    SceneObject* parent = nullptr;
    int layer = 0;
    bool active = true;
    bool activeInHierarchy = true;  // active and every ancestor active; kept by RefreshHierarchyActivity
    bool destroyed = false;
};

// Copies a template tree (see CloneMap): under parent when given, else at the
// top level of scene (default: the engine's current scene). The copy joins the
// scene after every reference inside it has been remapped.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr, Scene* scene = nullptr);
// Copies a tree into a new detached tree (a template made from a template).
[[nodiscard]] std::unique_ptr<SceneObject> InstantiateDetached(const SceneObject& original);
// Removes the object at the end of the frame (at once for objects outside a scene's frame).
void Destroy(SceneObject& object);

}  // namespace platform
