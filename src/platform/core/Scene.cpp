/*
 * Owns trees of objects, services and the lists of behaviours to step. Objects join before they
 * are told they are active, and are told they are inactive before they leave. The engine calls the
 * Step methods once per phase. Destruction is queued during the frame and carried out by
 * FlushDestroyed, which then compacts the behaviour lists, since removal during a walk only blanks
 * an entry.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"

namespace platform {

// Each list is given the Behaviour member that holds its slot, so one behaviour can sit in several
// lists at once.
Scene::Scene(std::string sceneName)
    : name(std::move(sceneName)),
      behaviours(&Behaviour::registeredSlot),
      unstarted(&Behaviour::unstartedSlot),
      frameSteppers(&Behaviour::frameSlot),
      lateFrameSteppers(&Behaviour::lateFrameSlot) {}

Scene::~Scene() {
    for (auto& root : roots) {
        if (root->ActiveInHierarchy()) root->NotifyActive(false);
        root->LeaveScene();
    }
    // Freed only after each root has left, so a tree that is leaving can still reach the others.
    roots.clear();
    // Services go after the objects whose components still talked to them while leaving.
    while (!services.empty()) services.pop_back();
}

SceneObject& Scene::CreateObject(std::string objectName, SceneObject* parent) {
    if (parent != nullptr) return parent->CreateChild(std::move(objectName));
    return AddRoot(SceneObject::CreateDetached(std::move(objectName)));
}

SceneObject& Scene::AddRoot(std::unique_ptr<SceneObject> root) {
    SceneObject& ref = *root;
    TakeRoot(std::move(root));
    ref.JoinScene(this);
    if (ref.ActiveInHierarchy()) ref.NotifyActive(true);
    return ref;
}

void Scene::TakeRoot(std::unique_ptr<SceneObject> root) {
    // Both parent links are cleared before the activity is refreshed; AddRoot reads
    // ActiveInHierarchy only after that.
    root->parent = nullptr;
    root->transform.parent = nullptr;
    root->RefreshHierarchyActivity(false);
    roots.push_back(std::move(root));
}

std::unique_ptr<SceneObject> Scene::ReleaseRoot(SceneObject& root) {
    auto found = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == &root; });
    if (found == roots.end()) return nullptr;
    // Moved out before the erase, which would otherwise free the object. The caller must already
    // have made it leave the scene.
    std::unique_ptr<SceneObject> released = std::move(*found);
    roots.erase(found);
    return released;
}

SceneObject* Scene::Find(std::string_view objectName) const {
    // Top-level names win over nested ones: a root "A" in the last tree is found before a child
    // "A" in the first.
    for (const auto& root : roots) {
        if (root->name == objectName) return root.get();
    }
    for (const auto& root : roots) {
        if (SceneObject* found = root->FindDescendant(objectName)) return found;
    }
    return nullptr;
}

namespace {
void CollectTagged(SceneObject& object, std::string_view tag, std::vector<SceneObject*>& out) {
    // Inactive objects are left out here, whereas Find checks the name alone.
    if (object.ActiveInHierarchy() && object.CompareTag(tag)) out.push_back(&object);
    for (const auto& child : object.Children()) CollectTagged(*child, tag, out);
}
}  // namespace

std::vector<SceneObject*> Scene::FindWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (const auto& root : roots) CollectTagged(*root, tag, out);
    return out;
}

void Scene::MoveRootTo(SceneObject& root, Scene& other) {
    if (root.parent != nullptr || root.scene != this) {
        Log::Error("MoveRootTo '" + root.name + "': only a top-level object of this scene can move");
        return;
    }
    // The object goes inactive here and active again in AddRoot, so its components see a full
    // leave and join.
    if (root.ActiveInHierarchy()) root.NotifyActive(false);
    root.LeaveScene();
    other.AddRoot(ReleaseRoot(root));
}

void Scene::QueueDestroy(SceneObject& object) {
    // A second request for the same object is ignored. The object is flagged destroyed at once but
    // stays in place until the flush.
    if (!queued.insert(&object).second) return;
    object.destroyed = true;
    destroyQueue.push_back(&object);
}

void Scene::DestroyNow(SceneObject& object) {
    if (object.ActiveInHierarchy()) object.NotifyActive(false);
    object.LeaveScene();
    // The object is freed when this local goes out of scope, so callers must not use the reference
    // afterwards.
    std::unique_ptr<SceneObject> owned =
        object.parent != nullptr ? object.DetachFromParent() : ReleaseRoot(object);
}

namespace {
void ForgetSubtree(SceneObject& object, std::unordered_set<SceneObject*>& queued) {
    queued.erase(&object);
    for (const auto& child : object.Children()) ForgetSubtree(*child, queued);
}
}  // namespace

void Scene::FlushDestroyed() {
    // Destroying may queue more (OnDestroy of a behaviour destroying another object): loop until quiet.
    while (!destroyQueue.empty()) {
        std::vector<SceneObject*> batch;
        // Swapped out so that objects queued during this round go to a fresh list and not into the
        // one being walked.
        batch.swap(destroyQueue);
        for (SceneObject* object : batch) {
            // A queued object inside an already freed subtree was forgotten with it.
            if (!queued.contains(object)) continue;
            // Must come before the subtree is freed. With parent P and child C both queued, P's
            // turn forgets both, and C's pointer is then looked up but not followed.
            ForgetSubtree(*object, queued);
            DestroyNow(*object);
        }
    }
    CompactBehaviours();
}

void Scene::Register(Behaviour& behaviour) {
    // Numbers start at 1 and rise with each registration; StepFrame and StepLate derive their walk
    // limit from the same counter.
    behaviour.registrationOrder = ++registrations;
    // Joining inactive or disabled (a pooled copy, say): left out of the stepping lists between frames.
    if (!behaviour.IsActiveAndEnabled()) parkPending = true;
    behaviours.Add(behaviour);
    // A behaviour that comes over from another scene keeps what it has learnt there.
    if (!behaviour.started) {
        unstarted.Add(behaviour);
        startsPending = true;
    }
    if (behaviour.stepsFrame) frameSteppers.Add(behaviour);
    if (behaviour.stepsLateFrame) lateFrameSteppers.Add(behaviour);
}

void Scene::Unregister(Behaviour& behaviour) {
    behaviours.Remove(behaviour);
    unstarted.Remove(behaviour);
    frameSteppers.Remove(behaviour);
    lateFrameSteppers.Remove(behaviour);
}

void Scene::ActivityChanged(Behaviour& behaviour) {
    if (!behaviour.IsActiveAndEnabled()) {
        // The entry stays listed until CompactBehaviours parks it; until then the checks in
        // StepFrame and StepLate skip it.
        parkPending = true;
        return;
    }
    // StepStart passed over this behaviour while it was inactive and has cleared its flag since,
    // so the flag must be raised again.
    if (behaviour.unstartedSlot != BehaviourList::kAbsent) startsPending = true;
    frameSteppers.Wake(behaviour);
    lateFrameSteppers.Wake(behaviour);
}

void Scene::CompactBehaviours() {
    behaviours.Compact();
    unstarted.Compact();
    if (parkPending) {
        frameSteppers.CompactAndPark();
        lateFrameSteppers.CompactAndPark();
        parkPending = false;
    } else {
        frameSteppers.Compact();
        lateFrameSteppers.Compact();
    }
}

int Scene::BehaviourCount() const {
    int count = 0;
    // Entries removed since the last compaction are null, so Size() alone could count too many.
    for (size_t i = 0; i < behaviours.Size(); ++i) count += behaviours[i] != nullptr ? 1 : 0;
    return count;
}

void Scene::StepInput() {
    sequences.BeginFrame();
    // The size is read again on each turn, so a service added by a hook is called in the same
    // pass.
    for (size_t i = 0; i < services.size(); ++i) services[i].second->OnInput();
}

void Scene::StepFixed(float fixedDeltaTime) {
    for (size_t i = 0; i < services.size(); ++i) services[i].second->OnFixedStep(fixedDeltaTime);
}

void Scene::StepStart() {
    if (!startsPending) return;
    // Cleared before the walk, so a registration or activation during an OnStart raises it again
    // and the next frame looks once more.
    startsPending = false;
    // Behaviours registered by an OnStart are started in this same pass, as they join at the end.
    for (size_t i = 0; i < unstarted.Size(); ++i) {
        Behaviour* b = unstarted[i];
        if (b == nullptr || !b->live || !b->enabled) continue;
        // Marked and unlisted before the call, because OnStart may remove the behaviour; b is not
        // touched afterwards.
        b->started = true;
        unstarted.Remove(*b);
        b->OnStart();
    }
}

void Scene::StepFrame(float deltaTime) {
    // After 7 registrations the limit is 8, the number the next behaviour to register will get.
    frameSteppers.BeginWalk(registrations + 1);
    while (Behaviour* b = frameSteppers.Next()) {
        // A behaviour can be switched off earlier in the same walk, so its state is checked right
        // before the call.
        if (!b->started || !b->live || !b->enabled) continue;
        b->OnFrame(deltaTime);
        // The do-nothing OnFrame ran, so nothing of this class steps. An OnFrame that removed its own
        // behaviour blanked the entry: b is read only while it is still listed.
        if (frameSteppers.Current() == b && !b->stepsFrame) frameSteppers.Remove(*b);
    }
    for (size_t i = 0; i < services.size(); ++i) services[i].second->OnFrame(deltaTime);
}

void Scene::StepSequences(float deltaTime) {
    sequences.Step(deltaTime);
}

void Scene::StepLate(float deltaTime) {
    lateFrameSteppers.BeginWalk(registrations + 1);
    while (Behaviour* b = lateFrameSteppers.Next()) {
        if (!b->started || !b->live || !b->enabled) continue;
        b->OnLateFrame(deltaTime);
        if (lateFrameSteppers.Current() == b && !b->stepsLateFrame) lateFrameSteppers.Remove(*b);
    }
    for (size_t i = 0; i < services.size(); ++i) services[i].second->OnLateFrame(deltaTime);
}

void Scene::StepDraw() {
    for (size_t i = 0; i < services.size(); ++i) services[i].second->OnDraw();
}

void Scene::NotifyFocus(bool focused) {
    for (size_t i = 0; i < behaviours.Size(); ++i) {
        // Disabled behaviours are told as well, as long as they are live; the frame steps also ask
        // for enabled.
        if (Behaviour* b = behaviours[i]; b != nullptr && b->live) b->OnFocusChanged(focused);
    }
}

void Scene::NotifyQuit() {
    for (size_t i = 0; i < behaviours.Size(); ++i) {
        if (Behaviour* b = behaviours[i]; b != nullptr && b->live) b->OnQuit();
    }
}

}  // namespace platform
