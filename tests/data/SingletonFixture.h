// A process singleton whose store lives in a temporary data directory and
// whose clock is fixed; everything is reset afterwards.
#pragma once

#include <gtest/gtest.h>

#include "data/master/ResourcesData.h"
#include "data/save/DateTime.h"
#include "data/save/Singleton.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/PreferencesStore.h"
#include "support/TempDir.h"

namespace kro::testing {

class SingletonFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory comes before Create, so that whatever the singleton reads or writes lands
        // in the temporary one.
        platform::SetDataDirectory(dir.Path());
        singleton = &Common::Singleton::Create();
        // The singleton gets the address of the member, not a copy, so tables that a test fills in
        // later are seen too.
        singleton->resourceData = &resources;
        Common::DateTime::SetNowForTesting(Seconds(1'700'000'000));
    }
    void TearDown() override {
        // The singleton goes first, while its directory and the tables it points to still exist.
        Common::Singleton::ResetForTesting();
        Common::DateTime::SetNowForTesting(std::nullopt);
        platform::SetDataDirectory({});
    }

    // Takes fractions of a second; the cast drops what is finer than one tick.
    static Common::DateTime::Instant Seconds(double seconds) {
        return Common::DateTime::Instant(
            std::chrono::duration_cast<Common::DateTime::Ticks>(std::chrono::duration<double>(seconds)));
    }
    static platform::PreferencesStore& Store() { return platform::PreferencesStore::Shared(); }

    TempDir dir;
    Common::ResourcesData resources;
    Common::Singleton* singleton = nullptr;
};

}  // namespace kro::testing
