// An engine with a loaded title scene holding the analytics service's object,
// a singleton with loaded save data in a temporary data directory, fresh
// services and fixed clocks (wall clock of the services and the save's clock).
#pragma once

#include <chrono>

#include "data/master/ResourcesData.h"
#include "data/save/DateTime.h"
#include "data/save/Singleton.h"
#include "platform/analytics/AnalyticsServiceObject.h"
#include "platform/analytics/ServiceFixture.h"  // tests/platform/analytics
#include "platform/core/Engine.h"
#include "platform/core/SceneLoader.h"
#include "platform/storage/DataDirectory.h"
#include "support/TempDir.h"

namespace kro::testing {

class AnalyticsFixture : public ServiceFixture {
protected:
    AnalyticsFixture() {
        platform::SetDataDirectory(dataDir.Path());
        kro::Common::DateTime::SetNowForTesting(saveClock);
        platform::SceneLoader::Register("TitleScene", [this](platform::Scene& scene) {
            if (withServiceObject) platform::AnalyticsServiceObject::Create(scene);
        });
        platform::SceneLoader::Register("BattleScene", [](platform::Scene&) {});
    }
    ~AnalyticsFixture() override {
        kro::Common::Singleton::ResetForTesting();
        kro::Common::DateTime::SetNowForTesting(std::nullopt);
        platform::SceneLoader::Clear();
        platform::SetDataDirectory({});
    }
    AnalyticsFixture(const AnalyticsFixture&) = delete;
    AnalyticsFixture& operator=(const AnalyticsFixture&) = delete;

    // What the process start-up does: singleton, resources, save data, start time.
    kro::Common::Singleton& StartUp() {
        auto& singleton = kro::Common::Singleton::Create();
        singleton.resourceData = &resources;
        singleton.LoadSave();
        singleton.Initialized();
        return singleton;
    }

    void AdvanceSaveClock(std::chrono::milliseconds elapsed) {
        saveClock += std::chrono::duration_cast<kro::Common::DateTime::Ticks>(elapsed);
        kro::Common::DateTime::SetNowForTesting(saveClock);
    }

    TempDir dataDir;
    platform::Engine engine;
    kro::Common::ResourcesData resources;
    kro::Common::DateTime::Instant saveClock{
        kro::Common::DateTime::Ticks{16'990'000'000'000'000}};  // late 2023
    bool withServiceObject = true;
};

}  // namespace kro::testing
