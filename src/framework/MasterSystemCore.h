// MasterSystemCore - what the three master system copies (Tessel, backpack,
// battle) share: the scene's bundles and entity manager, the systems in
// construction order, their per-frame phases, and the frame itself.
//
// The master system owns the bundles, the entity manager and every system it
// was given; `Systems()` and the phase arrays only list them. Removing a
// system takes it out of the arrays but keeps it alive, with its listeners
// subscribed, until the master system is destroyed. Per frame:
//   1. every long pre-update system: StartPreUpdate, then OnPreUpdate until finished;
//   2. updateSystems[i] for i = 0, 1, ... while i < the current count: the
//      array is read afresh at every step, so a removal during the phase
//      shifts later systems down (the one that moves into a passed index is
//      skipped this frame) and an added system is updated if still ahead;
//   3. every long post-update system likewise.
// The arrays change only in AddSystem/RemoveSystem; a frame allocates nothing.
// Main thread only; not updated after Destructor().
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/EntityManager.h"
#include "framework/SystemPhases.h"

namespace Tessel {

template <class SystemT, class EventT, class FunctionT, class StatT>
class MasterSystemCore {
public:
    MasterSystemCore(const MasterSystemCore&) = delete;
    MasterSystemCore& operator=(const MasterSystemCore&) = delete;

    [[nodiscard]] EventT& GetGameEvent() const noexcept { return *gameEvent; }
    [[nodiscard]] FunctionT& GetGameFunction() const noexcept { return *gameFunction; }
    [[nodiscard]] EntityManager& GetEntityManager() const noexcept { return *entityManager; }
    [[nodiscard]] StatT& GetGameStat() const noexcept { return *gameStat; }

    [[nodiscard]] const std::vector<SystemT*>& Systems() const noexcept { return systems; }
    [[nodiscard]] const std::vector<IUpdateSystem*>& UpdateSystems() const noexcept { return updateSystems; }
    [[nodiscard]] const std::vector<IPreUpdateSystem*>& LongPreUpdateSystems() const noexcept {
        return longPreUpdateSystems;
    }
    [[nodiscard]] const std::vector<IPostUpdateSystem*>& LongUpdateSystems() const noexcept {
        return longUpdateSystems;
    }
    [[nodiscard]] int SystemsCount() const noexcept { return static_cast<int>(systems.size()); }
    [[nodiscard]] int UpdateSystemCount() const noexcept { return static_cast<int>(updateSystems.size()); }
    [[nodiscard]] int LongPreUpdateNumbers() const noexcept {
        return static_cast<int>(longPreUpdateSystems.size());
    }
    [[nodiscard]] int LongUpdateNumbers() const noexcept {
        return static_cast<int>(longUpdateSystems.size());
    }

    // Appends the system to `Systems()` and, when it updates, to the update array.
    // Nothing else: no references, no SetupEvents, no long phases.
    SystemT& AddSystem(std::unique_ptr<SystemT> system) {
        SystemT& added = *system;
        owned.push_back(std::move(system));
        systems.push_back(&added);
        if (auto* update = dynamic_cast<IUpdateSystem*>(&added)) updateSystems.push_back(update);
        return added;
    }

    // Takes the first occurrence out of `Systems()` and the update array. The system is
    // not destroyed and keeps its listeners: it still reacts to events.
    void RemoveSystem(SystemT& system) {
        EraseFirst(systems, &system);
        if (auto* update = dynamic_cast<IUpdateSystem*>(&system)) EraseFirst(updateSystems, update);
    }

    // OnDestroy of every listed system in order, then the arrays and the entity manager's chunks go.
    void Destructor() {
        for (std::size_t i = 0; i < systems.size(); ++i) systems[i]->OnDestroy();
        systems.clear();
        updateSystems.clear();
        entityManager->OnDestroy();
    }

protected:
    explicit MasterSystemCore(StatT& stat)
        : gameEvent(std::make_unique<EventT>()),
          gameFunction(std::make_unique<FunctionT>()),
          entityManager(std::make_unique<EntityManager>(*gameEvent)),
          gameStat(&stat) {}
    ~MasterSystemCore() = default;

    // Takes the systems over in their order and fills `Systems()`.
    void Adopt(std::vector<std::unique_ptr<SystemT>> given) {
        owned.reserve(given.size());
        systems.reserve(given.size());
        for (auto& system : given) {
            systems.push_back(system.get());
            owned.push_back(std::move(system));
        }
    }

    template <class MasterT>
    void GiveReferences(SystemT& system, MasterT& master) {
        system.masterSystem = &master;
        system.gameEvent = gameEvent.get();
        system.gameFunction = gameFunction.get();
        system.entityManager = entityManager.get();
        system.gameStat = gameStat;
    }

    // Sorts the system into the phases it implements. A late-update system is
    // recognised but never driven, so it is listed nowhere.
    void Classify(SystemT& system) {
        if (auto* update = dynamic_cast<IUpdateSystem*>(&system)) updateSystems.push_back(update);
        if (auto* pre = dynamic_cast<IPreUpdateSystem*>(&system)) longPreUpdateSystems.push_back(pre);
        if (auto* post = dynamic_cast<IPostUpdateSystem*>(&system)) longUpdateSystems.push_back(post);
    }

    // Template and backpack construction: each system gets its references, is
    // classified and subscribes before the next one gets its references.
    template <class MasterT>
    void SetupOneByOne(MasterT& master, std::vector<std::unique_ptr<SystemT>> given) {
        Adopt(std::move(given));
        const std::size_t count = systems.size();
        for (std::size_t i = 0; i < count; ++i) {
            SystemT& system = *systems[i];
            GiveReferences(system, master);
            Classify(system);
            system.SetupEvents();
        }
    }

    void RunFrame(float deltaTime) {
        for (std::size_t i = 0; i < longPreUpdateSystems.size(); ++i) {
            IPreUpdateSystem* system = longPreUpdateSystems[i];
            system->StartPreUpdate();
            while (!system->IsFinishedPreUpdate()) system->OnPreUpdate(deltaTime);
        }
        for (std::size_t i = 0; i < updateSystems.size(); ++i) updateSystems[i]->OnUpdate(deltaTime);
        for (std::size_t i = 0; i < longUpdateSystems.size(); ++i) {
            IPostUpdateSystem* system = longUpdateSystems[i];
            system->StarPostUpdate();
            while (!system->IsFinishedPostUpdate()) system->OnPostUpdate(deltaTime);
        }
    }

    // Declared first so they outlive the systems' references to them.
    std::unique_ptr<EventT> gameEvent;
    std::unique_ptr<FunctionT> gameFunction;
    std::unique_ptr<EntityManager> entityManager;
    StatT* gameStat;

private:
    template <class T>
    static void EraseFirst(std::vector<T*>& list, T* item) {
        const auto found = std::find(list.begin(), list.end(), item);
        if (found != list.end()) list.erase(found);
    }

    std::vector<std::unique_ptr<SystemT>> owned;
    std::vector<SystemT*> systems;
    std::vector<IPreUpdateSystem*> longPreUpdateSystems;
    std::vector<IUpdateSystem*> updateSystems;
    std::vector<IPostUpdateSystem*> longUpdateSystems;
};

}  // namespace Tessel
