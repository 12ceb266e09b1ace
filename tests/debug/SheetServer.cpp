#include "SheetServer.h"

#include <chrono>
#include <optional>

namespace kro::testing {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kHugeBytes = 10U << 20U;
constexpr std::size_t kHugePieceBytes = 64U << 10U;

}  // namespace

SheetServer::SheetServer() {
    server.Get(R"(/d/([^/]+)/gviz/tq)", [this](const httplib::Request& request, httplib::Response& response) {
        Answer(request, response);
    });
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
}

SheetServer::~SheetServer() {
    released = true;
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
    server.stop();
    thread.join();
}

void SheetServer::Serve(const std::string& sheet, std::string csv) {
    const std::lock_guard lock(mutex);
    failures.erase(sheet);
    sheets[sheet] = std::move(csv);
}

void SheetServer::Fail(const std::string& sheet, Failure failure) {
    const std::lock_guard lock(mutex);
    failures[sheet] = failure;
}

std::string SheetServer::Endpoint() const {
    return "http://127.0.0.1:" + std::to_string(port) + "/d/";
}

std::vector<std::string> SheetServer::Requests() const {
    const std::lock_guard lock(mutex);
    return requests;
}

void SheetServer::Answer(const httplib::Request& request, httplib::Response& response) {
    const std::string sheet = request.get_param_value("sheet");
    std::optional<Failure> failure;
    std::string csv;
    bool known = false;
    {
        const std::lock_guard lock(mutex);
        requests.push_back(request.target);
        if (const auto found = failures.find(sheet); found != failures.end()) failure = found->second;
        if (const auto found = sheets.find(sheet); found != sheets.end()) {
            csv = found->second;
            known = true;
        }
    }
    if (request.get_param_value("tqx") != "out:csv") {
        response.status = 400;
        return;
    }
    if (!failure) {
        if (!known) {
            response.status = 404;
            return;
        }
        response.set_content(csv, "text/csv");
        return;
    }
    switch (*failure) {
        case Failure::ServerError:
            response.status = 500;
            response.set_content("internal failure", "text/plain");
            return;
        case Failure::Hang: {
            const auto giveUp = std::chrono::steady_clock::now() + 5s;
            while (!released && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(10ms);
            response.set_content(csv, "text/csv");
            return;
        }
        case Failure::Huge:
            // In pieces with no declared length, as bytes the server does not compress: the client's own
            // count of what arrives must refuse it. A compressed text answer cost the server seconds on a
            // busy machine, so the fetch timed out before the limit was reached.
            response.set_chunked_content_provider("application/octet-stream",
                                                  [](std::size_t offset, httplib::DataSink& sink) {
                                                      static const std::string piece(kHugePieceBytes, 'x');
                                                      if (offset >= kHugeBytes) {
                                                          sink.done();
                                                      } else {
                                                          sink.write(piece.data(), piece.size());
                                                      }
                                                      return true;
                                                  });
            return;
        case Failure::Binary:
            response.set_content(std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "image/png");
            return;
    }
}

}  // namespace kro::testing
