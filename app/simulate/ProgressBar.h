// ProgressBar - how far a batch of runs is, on stderr.
//
// On a terminal one line is redrawn in place (a bar, runs done of all, runs
// per second, time left), at most ten times a second; otherwise (a log file,
// a batch engine's capture) a plain line is written at every tenth of the work
// and at least once a minute, so logs stay short.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

namespace kro::simulate {

class ProgressBar {
public:
    ProgressBar(int total, std::FILE* stream);
    void Update(int done);
    // The closing line: how many runs in how long.
    void Finish(int done);

    // "[#####-----]  50/100 runs  4.2 runs/s  0:12 left" - what the bar shows after `seconds`.
    [[nodiscard]] static std::string Line(int done, int total, double seconds);

private:
    using Clock = std::chrono::steady_clock;

    int total;
    std::FILE* stream;
    bool terminal;
    Clock::time_point start = Clock::now();
    Clock::time_point lastDrawn{};
    int lastTenth = 0;
};

}  // namespace kro::simulate
