/*
 * Keeps recorded events in a vector and appends them to a file as JSON lines. The index written
 * splits the vector into events on disk and events still pending. Record and Open both end in
 * WritePending, which advances that index one event at a time, so a failed write or a late Open
 * neither skips nor reorders events.
 */
#include "platform/analytics/EventOutbox.h"

#include <cmath>
#include <cstdint>
#include <system_error>

#include "platform/analytics/ServiceClock.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// Integral values are written as JSON integers (a play time of 12 s reads "12",
// not "12.0"); doubles hold every integer up to 2^53 exactly.
nlohmann::ordered_json NumberJson(double value) {
    constexpr double kExactIntegers = 9007199254740992.0;
    // The size limit also keeps the cast to int64 in range. 12.0 becomes 12, while 12.5, NaN and
    // infinities stay doubles; the JSON library writes the non-finite ones as null.
    if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) <= kExactIntegers) {
        return static_cast<std::int64_t>(value);
    }
    return value;
}

// A missing or empty file has no torn line and gives false; the size check also keeps the seek to
// the last byte valid.
bool EndsWithoutLineBreak(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size == 0) return false;
    std::ifstream in(path, std::ios::binary);
    in.seekg(-1, std::ios::end);
    // Starting from a line break makes a failed read count as a complete line.
    char last = '\n';
    in.get(last);
    return last != '\n';
}

}  // namespace

EventOutbox& EventOutbox::Shared() {
    static EventOutbox outbox;
    return outbox;
}

// May be called again, for another folder or after a failed write. The index written is not reset,
// so events that reached an earlier file are not repeated in the new one.
bool EventOutbox::Open(const std::filesystem::path& directory) {
    out.close();
    file = directory / FileName;
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        Log::Error("Analytics outbox: cannot create the folder " + directory.string() + ": " +
                   error.message());
        return false;
    }
    // Has to be read before anything is appended, since afterwards the last byte would belong to
    // this run.
    const bool tornLastLine = EndsWithoutLineBreak(file);
    out.open(file, std::ios::binary | std::ios::app);
    if (!out) {
        Log::Error("Analytics outbox: cannot open " + file.string() + " for appending");
        out.close();
        return false;
    }
    if (tornLastLine) out << '\n';
    WritePending();
    // WritePending closes the stream on failure, so this also reports a failed write of the
    // backlog.
    return out.is_open();
}

// The event is stored before it is written, so a write error cannot lose it. The returned
// reference points into the vector and may dangle after the next Record.
const OutboxEvent& EventOutbox::Record(std::string kind, std::string id, std::optional<double> value,
                                       nlohmann::ordered_json fields) {
    events.push_back(
        OutboxEvent{ServiceClock::Now(), std::move(kind), std::move(id), value, std::move(fields)});
    if (out.is_open()) WritePending();
    return events.back();
}

void EventOutbox::WritePending() {
    while (written < events.size()) {
        out << ToLine(events[written]) << '\n';
        out.flush();
        if (!out) {
            // The event stays pending; the next Open writes it.
            Log::Error("Analytics outbox: writing " + file.string() +
                       " failed; events are kept until it reopens");
            out.close();
            return;
        }
        // Counted only after a successful flush. With 5 events and written at 3, a failure on the
        // last one leaves written at 4 and one event pending.
        ++written;
    }
}

std::string EventOutbox::ToLine(const OutboxEvent& event) {
    nlohmann::ordered_json line;
    line["time"] = event.time;
    line["kind"] = event.kind;
    line["id"] = event.id;
    line["value"] = event.value ? NumberJson(*event.value) : nlohmann::ordered_json(nullptr);
    // A field named like one of the four members above replaces that member's value in its place.
    for (const auto& [name, member] : event.fields.items()) line[name] = member;
    // Text from the game is written even when it is not valid UTF-8, with the bad bytes replaced.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void EventOutbox::ResetForTests() {
    out.close();
    file.clear();
    events.clear();
    written = 0;
}

}  // namespace platform
