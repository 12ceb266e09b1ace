// RunJson - one run as one line of runs.jsonl, the simulator's result file.
//
// A line is a compact JSON object whose members keep a fixed order, so equal
// runs give equal bytes: run (0-based index in the batch), seed, bot, campaign
// (index of the data directory the run shared), result ("cleared", "failed",
// "unfinished" or "crashed"), floorReached, upgrades, floors (a floor's
// "cells" is null before the first backpack visit, which sets the grid up).
// A crashed run
// also carries "crash", the way its worker ended.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "content/bot/RunRecord.h"

namespace kro::simulate {

struct RunIdentity {
    int run = 0;
    std::uint64_t seed = 0;
    std::string bot;
    int campaign = 0;
};

[[nodiscard]] std::string RunLine(const RunIdentity& identity, const bot::RunRecord& record);
[[nodiscard]] std::string CrashedRunLine(const RunIdentity& identity, const std::string& how);

}  // namespace kro::simulate
