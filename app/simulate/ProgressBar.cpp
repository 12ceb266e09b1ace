/*
 * Reports on a stream how far a batch is. The constructor finds out once whether the stream is a
 * terminal; Update then decides whether a new line is due and has Line build its text, and Finish
 * writes the closing line. Speed and time left rest on the average since construction.
 */
#include "app/simulate/ProgressBar.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace kro::simulate {
namespace {

constexpr int kBarWidth = 30;

// Rounds to whole seconds and shows hours only when needed: 75 gives "1:15" and 3725.4 gives
// "1:02:05".
std::string Duration(double seconds) {
    const long whole = std::lround(std::max(0.0, seconds));
    std::array<char, 32> text{};
    if (whole >= 3600) {
        std::snprintf(text.data(), text.size(), "%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
    } else {
        std::snprintf(text.data(), text.size(), "%ld:%02ld", whole / 60, whole % 60);
    }
    return text.data();
}

}  // namespace

// A total of at least 1 lets Update divide by it.
ProgressBar::ProgressBar(int total, std::FILE* stream)
    : total(std::max(total, 1)), stream(stream), terminal(isatty(fileno(stream)) != 0) {}

std::string ProgressBar::Line(int done, int total, double seconds) {
    // 50 of 100 runs fill 15 of the 30 places. Done must lie between 0 and total, as both string
    // lengths depend on it.
    const int filled = total > 0 ? kBarWidth * done / total : kBarWidth;
    std::string line = "[" + std::string(static_cast<std::size_t>(filled), '#') +
                       std::string(static_cast<std::size_t>(kBarWidth - filled), '-') + "] ";
    const double rate = seconds > 0.0 ? done / seconds : 0.0;
    std::array<char, 96> numbers{};
    std::snprintf(numbers.data(), numbers.size(), "%d/%d runs  %.1f runs/s  ", done, total, rate);
    line += numbers.data();
    line += rate > 0.0 ? Duration((total - done) / rate) + " left" : "time left unknown";
    return line;
}

void ProgressBar::Update(int done) {
    const Clock::time_point now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - start).count();
    if (terminal) {
        if (now - lastDrawn < std::chrono::milliseconds(100) && done < total) return;
        // The escape sequence clears the rest of the row, which matters when the new text is
        // shorter than the old.
        std::fprintf(stream, "\r%s\033[K", Line(done, total, seconds).c_str());
    } else {
        // With 250 runs, 24 done is still tenth 0 and 25 is tenth 1.
        const int tenth = 10 * done / total;
        if (tenth == lastTenth && now - lastDrawn < std::chrono::minutes(1)) return;
        lastTenth = tenth;
        std::fprintf(stream, "simulate: %s\n", Line(done, total, seconds).c_str());
    }
    lastDrawn = now;
    std::fflush(stream);
}

void ProgressBar::Finish(int done) {
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (terminal) std::fprintf(stream, "\n");
    std::fprintf(stream, "simulate: %d runs in %s (%.1f runs/s)\n", done, Duration(seconds).c_str(),
                 seconds > 0.0 ? done / seconds : 0.0);
    std::fflush(stream);
}

}  // namespace kro::simulate
