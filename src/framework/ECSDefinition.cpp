/*
 * Keeps the run-time side of the component and group numbering in one process-wide table and
 * throws on whatever contradicts the fixed ids. Init publishes the table sizes and registers the
 * framework's groups; other groups arrive through RegisterGroup, which ends in BindGroup.
 * Component classes are bound lazily, by the first runtime lookup with an object of the class.
 * CreateGroupModel builds its instances from the factories BindGroup stored.
 */
#include "framework/ECSDefinition.h"

#include <array>
#include <stdexcept>
#include <string>

#include "framework/ComponentGroup.h"
#include "framework/LifeTimeGroup.h"
#include "framework/TopDownCharacterGroup.h"
#include "framework/backpack/LifeTimeGroup2.h"
#include "framework/battle/LifeTimeGroup.h"
#include "platform/core/Log.h"

namespace Tessel {
namespace {

// A null entry means nothing is bound to that id or slot yet. The type_info pointers are not
// owned; the objects behind them last until the program ends.
struct Tables {
    bool initialized = false;
    int typeNumbers = 0;
    int groupNumbers = 0;
    std::array<const std::type_info*, kComponentTypeCount> componentClasses{};
    std::array<const std::type_info*, kGroupSlotCount> groupClasses{};
    std::array<std::unique_ptr<ComponentGroup<>> (*)(), kGroupSlotCount> factories{};
};

Tables& State() {
    static Tables tables;
    return tables;
}

// Logs before throwing, so the text is kept even where the exception is swallowed.
// std::out_of_range derives from std::logic_error, so a handler for the latter catches both kinds.
[[noreturn]] void Refuse(const std::string& text, bool missingKey) {
    platform::Log::Error("ECSDefinition: " + text);
    if (missingKey) throw std::out_of_range(text);
    throw std::logic_error(text);
}

// ComponentBitOf wraps its shift modulo 64, so an unchecked id of 64 would yield the bit of id 0.
int CheckedId(ComponentTypeId type) {
    const int id = static_cast<int>(type);
    if (id < 0 || id >= kComponentTypeCount)
        Refuse("no component type has the id " + std::to_string(id), true);
    return id;
}

}  // namespace

void ECSDefinition::Init() {
    Tables& tables = State();
    if (tables.initialized) return;
    tables.initialized = true;
    tables.typeNumbers = kComponentTypeCount;
    tables.groupNumbers = kGroupSlotCount;
    RegisterGroups<LifeTimeGroup, TopDownCharacterGroup, kro::BackPack::LifeTimeGroup2,
                   kro::Battle::LifeTimeGroup>();
}

bool ECSDefinition::initialized() noexcept {
    return State().initialized;
}
int ECSDefinition::TypeNumbers() noexcept {
    return State().typeNumbers;
}
int ECSDefinition::groupNumbers() noexcept {
    return State().groupNumbers;
}

int ECSDefinition::GetComponentId(ComponentTypeId type) {
    return CheckedId(type);
}

int ECSDefinition::GetComponentId(const IComponent& component) {
    const std::type_info& exact = typeid(component);
    // A subclass that merely inherits its base's binding fails here. Entity::GetComponent relies
    // on this, as it casts the slot's pointer without a run-time check.
    if (exact != component.BoundClass()) {
        Refuse(std::string("the class ") + exact.name() + " has no component id of its own", true);
    }
    const int id = CheckedId(component.ComponentType());
    const std::type_info*& bound = State().componentClasses[static_cast<std::size_t>(id)];
    if (bound == nullptr) {
        bound = &exact;
    } else if (*bound != exact) {
        Refuse(std::string("the component id of ") +
                   std::string(kComponentTypeNames[static_cast<std::size_t>(id)]) + " is already bound to " +
                   bound->name() + "; " + exact.name() + " cannot take it too",
               false);
    }
    return id;
}

std::uint64_t ECSDefinition::GetComponentBit(ComponentTypeId type) {
    return ComponentBitOf(ComponentTypeId{CheckedId(type)});
}

std::uint64_t ECSDefinition::GetComponentBit(const IComponent& component) {
    return ComponentBitOf(ComponentTypeId{GetComponentId(component)});
}

int ECSDefinition::GetComponentGroupIDSlot(const std::type_info& groupClass) {
    const auto& classes = State().groupClasses;
    for (std::size_t slot = 0; slot < classes.size(); ++slot) {
        if (classes[slot] != nullptr && *classes[slot] == groupClass) return static_cast<int>(slot);
    }
    Refuse(std::string("the group class ") + groupClass.name() + " is not registered", true);
}

std::unique_ptr<ComponentGroup<>> ECSDefinition::CreateGroupModel(int slot) {
    if (slot < 0 || slot >= kGroupSlotCount) Refuse("no group slot " + std::to_string(slot), true);
    const auto factory = State().factories[static_cast<std::size_t>(slot)];
    return factory != nullptr ? factory() : nullptr;
}

void ECSDefinition::BindGroup(int slot, const std::type_info& groupClass, ModelFactory factory) {
    if (slot < 0 || slot >= kGroupSlotCount) Refuse("no group slot " + std::to_string(slot), true);
    const auto index = static_cast<std::size_t>(slot);
    Tables& tables = State();
    const GroupSlotInfo& info = kGroupSlots[index];
    if (tables.groupClasses[index] != nullptr) {
        if (*tables.groupClasses[index] == groupClass) return;
        Refuse(std::string("the slot of ") + std::string(info.name) + " is already taken by " +
                   tables.groupClasses[index]->name() + "; " + groupClass.name() + " cannot take it too",
               false);
    }
    // Builds a throwaway instance to ask for its target bits. The match is exact: slot 18 targets
    // AIInputComponent, id 17, so the model must report 1 << 17 = 131072 and no further bit.
    if (factory()->GetTargetBits() != ComponentBitOf(info.target)) {
        Refuse(std::string(groupClass.name()) + " does not start with the component of " +
                   std::string(info.name) + " (" +
                   std::string(kComponentTypeNames[static_cast<std::size_t>(info.target)]) + ")",
               false);
    }
    // Written after the checks, so a refused class leaves the slot as it was.
    tables.groupClasses[index] = &groupClass;
    tables.factories[index] = factory;
}

// Group registrations go too: the next Init restores the framework's own, while scene groups must
// be registered again.
void ECSDefinition::ResetForTesting() {
    State() = Tables{};
}

}  // namespace Tessel
