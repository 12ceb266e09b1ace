// Log - the engine's log output.
//
// Two kinds of line exist: plain and error. Lines go to stdout/stderr unless a
// capture is installed (tests install one to assert on what the game logged).
// Single-threaded like the rest of the engine; nothing here allocates unless a
// line is actually written.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogKind { Plain, Error };

struct LogLine {
    LogKind kind;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);   // a plain line
    static void Error(std::string_view text);  // an error line

    // Replaces console output with a listener (empty function restores the console).
    static void SetSink(std::function<void(const LogLine&)> sink);
    // When true, plain lines are not echoed to the console (errors still are). Used by fast simulations.
    static void SetQuiet(bool quiet);
};

// Collects every line written while it lives; restores the previous sink on destruction.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<LogLine>& Lines() const noexcept { return lines; }
    [[nodiscard]] bool Contains(std::string_view text) const;  // any line containing text
    [[nodiscard]] int Count(std::string_view text) const;      // lines containing text
    [[nodiscard]] int ErrorCount() const;
    void Clear() { lines.clear(); }

private:
    std::vector<LogLine> lines;
    std::function<void(const LogLine&)> previous;
};

}  // namespace platform
