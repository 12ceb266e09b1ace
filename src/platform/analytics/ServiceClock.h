// ServiceClock - the wall clock of the analytics and attribution services:
// seconds since 1970-01-01 00:00 UTC, as a double (millisecond precision is
// what the event records need). Tests replace the source to get fixed times.
// Main thread only.
#pragma once

#include <functional>

namespace platform {

class ServiceClock {
public:
    [[nodiscard]] static double Now();
    // Replaces the system clock (an empty function restores it).
    static void Replace(std::function<double()> source);
};

}  // namespace platform
