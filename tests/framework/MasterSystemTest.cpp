/*
 * Pins the order in which master systems wire, update and tear down their systems. Probe systems
 * write each call into a shared journal, and hooks on the probes let a test inspect or change the
 * system list in the middle of a call. The framework and backpack masters wire and subscribe one
 * system at a time, while the battle master wires all of them before any subscribes. Probes are
 * owned by the master once it is built, so the raw pointers kept by the tests are valid only while
 * they stay alive there.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FakeEcs.h"
#include "SceneStubs.h"
#include "framework/MasterSystem.h"
#include "framework/backpack/MasterSystem.h"
#include "framework/battle/MasterSystem.h"

namespace {

using Journal = std::vector<std::string>;
using namespace fakes;

// A system that writes what happens to it into a journal.
template <class Base>
class Probe : public Base, public Tessel::IUpdateSystem {
public:
    // The journal is kept by pointer and must outlive the probe, which also writes during
    // teardown.
    Probe(std::string systemName, Journal& log) : name(std::move(systemName)), journal(&log) {}

    void SetupEvents() override {
        Note("events");
        // The hook runs before this probe subscribes, so a test sees the wiring exactly as it
        // stands at that moment.
        if (onSetupEvents) onSetupEvents();
        // The gameEvent reference must already be set here. The listener notes how many entities
        // the move group holds, which tells whether the entity manager handled the spawn before
        // this probe. It captures this, so the probe has to live as long as the event can call it.
        this->gameEvent->onSpawnedEntity.Append([this](Tessel::Entity&) {
            Note("spawned:" + std::to_string(this->entityManager->template GetEntityNumbers<MoveGroup>()));
        });
    }
    void OnDestroy() override { Note("destroy"); }
    void OnUpdate(float) override {
        Note("update");
        if (onUpdate) onUpdate();
    }

    std::string name;
    std::function<void()> onSetupEvents;
    std::function<void()> onUpdate;

protected:
    void Note(const std::string& what) { journal->push_back(name + "." + what); }
    Journal* journal;
};

// Probes named s0, s1, ... for a master system; out keeps pointers to them.
template <class Base>
std::vector<std::unique_ptr<Base>> MakeProbes(int count, Journal& journal, std::vector<Probe<Base>*>& out) {
    std::vector<std::unique_ptr<Base>> systems;
    for (int i = 0; i < count; ++i) {
        auto probe = std::make_unique<Probe<Base>>("s" + std::to_string(i), journal);
        // The pointer is stored before the move, after which the list owns the probe.
        out.push_back(probe.get());
        systems.push_back(std::move(probe));
    }
    return systems;
}

class MasterSystemTest : public EcsTest {
protected:
    // The master keeps the address of this stat, so it lives in the fixture and outlasts the
    // masters built inside the tests.
    Tessel::GameStat stat;
    Journal journal;
    std::vector<Probe<Tessel::AGameSystem>*> probes;

    std::unique_ptr<Tessel::MasterSystem> Build(int count) {
        auto systems = MakeProbes(count, journal, probes);
        return std::make_unique<Tessel::MasterSystem>(stat, std::move(systems));
    }
    Journal Frame(Tessel::MasterSystem& master) {
        // Drops the notes from construction and earlier frames, so the result holds one frame
        // only.
        journal.clear();
        master.OnUpdate(0.016F);
        return journal;
    }
};

TEST_F(MasterSystemTest, EachSystemSubscribesBeforeTheNextGetsItsReferences) {
    std::vector<std::string> seen;
    // Stays null while the constructor runs the hook below, so the hook may look at the probes but
    // not at master.
    std::unique_ptr<Tessel::MasterSystem> master;
    auto systems = MakeProbes(4, journal, probes);
    probes[2]->onSetupEvents = [&] {
        seen.push_back(probes[2]->gameEvent != nullptr && probes[2]->entityManager != nullptr &&
                               probes[2]->gameStat == &stat
                           ? "third wired"
                           : "third empty");
        // The fourth probe's pointers are still null at this point, so a system must not reach for
        // a later one while it subscribes.
        seen.push_back(probes[3]->gameEvent == nullptr && probes[3]->masterSystem == nullptr
                           ? "fourth empty"
                           : "fourth wired");
    };
    master = std::make_unique<Tessel::MasterSystem>(stat, std::move(systems));
    EXPECT_EQ(seen, (std::vector<std::string>{"third wired", "fourth empty"}));
    EXPECT_EQ(probes[3]->masterSystem, master.get());
    EXPECT_EQ(master->SystemsCount(), 4);
    EXPECT_EQ(master->UpdateSystemCount(), 4);

    Move move;
    Tessel::Entity entity;
    entity.AddComponent(move);
    journal.clear();
    master->GetGameEvent().onSpawnedEntity.Raise(entity);
    // Had the probe been called first, the group would still be empty and the note would read
    // "s0.spawned:0".
    EXPECT_EQ(journal[0], "s0.spawned:1") << "the entity manager registered it first";
}

TEST_F(MasterSystemTest, BackpackCopyBuildsTheSameWay) {
    kro::BackPack::GameStat backpackStat;
    std::vector<Probe<kro::BackPack::AGameSystem>*> backpackProbes;
    auto systems = MakeProbes(2, journal, backpackProbes);
    // Recorded in a flag because the hook runs inside the constructor; it is checked once the
    // master is complete.
    bool secondEmptyDuringFirst = false;
    backpackProbes[0]->onSetupEvents = [&] {
        secondEmptyDuringFirst = backpackProbes[1]->gameEvent == nullptr;
    };
    kro::BackPack::MasterSystem master(backpackStat, std::move(systems));
    EXPECT_TRUE(secondEmptyDuringFirst);
    EXPECT_EQ(backpackProbes[1]->gameStat, &backpackStat);
    journal.clear();
    master.OnUpdate(0.1F);
    EXPECT_EQ(journal, (Journal{"s0.update", "s1.update"}));
}

TEST_F(MasterSystemTest, RemovingLaterSystemsEndsTheUpdatePhaseOfThatFrame) {
    auto master = Build(5);
    probes[1]->onUpdate = [&] {
        // The loop walks the probe list, not the master's own list, so removals do not disturb it.
        // Afterwards the master holds two systems and index 2 is past the end, which ends the
        // phase.
        for (int i = 2; i < 5; ++i) master->RemoveSystem(*probes[static_cast<std::size_t>(i)]);
    };
    EXPECT_EQ(Frame(*master), (Journal{"s0.update", "s1.update"}));
    probes[1]->onUpdate = nullptr;
    EXPECT_EQ(Frame(*master), (Journal{"s0.update", "s1.update"}));
    EXPECT_EQ(master->SystemsCount(), 2);
}

// The update phase walks by index. When s2 at index 2 removes the two before it, the list becomes
// s2, s3, s4 and the next index is 3, so s3 and s4 miss this frame. They run again in the next
// one.
TEST_F(MasterSystemTest, RemovingEarlierSystemsSkipsTheOnesThatMoveDown) {
    auto master = Build(5);
    probes[2]->onUpdate = [&] {
        master->RemoveSystem(*probes[0]);
        master->RemoveSystem(*probes[1]);
    };
    EXPECT_EQ(Frame(*master), (Journal{"s0.update", "s1.update", "s2.update"}));
    // The hook has to go before the next frame, or s2 would remove s0 and s1 a second time.
    probes[2]->onUpdate = nullptr;
    EXPECT_EQ(Frame(*master), (Journal{"s2.update", "s3.update", "s4.update"}));
}

TEST_F(MasterSystemTest, SystemAddedDuringTheUpdateRunsInTheSameFrame) {
    auto master = Build(2);
    auto extra = std::make_unique<Probe<Tessel::AGameSystem>>("extra", journal);
    probes[0]->onUpdate = [&] {
        // The pointer is null after the move, so the system is added once even if the hook runs
        // again. The phase reads the list size anew on each step, so index 2 is still reached.
        if (extra) master->AddSystem(std::move(extra));
    };
    EXPECT_EQ(Frame(*master), (Journal{"s0.update", "s1.update", "extra.update"}));
    EXPECT_EQ(master->SystemsCount(), 3);
}

// Removal takes a system off the update list but leaves its listeners in place. The removed object
// must therefore stay alive, as the event still calls into it.
TEST_F(MasterSystemTest, RemovedSystemStillHearsItsEvents) {
    auto master = Build(2);
    master->RemoveSystem(*probes[0]);
    Move move;
    Tessel::Entity entity;
    entity.AddComponent(move);
    journal.clear();
    master->GetGameEvent().onSpawnedEntity.Raise(entity);
    EXPECT_EQ(journal, (Journal{"s0.spawned:1", "s1.spawned:1"}));
    EXPECT_EQ(Frame(*master), (Journal{"s1.update"}));
}

// Runs a long phase for a set number of steps and records them.
class LongPhases : public Tessel::AGameSystem,
                   public Tessel::IPreUpdateSystem,
                   public Tessel::IPostUpdateSystem,
                   public Tessel::ILateUpdateSystem {
public:
    explicit LongPhases(Journal& log) : journal(&log) {}
    void StartPreUpdate() override {
        Note("preStart");
        // The counter restarts with each phase, so a later frame would again take two steps.
        preSteps = 0;
    }
    void OnPreUpdate(float) override {
        Note("pre");
        ++preSteps;
    }
    // The equality holds for one count only, so the master has to ask after each step. If it ran a
    // third step first, the phase would not end.
    bool IsFinishedPreUpdate() override { return preSteps == 2; }
    void StarPostUpdate() override {
        Note("postStart");
        postSteps = 0;
    }
    void OnPostUpdate(float) override {
        Note("post");
        ++postSteps;
    }
    bool IsFinishedPostUpdate() override { return postSteps == 1; }
    // The expected frame below has no "late" entry, so late updates are not part of OnUpdate.
    void OnLateUpdate(float) override { Note("late"); }

private:
    void Note(const char* what) { journal->push_back(what); }
    Journal* journal;
    int preSteps = 0;
    int postSteps = 0;
};

TEST_F(MasterSystemTest, LongPhasesRunToCompletionAroundTheUpdatePhase) {
    std::vector<std::unique_ptr<Tessel::AGameSystem>> systems;
    systems.push_back(std::make_unique<LongPhases>(journal));
    systems.push_back(std::make_unique<Probe<Tessel::AGameSystem>>("u", journal));
    Tessel::MasterSystem master(stat, std::move(systems));
    EXPECT_EQ(master.LongPreUpdateNumbers(), 1);
    EXPECT_EQ(master.LongUpdateNumbers(), 1);
    // LongPhases does not implement IUpdateSystem, so the probe is the only one counted here.
    EXPECT_EQ(master.UpdateSystemCount(), 1);
    // Both pre-update steps finish within the one frame before the ordinary update starts, and the
    // post phase follows it.
    EXPECT_EQ(Frame(master), (Journal{"preStart", "pre", "pre", "u.update", "postStart", "post"}));

    // With no systems at all, every phase must pass without a call.
    Tessel::MasterSystem empty(stat, {});
    EXPECT_TRUE(Frame(empty).empty());
}

TEST_F(MasterSystemTest, DestructorTellsEverySystemInOrderAndEmptiesTheChunks) {
    auto master = Build(3);
    Move move;
    Tessel::Entity entity;
    entity.AddComponent(move);
    // Puts one entity into the move group, so the count of 0 at the end shows that the chunks were
    // emptied.
    master->GetGameEvent().onSpawnedEntity.Raise(entity);
    // Removing the middle probe shows that teardown follows the current list: s1 gets no destroy
    // call.
    master->RemoveSystem(*probes[1]);
    journal.clear();
    master->Destructor();
    EXPECT_EQ(journal, (Journal{"s0.destroy", "s2.destroy"})) << "a removed system is no longer listed";
    EXPECT_EQ(master->SystemsCount(), 0);
    EXPECT_EQ(master->GetEntityManager().GetEntityNumbers<MoveGroup>(), 0);
}

// The battle copy: all references first, then SetupGameStat and SetupEvents per system.
class BattleProbe : public Probe<kro::Battle::AGameSystem> {
public:
    using Probe::Probe;
    // Noted separately from SetupEvents, so the journal shows whether the two calls alternate per
    // system or run in two passes.
    void SetupGameStat() override {
        Note("stat");
        if (onSetupGameStat) onSetupGameStat();
    }
    void SystemSetupBeforeStart() override { Note("beforeStart"); }
    std::function<void()> onSetupGameStat;
};
// The only test system that takes part in loading saved data.
class BattleSaver : public BattleProbe, public kro::Battle::ISystemUseSaveData {
public:
    using BattleProbe::BattleProbe;
    void SaveData_Load() override { Note("load"); }
};
class HudUser : public BattleProbe, public kro::Battle::ISystemUseUI<kro::Battle::HudCanvas> {
public:
    using BattleProbe::BattleProbe;
};
// Lists the canvases in the opposite order to the fixture's, so the test can tell that canvas1 and
// canvas2 follow the template arguments.
class TwoCanvasUser : public BattleProbe,
                      public kro::Battle::ISystemUseUI<kro::Battle::ResultCanvas, kro::Battle::HudCanvas> {
public:
    using BattleProbe::BattleProbe;
};

class BattleMasterSystemTest : public MasterSystemTest {
protected:
    kro::Battle::GameStat battleStat;
    kro::Battle::HudCanvas hud{1};
    kro::Battle::ResultCanvas result{2};
    kro::Battle::FancyHudCanvas fancy;
    // Holds only addresses, so the three canvases have to outlive any master built from it.
    kro::Battle::Canvases canvases{&hud, &result, &fancy};
};

TEST_F(BattleMasterSystemTest, EverySystemIsWiredBeforeAnySubscribes) {
    auto first = std::make_unique<BattleSaver>("s0", journal);
    auto second = std::make_unique<HudUser>("s1", journal);
    auto third = std::make_unique<TwoCanvasUser>("s2", journal);
    BattleSaver* saver = first.get();
    HudUser* hudUser = second.get();
    TwoCanvasUser* twoUser = third.get();
    std::vector<std::unique_ptr<kro::Battle::AGameSystem>> systems;
    systems.push_back(std::move(first));
    systems.push_back(std::move(second));
    systems.push_back(std::move(third));
    bool lastWiredAtFirstStat = false;
    // The last system is examined during the first system's first setup call. If wiring were done
    // one system at a time, its pointers would still be null here.
    saver->onSetupGameStat = [&] {
        lastWiredAtFirstStat = twoUser->gameEvent != nullptr && twoUser->systemBaseItems != nullptr &&
                               twoUser->masterSystem != nullptr && twoUser->canvas1 == &result;
    };
    kro::Battle::MasterSystem master(battleStat, canvases, std::move(systems));
    EXPECT_TRUE(lastWiredAtFirstStat);
    // Each system finishes both setup calls before the next one begins.
    EXPECT_EQ(journal, (Journal{"s0.stat", "s0.events", "s1.stat", "s1.events", "s2.stat", "s2.events"}));

    kro::Battle::SystemBaseItems& items = master.GetSystemBaseItems();
    // The systems share one set of base items, whose pointers lead to the master's own objects and
    // the fixture's stat.
    EXPECT_EQ(saver->systemBaseItems, &items);
    EXPECT_EQ(items.entityManager, &master.GetEntityManager());
    EXPECT_EQ(items.gameEvent, &master.GetGameEvent());
    EXPECT_EQ(items.gameFunction, &master.GetGameFunction());
    EXPECT_EQ(items.gameStat, &battleStat);

    EXPECT_EQ(hudUser->canvas1, &hud) << "the field of exactly that class, not its subclass";
    EXPECT_EQ(twoUser->canvas2, &hud);

    journal.clear();
    // Loading comes first, so saved data is in place when the beforeStart calls run.
    master.LoadDataToSystem();
    master.InitializeAllSystem();
    EXPECT_EQ(journal, (Journal{"s0.load", "s0.beforeStart", "s1.beforeStart", "s2.beforeStart"}));
    // Only the saver implements ISystemUseSaveData, which also explains the single "load" entry
    // above.
    EXPECT_EQ(master.UseSaveDataSystems().size(), 1U);
}

TEST_F(BattleMasterSystemTest, RemovingTheMainListStopsItsUpdatesOnly) {
    std::vector<std::unique_ptr<kro::Battle::AGameSystem>> systems;
    std::vector<kro::Battle::AGameSystem*> mainSystems;
    for (const char* name : {"effect", "main0", "main1"}) {
        systems.push_back(std::make_unique<BattleProbe>(name, journal));
        // The name is turned into a string because comparing two char pointers would compare
        // addresses, not text.
        if (std::string(name) != "effect") mainSystems.push_back(systems.back().get());
    }
    kro::Battle::MasterSystem master(battleStat, canvases, std::move(systems));
    // Taking out the whole list at once must leave "effect" as the one system that still updates.
    master.RemoveSystem(mainSystems);
    journal.clear();
    master.OnUpdate(0.1F);
    Move move;
    Tessel::Entity entity;
    entity.AddComponent(move);
    master.GetGameEvent().onSpawnedEntity.Raise(entity);
    // The spawn still reaches all three, since their listeners were not removed. Each sees a count
    // of 1, because the entity manager registers the entity before the first probe is called.
    EXPECT_EQ(journal, (Journal{"effect.update", "effect.spawned:1", "main0.spawned:1", "main1.spawned:1"}));
}

}  // namespace
