// SheetServer - a spreadsheet service on 127.0.0.1 for the remote loading
// tests: answers "/d/<document>/gviz/tq?tqx=out:csv&sheet=<name>" with the
// CSV text served for that sheet, or with the failure set for it (an error
// status, an answer that never comes, one far over any size cap, bytes that
// are not text). Unknown sheets answer 404. Records every request target.
#pragma once

#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kro::testing {

class SheetServer {
public:
    enum class Failure { ServerError, Hang, Huge, Binary };

    SheetServer();
    ~SheetServer();
    SheetServer(const SheetServer&) = delete;
    SheetServer& operator=(const SheetServer&) = delete;

    void Serve(const std::string& sheet, std::string csv);
    void Fail(const std::string& sheet, Failure failure);
    // The address before the document identifier.
    [[nodiscard]] std::string Endpoint() const;
    [[nodiscard]] std::vector<std::string> Requests() const;

private:
    void Answer(const httplib::Request& request, httplib::Response& response);

    httplib::Server server;
    std::thread thread;
    mutable std::mutex mutex;
    std::map<std::string, std::string> sheets;
    std::map<std::string, Failure> failures;
    std::vector<std::string> requests;
    std::atomic<bool> released{false};
    int port = 0;
};

}  // namespace kro::testing
