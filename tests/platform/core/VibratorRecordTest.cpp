#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Vibrator.h"

namespace {

using platform::Vibrator;

TEST(Vibrator, RecordKeepsTheLatestRequestsWithinItsBound) {
    const platform::LogCapture quiet;  // keeps the request lines off the console
    Vibrator::ClearRequests();
    const long total = 3 * static_cast<long>(Vibrator::kRecorded) + 7;
    for (long ms = 1; ms <= total; ++ms) Vibrator::Vibrate(ms);
    const auto& requests = Vibrator::Requests();
    ASSERT_GE(requests.size(), Vibrator::kRecorded);
    EXPECT_LE(requests.size(), 2 * Vibrator::kRecorded);
    // Still in order, ending with the latest: the oldest went first.
    for (std::size_t i = 1; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].durationMs, requests[i - 1].durationMs + 1);
    }
    EXPECT_EQ(requests.back().durationMs, total);
    Vibrator::ClearRequests();
}

}  // namespace
