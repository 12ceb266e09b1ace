// EventOutbox - where the analytics and attribution services put the events
// they report: an append-only JSON-lines file and an in-memory log.
//
// File: <directory>/analytics.jsonl, one JSON object per line with the
// members "time" (seconds since 1970 UTC), "kind", "id", "value" (a number or
// null) and then the kind's own members. Each event is written and flushed
// as it is recorded, so a crash loses at most the line being written; a torn
// last line left by an earlier crash is closed before new lines follow.
// Events recorded before Open (or while the file cannot be written) are kept
// and written, in order, by the next successful Open. The in-memory log holds
// every event of the process in order; tests read it. Main thread only.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct OutboxEvent {
    double time = 0;              // seconds since 1970-01-01 UTC
    std::string kind;             // "design", "ad", "impression", "attribution"
    std::string id;               // what happened, e.g. "Stage1:0:FloorFirstClear:PlayTime"
    std::optional<double> value;  // the event's number, if it has one
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();  // members particular to the kind
};

class EventOutbox {
public:
    static constexpr std::string_view FileName = "analytics.jsonl";

    [[nodiscard]] static EventOutbox& Shared();

    // Starts appending to directory/analytics.jsonl (creating the folder) and writes
    // the events not yet on disk. False, with an error line, when it cannot.
    bool Open(const std::filesystem::path& directory);
    [[nodiscard]] bool IsOpen() const noexcept { return out.is_open(); }
    [[nodiscard]] const std::filesystem::path& File() const noexcept { return file; }

    // Stamps the event with the service clock, keeps it and writes it when open.
    const OutboxEvent& Record(std::string kind, std::string id, std::optional<double> value,
                              nlohmann::ordered_json fields = nlohmann::ordered_json::object());

    [[nodiscard]] const std::vector<OutboxEvent>& Events() const noexcept { return events; }
    [[nodiscard]] std::size_t PendingCount() const noexcept { return events.size() - written; }

    // The line written for an event (without the line break).
    [[nodiscard]] static std::string ToLine(const OutboxEvent& event);

    // Test-only: closes the file and forgets every event.
    void ResetForTests();

private:
    void WritePending();

    std::filesystem::path file;
    std::ofstream out;
    std::vector<OutboxEvent> events;
    std::size_t written = 0;  // events[0, written) are on disk
};

}  // namespace platform
