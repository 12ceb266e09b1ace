// One traits record per scene copy of the framework systems, so that a test
// can run the same case against the backpack and the battle copy.
#pragma once

#include <memory>
#include <vector>

#include "SceneStubs.h"
#include "framework/backpack/HapticsSystem.h"
#include "framework/backpack/LifeTimeGroup2.h"
#include "framework/backpack/LifeTimeSystem.h"
#include "framework/backpack/MasterSystem.h"
#include "framework/backpack/PoolSystem.h"
#include "framework/backpack/TouchSystem.h"
#include "framework/backpack/TweenSystem.h"
#include "framework/battle/HapticsSystem.h"
#include "framework/battle/LifeTimeGroup.h"
#include "framework/battle/LifeTimeSystem.h"
#include "framework/battle/MasterSystem.h"
#include "framework/battle/PoolSystem.h"
#include "framework/battle/TouchSystem.h"
#include "framework/battle/TweenSystem.h"

// Typed tests reach the framework through these alias names alone, so both scene records must
// offer the same set, even where the classes behind them are named differently, as with
// LifeTimeComponent2 here.
struct BackPackScene {
    using System = kro::BackPack::AGameSystem;
    using Master = kro::BackPack::MasterSystem;
    using Holder = kro::BackPack::EntityComponent;
    using Function = kro::BackPack::GameFunction;
    using PoolSystem = kro::BackPack::PoolSystem;
    using LifeTimeSystem = kro::BackPack::LifeTimeSystem;
    using LifeTime = kro::BackPack::LifeTimeComponent2;
    using LifeTimeGroup = kro::BackPack::LifeTimeGroup2;
    using TouchSystem = kro::BackPack::TouchSystem;

    // The fixtures declare their scene before their master, so this record outlives the master
    // built with it.
    kro::BackPack::GameStat stat;
    std::unique_ptr<Master> Build(std::vector<std::unique_ptr<System>> systems) {
        return std::make_unique<Master>(stat, std::move(systems));
    }
};

// The battle master takes the canvases as well; Build hides that behind the same signature as the
// backpack's, so a fixture can call either one.
struct BattleScene {
    using System = kro::Battle::AGameSystem;
    using Master = kro::Battle::MasterSystem;
    using Holder = kro::Battle::EntityComponent;
    using Function = kro::Battle::GameFunction;
    using PoolSystem = kro::Battle::PoolSystem;
    using LifeTimeSystem = kro::Battle::LifeTimeSystem;
    using LifeTime = kro::Battle::LifeTimeComponent;
    using LifeTimeGroup = kro::Battle::LifeTimeGroup;
    using TouchSystem = kro::Battle::TouchSystem;

    kro::Battle::GameStat stat;
    // The canvas pointers stay null here, as no test sets them through this record.
    kro::Battle::Canvases canvases;
    std::unique_ptr<Master> Build(std::vector<std::unique_ptr<System>> systems) {
        return std::make_unique<Master>(stat, canvases, std::move(systems));
    }
};

// Base must be named by the caller, while the system types are deduced. The fold pushes from left
// to right, so the list keeps the order of the arguments. An initializer list would not do, since
// it copies its elements and a unique_ptr can't be copied.
template <class Base, class... Ts>
std::vector<std::unique_ptr<Base>> SystemList(std::unique_ptr<Ts>... systems) {
    std::vector<std::unique_ptr<Base>> list;
    (list.push_back(std::move(systems)), ...);
    return list;
}
