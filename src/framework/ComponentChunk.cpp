/*
 * Stores and recycles the group instances of one slot and answers distance queries over them.
 * AddEntity binds a model if needed, then reuses a freed index or has CreateInstance build a new
 * instance; the index is written into the entity's groupIds, which is how RemoveEntity and Holds
 * find it again. The instances list is the common view of both kinds of storage, pages and heap,
 * and its positions are the indices. Removal only clears isActivated, so code that walks the list
 * must test that flag before using an instance's entity.
 */
#include "framework/ComponentChunk.h"

#include <limits>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace Tessel {
namespace {

std::string Describe(const Entity& entity) {
    return entity.gameObject != nullptr ? "\"" + entity.gameObject->name + "\"" : "(no object)";
}

// Pages grow with the chunk, so that the chunks of groups that stay small stay small too.
constexpr std::size_t kFirstPageInstances = 16;
// Page capacities run 16, 32, 64 and so on up to 1024 and then stay there; the first seven pages
// together hold 2032 instances.
constexpr std::size_t kLargestPageInstances = 1024;

float SquaredDistance(const Entity& entity, const platform::Vec3& position) {
    const platform::Vec3 d = entity.transform->Position() - position;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

// Members initialise in declaration order, so bits reads groupModel before it is moved into model,
// and layout reads model afterwards; reordering the fields would break this. Without a model, bits
// comes from the slot table, so IsTarget works before a class is bound.
ComponentChunk::ComponentChunk(std::unique_ptr<ComponentGroup<>> groupModel, int slot)
    : groupSlotID(slot),
      bits(groupModel != nullptr ? groupModel->GetTargetBits()
                                 : ComponentBitOf(kGroupSlots[static_cast<std::size_t>(slot)].target)),
      model(std::move(groupModel)),
      layout(model != nullptr ? model->Layout() : GroupLayout{}) {}

ComponentChunk::~ComponentChunk() {
    DestroyInstances();
}

void ComponentChunk::AddEntity(Entity& entity) {
    // Every bit of the chunk must be set in the entity: bits 011 against entity bits 010 leaves
    // 001, so the entity is passed over silently.
    if (!IsTarget(entity)) return;
    if (model == nullptr && !BindModel()) return;
    if (Holds(entity)) {
        platform::Log::Error(
            "ComponentChunk " + std::string(kGroupSlots[static_cast<std::size_t>(groupSlotID)].name) +
            ": entity " + Describe(entity) + " is already registered here; the add is ignored");
        return;
    }
    int& index = entity.groupIds[static_cast<std::size_t>(groupSlotID)];
    // The last freed index goes first: after removing 2 and then 5, the next add gets 5. Init runs
    // again on an instance that served another entity, so it must reset whatever that one left
    // behind.
    if (!bannedIndex.empty()) {
        const int k = bannedIndex.back();
        ComponentGroup<>& group = *instances[static_cast<std::size_t>(k)];
        group.entity = &entity;
        index = k;
        group.isActivated = true;
        group.Init(entity);
        bannedIndex.pop_back();
        return;
    }
    // The size before the append is the new instance's index, and it is stored before Init runs.
    // The entity pointer is assigned only after Init has returned, so an Init should work from its
    // argument.
    index = static_cast<int>(instances.size());
    CreateInstance(entity).entity = &entity;
}

ComponentGroup<>& ComponentChunk::CreateInstance(Entity& entity) {
    if (layout.size == 0) {
        heapInstances.push_back(model->CloneModel(entity));
        instances.push_back(heapInstances.back().get());
        return *instances.back();
    }
    // The current page is full, or none is open yet: take the next reserved page, and allocate
    // only when there is none.
    if (pageRoom == 0) {
        if (openPages == pages.size()) AppendPage();
        pageRoom = pages[openPages].capacity;
        ++openPages;
    }
    Page& page = pages[openPages - 1];
    // Slots fill from the front: with capacity 16 and pageRoom 13, three are taken and the new
    // instance starts at 3 * layout.size.
    std::byte* slot = page.memory.get() + (page.capacity - pageRoom) * layout.size;
    ComponentGroup<>& group = *layout.construct(slot);
    --pageRoom;
    // Listed before Init, so that DestroyInstances still finds and destroys the instance if Init
    // throws.
    instances.push_back(&group);
    // Created and then Init'ed, as CloneModel does.
    group.Init(entity);
    return group;
}

void ComponentChunk::AppendPage() {
    const std::size_t capacity =
        pages.empty() ? kFirstPageInstances : std::min(pages.back().capacity * 2, kLargestPageInstances);
    const std::size_t alignment = std::max(layout.alignment, alignof(std::max_align_t));
    auto* memory =
        static_cast<std::byte*>(::operator new (capacity* layout.size, std::align_val_t{alignment}));
    // Memory from aligned new must be released with the same alignment, so the deleter carries it
    // along.
    pages.push_back({std::unique_ptr<std::byte, PageFree>(memory, PageFree{alignment}), capacity});
}

void ComponentChunk::Reserve(std::size_t count) {
    if (model == nullptr && !BindModel()) return;
    instances.reserve(count);
    // Up to count instances may be free at once, so the free list needs the same room.
    bannedIndex.reserve(count);
    if (layout.size == 0) {
        heapInstances.reserve(count);
        return;
    }
    // The pages a chunk growing one instance at a time would make, made now: the same sizes in the same
    // order, so the reservation changes no address arithmetic.
    std::size_t room = pageRoom;
    for (std::size_t p = openPages; p < pages.size(); ++p) room += pages[p].capacity;
    // On a fresh chunk, Reserve(40) adds pages of 16 and 32, giving room for 48. openPages stays
    // 0, so CreateInstance later fills them in order.
    while (instances.size() + room < count) {
        AppendPage();
        room += pages.back().capacity;
    }
}

// Instances in pages were built in raw memory, so their destructors must be called by hand before
// the pages go; heap instances are destroyed by their owning pointers. Resetting the page counters
// lets the chunk be filled again, with model and layout kept.
void ComponentChunk::DestroyInstances() noexcept {
    if (layout.size != 0) {
        for (ComponentGroup<>* group : instances) group->~ComponentGroup();
    }
    instances.clear();
    heapInstances.clear();
    pages.clear();
    openPages = 0;
    pageRoom = 0;
}

void ComponentChunk::RemoveEntity(Entity& entity) {
    // The entity's bits must still include the group's when this is called; if they were cleared
    // first, the call returns here and the instance stays active.
    if (!IsTarget(entity)) return;
    if (!Holds(entity)) {
        // A second removal without an add in between would put one index on the free list twice.
        platform::Log::Error(
            "ComponentChunk " + std::string(kGroupSlots[static_cast<std::size_t>(groupSlotID)].name) +
            ": entity " + Describe(entity) + " is not registered here; the removal is ignored");
        return;
    }
    const int k = entity.groupIds[static_cast<std::size_t>(groupSlotID)];
    instances[static_cast<std::size_t>(k)]->isActivated = false;
    bannedIndex.push_back(k);
}

void ComponentChunk::OnDestroy() {
    DestroyInstances();
    // Old indices would point at destroyed instances, and GetEntityNumbers, which subtracts this
    // list's size, would go negative.
    bannedIndex.clear();
}

std::vector<Entity*> ComponentChunk::GetEntityCloseToPoint(const platform::Vec3& position,
                                                           float distance) const {
    std::vector<Entity*> found;
    GetEntityCloseToPoint(position, distance, found);
    return found;
}

void ComponentChunk::GetEntityCloseToPoint(const platform::Vec3& position, float distance,
                                           std::vector<Entity*>& out) const {
    out.clear();
    const float limit = distance * distance;
    for (const ComponentGroup<>* group : instances) {
        // The flag comes first because a freed instance keeps its old entity pointer, which may no
        // longer be valid. Squares are compared to save the root: an offset of (3, 4, 0) gives 25
        // and is within distance 5.
        if (group->isActivated && SquaredDistance(*group->entity, position) <= limit)
            out.push_back(group->entity);
    }
}

Entity* ComponentChunk::GetClosestEntityToPoint(const platform::Vec3& position) const {
    float best = std::numeric_limits<float>::infinity();
    Entity* result = nullptr;
    for (const ComponentGroup<>* group : instances) {
        if (!group->isActivated) continue;
        const float d = SquaredDistance(*group->entity, position);
        if (d < best) {
            best = d;
            result = group->entity;
        }
    }
    return result;
}

// The lowest active index, which need not be the longest registered entity, since freed indices
// are reused.
Entity* ComponentChunk::GetFirstEntity() const noexcept {
    for (const ComponentGroup<>* group : instances) {
        if (group->isActivated) return group->entity;
    }
    return nullptr;
}

// groupIds keeps its value after a removal, so the index alone proves nothing. If A leaves index 3
// and B takes it over, A still says 3, but the instance points at B and the answer for A is false.
bool ComponentChunk::Holds(const Entity& entity) const noexcept {
    const int k = entity.groupIds[static_cast<std::size_t>(groupSlotID)];
    if (k < 0 || k >= static_cast<int>(instances.size())) return false;
    const ComponentGroup<>& group = *instances[static_cast<std::size_t>(k)];
    return group.isActivated && group.entity == &entity;
}

// Demands the exact class, not a base of it, because Walk casts to T and may step through pages by
// sizeof(T). The model must be bound; Walk calls this only when instances exist, which implies it.
void ComponentChunk::CheckClass(const std::type_info& asked) const {
    const ComponentGroup<>& instanceModel = *model;
    if (typeid(instanceModel) == asked) return;
    platform::Log::Error("ComponentChunk " +
                         std::string(kGroupSlots[static_cast<std::size_t>(groupSlotID)].name) +
                         ": its instances are " + typeid(instanceModel).name() + ", not " + asked.name());
    throw std::bad_cast();
}

// Layout is taken together with the model, since it decides where instances are stored. After a
// failure model stays null, so the next matching add tries again and logs again.
bool ComponentChunk::BindModel() {
    model = ECSDefinition::CreateGroupModel(groupSlotID);
    if (model != nullptr) {
        layout = model->Layout();
        return true;
    }
    platform::Log::Error("ComponentChunk " +
                         std::string(kGroupSlots[static_cast<std::size_t>(groupSlotID)].name) +
                         ": no group class is registered for this slot; entity not tracked here");
    return false;
}

}  // namespace Tessel
