// A clean slate for the analytics services: empty outbox, fresh services, a clock the test moves.
#pragma once

#include <gtest/gtest.h>

#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/AttributionService.h"
#include "platform/analytics/EventOutbox.h"
#include "platform/analytics/ServiceClock.h"
#include "platform/analytics/ServiceSettings.h"

namespace kro::testing {

class ServiceFixture : public ::testing::Test {
protected:
    ServiceFixture() {
        Clean();
        platform::ServiceClock::Replace([this] { return now; });
    }
    ~ServiceFixture() override {
        Clean();
        platform::ServiceClock::Replace({});
    }
    ServiceFixture(const ServiceFixture&) = delete;
    ServiceFixture& operator=(const ServiceFixture&) = delete;

    static void Clean() {
        platform::EventOutbox::Shared().ResetForTests();
        platform::AnalyticsService::Shared().ResetForTests();
        platform::AttributionService::ResetForTests();
        platform::Settings::ClearRecord();
    }

    [[nodiscard]] static const std::vector<platform::OutboxEvent>& Events() {
        return platform::EventOutbox::Shared().Events();
    }

    double now = 1700000000.0;  // seconds since 1970, moved by the tests
};

}  // namespace kro::testing
