/*
 * Returns the time from a replaceable function held in a function-local static, falling back to
 * the system clock while that function is empty.
 */
#include "platform/analytics/ServiceClock.h"

#include <chrono>

namespace platform {
namespace {

std::function<double()>& Source() {
    static std::function<double()> source;
    return source;
}

}  // namespace

double ServiceClock::Now() {
    if (Source()) return Source()();
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count();
}

void ServiceClock::Replace(std::function<double()> source) {
    Source() = std::move(source);
}

}  // namespace platform
