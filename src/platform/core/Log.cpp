/*
 * Sends each line either to one installed sink or to the console. LogCapture is such a sink: it
 * swaps itself in, collects lines and puts the previous sink back when it ends.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {

std::function<void(const LogLine&)>& Sink() {
    static std::function<void(const LogLine&)> sink;
    return sink;
}

bool& Quiet() {
    static bool quiet = false;
    return quiet;
}

void Write(LogKind kind, std::string_view text) {
    // A sink gets plain lines even in quiet mode, and nothing reaches the console while one is
    // installed.
    if (Sink()) {
        Sink()(LogLine{kind, std::string(text)});
        return;
    }
    if (kind == LogKind::Error) {
        // A string_view need not end in a zero byte, so the length is passed along.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    } else if (!Quiet()) {
        std::fprintf(stdout, "%.*s\n", static_cast<int>(text.size()), text.data());
    }
}

std::function<void(const LogLine&)> ExchangeSink(std::function<void(const LogLine&)> sink) {
    return std::exchange(Sink(), std::move(sink));
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(LogKind::Plain, text);
}
void Log::Error(std::string_view text) {
    Write(LogKind::Error, text);
}
void Log::SetSink(std::function<void(const LogLine&)> sink) {
    Sink() = std::move(sink);
}
void Log::SetQuiet(bool quiet) {
    Quiet() = quiet;
}

LogCapture::LogCapture() {
    previous = ExchangeSink([this](const LogLine& line) { lines.push_back(line); });
}

LogCapture::~LogCapture() {
    // Nested captures must end in reverse order, or an outdated sink is put back.
    ExchangeSink(std::move(previous));
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

int LogCapture::Count(std::string_view text) const {
    int count = 0;
    for (const auto& line : lines) {
        // An empty search text is found in any line, so it counts them all.
        if (line.text.find(text) != std::string::npos) ++count;
    }
    return count;
}

int LogCapture::ErrorCount() const {
    int count = 0;
    for (const auto& line : lines) {
        if (line.kind == LogKind::Error) ++count;
    }
    return count;
}

}  // namespace platform
