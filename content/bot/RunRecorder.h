// RunRecorder - turns what the pilots saw into RunRecords.
//
// The loop that drives the pilots calls SceneEntered on every scene load and
// Frame after every pilot step. Upgrades are the difference of the saved
// upgrade levels between entering the title and leaving it; a floor is
// recorded once, on the frame the battle pilot's summary says it ended, with
// the weapons and cells of the saved backpack and the latest backpack visit
// (taken from the progress, which starts empty again).
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "content/bot/Pilot.h"
#include "content/bot/RunRecord.h"

namespace kro::bot {

class RunRecorder {
public:
    void SceneEntered(std::string_view sceneName);
    void Frame(const Pilot* pilot, AutoplayProgress& progress);
    // The run so far, with its outcome from the progress; recording starts over.
    [[nodiscard]] RunRecord TakeRun(const AutoplayProgress& progress);

private:
    RunRecord run;
    std::map<std::string, int> levelsAtTitle;
    bool inTitle = false;
    bool floorRecorded = false;  // the battle scene's floor is in the record already
};

}  // namespace kro::bot
