/*
 * Builds, reparents, copies and frees trees of objects, keeping three structures in step: the
 * owning child lists, the matching links between transforms, and the cached hierarchy activity. An
 * object taken under a parent has its links and cache set before it attaches to the scene, and
 * attach hooks precede activation hooks; on the way out, deactivation precedes detach. Copies are
 * built without a scene and have their references remapped before placement, so no hook sees a
 * half-built tree.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/CloneMap.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace platform {

// The owner is set by Attach or by cloning, after construction, so a component's constructor must
// not call this.
Transform& ObjectComponent::GetTransform() const {
    return owner->GetTransform();
}

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

// Members are destroyed in reverse declaration order: children first, then components, then the
// transform.
SceneObject::~SceneObject() = default;

std::unique_ptr<SceneObject> SceneObject::CreateDetached(std::string objectName) {
    return std::make_unique<SceneObject>(std::move(objectName));
}

void SceneObject::SetLayer(int newLayer) {
    if (newLayer < 0 || newLayer > 31) {
        Log::Error("SceneObject '" + name + "': layer " + std::to_string(newLayer) +
                   " is outside 0-31; kept " + std::to_string(layer));
        return;
    }
    layer = newLayer;
}

// Hooks follow the effective state, not the flag: under an inactive parent, switching this object
// on changes active but leaves activeInHierarchy false, so no component is told.
void SceneObject::SetActive(bool value) {
    if (active == value) return;
    const bool was = activeInHierarchy;
    active = value;
    RefreshHierarchyActivity(true);
    if (scene != nullptr && was != activeInHierarchy) NotifyActive(activeInHierarchy);
}

void SceneObject::RefreshHierarchyActivity(bool whenChanged) {
    const bool now = active && (parent == nullptr || parent->activeInHierarchy);
    if (whenChanged && now == activeInHierarchy) return;
    activeInHierarchy = now;
    for (const auto& child : children) child->RefreshHierarchyActivity(whenChanged);
}

void SceneObject::NotifyActive(bool nowActive) {
    // Components may add components while hearing this; walk by index.
    for (size_t i = 0; i < components.size(); ++i) components[i]->OnActiveChanged(nowActive);
    for (size_t i = 0; i < children.size(); ++i) {
        // A child switched off by its own flag was inactive before and stays so, hence its whole
        // subtree is skipped.
        if (children[i]->active) children[i]->NotifyActive(nowActive);
    }
}

// The scene pointer is set before the hooks, and parents attach before their children. Activation
// is a separate pass by the caller, once the whole subtree is attached.
void SceneObject::JoinScene(Scene* newScene) {
    scene = newScene;
    for (size_t i = 0; i < components.size(); ++i) components[i]->OnAttach(*newScene);
    for (size_t i = 0; i < children.size(); ++i) children[i]->JoinScene(newScene);
}

// Runs in the opposite order to JoinScene, children first. The pointer is cleared last so that
// GetScene() still answers inside OnDetach.
void SceneObject::LeaveScene() {
    if (scene == nullptr) return;
    Scene& old = *scene;
    for (size_t i = 0; i < children.size(); ++i) children[i]->LeaveScene();
    for (size_t i = 0; i < components.size(); ++i) components[i]->OnDetach(old);
    scene = nullptr;
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    return AdoptChild(CreateDetached(std::move(childName)));
}

// The child must be non-null and have no parent or scene yet, since no old links are undone here.
SceneObject& SceneObject::AdoptChild(std::unique_ptr<SceneObject> child) {
    SceneObject& ref = *child;
    ref.parent = this;
    ref.transform.parent = &transform;
    transform.children.push_back(&ref.transform);
    children.push_back(std::move(child));
    ref.RefreshHierarchyActivity(false);
    if (scene != nullptr) {
        ref.JoinScene(scene);
        if (ref.ActiveInHierarchy()) ref.NotifyActive(true);
    }
    return ref;
}

// Requires a parent. The caller receives ownership, so dropping the result frees this object.
std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    auto& siblings = parent->children;
    auto found =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // Ownership leaves the slot before the erase, which would otherwise delete this object while
    // its method is running.
    std::unique_ptr<SceneObject> self = std::move(*found);
    siblings.erase(found);
    std::erase(parent->transform.children, &transform);
    parent = nullptr;
    transform.parent = nullptr;
    RefreshHierarchyActivity(false);
    return self;
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    // The walk starts at newParent itself, so making an object its own parent is refused too.
    for (const SceneObject* node = newParent; node != nullptr; node = node->parent) {
        if (node == this) {
            Log::Error("SceneObject '" + name + "': cannot become a child of its own descendant");
            return;
        }
    }
    if (parent == nullptr && scene == nullptr) {
        Log::Error("SceneObject '" + name + "': a detached top-level object joins a tree through AdoptChild");
        return;
    }
    // Pose and activity are read before detaching, because that changes the parent links and
    // recomputes the cache as if this were a top-level object.
    const Vec3 worldPosition = transform.Position();
    const Quat worldRotation = transform.Rotation();
    const bool was = ActiveInHierarchy();
    Scene* oldScene = scene;

    // Holds the object alive while no list owns it.
    std::unique_ptr<SceneObject> self = parent != nullptr ? DetachFromParent() : scene->ReleaseRoot(*this);
    // A new parent in a detached tree has no scene; the object then leaves its old scene and joins
    // none.
    Scene* newScene = newParent != nullptr ? newParent->scene : oldScene;
    if (oldScene != newScene) {
        if (was && oldScene != nullptr) NotifyActive(false);
        LeaveScene();
    }
    if (newParent != nullptr) {
        parent = newParent;
        transform.parent = &newParent->transform;
        newParent->transform.children.push_back(&transform);
        newParent->children.push_back(std::move(self));
        RefreshHierarchyActivity(false);
    } else {
        newScene->TakeRoot(std::move(self));
    }
    // Restored before JoinScene, so attach and activation hooks see the final placement.
    if (worldPositionStays) transform.SetPositionAndRotation(worldPosition, worldRotation);
    const bool now = ActiveInHierarchy();
    // A change of scene replays the full join, while a move within one scene reports only the net
    // change: an active object placed under an inactive parent has was true and now false, and
    // gets a single deactivation.
    if (oldScene != newScene) {
        if (newScene != nullptr) {
            JoinScene(newScene);
            if (now) NotifyActive(true);
        }
    } else if (scene != nullptr && was != now) {
        NotifyActive(now);
    }
}

void SceneObject::ReserveChildren(int count) {
    if (count <= 0) return;
    children.reserve(static_cast<std::size_t>(count));
    transform.children.reserve(static_cast<std::size_t>(count));
}

// The component is owned and listed before its hooks run. Without a scene none run here; JoinScene
// attaches it later.
void SceneObject::Attach(std::unique_ptr<ObjectComponent> component) {
    ObjectComponent& ref = *component;
    ref.owner = this;
    components.push_back(std::move(component));
    if (scene != nullptr) {
        ref.OnAttach(*scene);
        if (ActiveInHierarchy()) ref.OnActiveChanged(true);
    }
}

// Ignores a component this object does not own. Otherwise the component is freed here, so
// references to it dangle afterwards.
void SceneObject::RemoveComponent(ObjectComponent& component) {
    auto found = std::find_if(components.begin(), components.end(),
                              [&](const auto& c) { return c.get() == &component; });
    if (found == components.end()) return;
    if (scene != nullptr) {
        if (ActiveInHierarchy()) component.OnActiveChanged(false);
        component.OnDetach(*scene);
    }
    // Erase by pointer again: the hooks above may have changed the list.
    std::erase_if(components, [&](const auto& c) { return c.get() == &component; });
}

// Each child's subtree is searched before its next sibling: with children A and X, where A also
// holds an X, the X inside A is returned.
SceneObject* SceneObject::FindDescendant(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (child->name == descendantName) return child.get();
        if (SceneObject* found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

// Friend of SceneObject: builds the copy's private links directly.
struct TreeCloner {
    // Copies one node and recurses, calling no scene hooks. Every source object, transform and
    // component is mapped to its copy, and cloned gathers the new components for the later remap.
    // Scene and destroyed keep their defaults.
    static std::unique_ptr<SceneObject> Clone(const SceneObject& source, CloneMap& map,
                                              std::vector<ObjectComponent*>& cloned) {
        auto copy = SceneObject::CreateDetached(source.name);
        copy->tag = source.tag;
        copy->layer = source.layer;
        copy->active = source.active;
        copy->transform.localPosition = source.transform.localPosition;
        copy->transform.localRotation = source.transform.localRotation;
        copy->transform.localScale = source.transform.localScale;
        map.Add(&source, copy.get());
        map.Add(&source.transform, &copy->transform);
        for (const auto& component : source.components) {
            std::unique_ptr<ObjectComponent> duplicate = component->Clone();
            duplicate->owner = copy.get();
            map.Add(component.get(), duplicate.get());
            component->RecordClonedParts(*duplicate, map);
            cloned.push_back(duplicate.get());
            copy->components.push_back(std::move(duplicate));
        }
        for (const auto& child : source.children) {
            // The recursive call returns an unlinked child, so both the object and transform links
            // are made here.
            std::unique_ptr<SceneObject> childCopy = Clone(*child, map, cloned);
            childCopy->parent = copy.get();
            childCopy->transform.parent = &copy->transform;
            copy->transform.children.push_back(&childCopy->transform);
            copy->children.push_back(std::move(childCopy));
        }
        return copy;
    }
    // The whole copy, its cached activity set once the tree is complete.
    static std::unique_ptr<SceneObject> CloneTree(const SceneObject& source, CloneMap& map,
                                                  std::vector<ObjectComponent*>& cloned) {
        std::unique_ptr<SceneObject> copy = Clone(source, map, cloned);
        // New nodes start with a cached activity of true. Stopping at unchanged values would end
        // at an active root and leave a switched-off child marked active, so the full walk is
        // forced.
        copy->RefreshHierarchyActivity(false);
        return copy;
    }
};

namespace {

std::unique_ptr<SceneObject> CopyWithRemap(const SceneObject& original) {
    CloneMap map;
    std::vector<ObjectComponent*> cloned;
    std::unique_ptr<SceneObject> copy = TreeCloner::CloneTree(original, map, cloned);
    // Remapping waits for the complete tree, because a component on the root may refer to a
    // grandchild whose copy is made later.
    for (ObjectComponent* component : cloned) component->RemapReferences(map);
    return copy;
}

}  // namespace

// A given parent wins and the scene argument is then ignored. With no scene to use this throws, as
// a reference result cannot report failure.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, Scene* scene) {
    std::unique_ptr<SceneObject> copy = CopyWithRemap(original);
    if (parent != nullptr) return parent->AdoptChild(std::move(copy));
    Scene* target = scene != nullptr ? scene : Engine::CurrentScene();
    if (target == nullptr) {
        Log::Error("Instantiate '" + original.name + "': there is no scene to place the copy in");
        throw std::logic_error("Instantiate without a scene");
    }
    return target->AddRoot(std::move(copy));
}

std::unique_ptr<SceneObject> InstantiateDetached(const SceneObject& original) {
    return CopyWithRemap(original);
}

// In a scene the object is only queued and stays usable until the flush. In a detached tree it is
// freed before this returns, with no detach hooks, so the reference is dead afterwards.
void Destroy(SceneObject& object) {
    if (object.scene != nullptr) {
        object.scene->QueueDestroy(object);
        return;
    }
    if (object.parent == nullptr) {
        Log::Error("Destroy '" + object.name + "': a detached top-level object is freed by its owner");
        return;
    }
    // Outside a scene nothing is iterating the tree: free it now.
    std::unique_ptr<SceneObject> self = object.DetachFromParent();
}

}  // namespace platform
