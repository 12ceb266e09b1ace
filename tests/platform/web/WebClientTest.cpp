/*
 * Fetches documents from a real HTTP server that runs on a loopback port inside the test process.
 * The fixture starts a server for each of its tests and stops it afterwards, and the routes
 * produce the answers, delays and redirects the client has to cope with. Tests read success,
 * status, body and error text from the result; a status of 0 goes with a timeout or a refused
 * address. Address checks and query encoding need no server and use plain tests.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/web/WebClient.h"

namespace {

using namespace std::chrono_literals;
using platform::WebClient;
using platform::WebFetchOptions;

// 64 * 1024 = 65536 bytes, the number the error message for oversized answers has to quote.
constexpr std::size_t kCap = 64U << 10U;
const std::string kSheet = "id,name\n1,Handgun\n2,Shotgun\n";

// A local server with one route per kind of answer the client must handle.
class LocalServer {
public:
    // Routes are in place before the thread starts to listen, so no request can arrive ahead of
    // its handler.
    LocalServer() {
        server.Get("/sheet.csv", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(kSheet, "text/csv");
        });
        server.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("internal failure", "text/plain");
        });
        // Keeps the request open until the destructor sets released, or for 5 seconds at most, so
        // that a handler cannot block for good.
        server.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            const auto giveUp = std::chrono::steady_clock::now() + 5s;
            while (!released && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(10ms);
            res.set_content("too late", "text/plain");
        });
        server.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            // 262144 bytes sent with a Content-Length, so the client can learn the size before the
            // body arrives.
            res.set_content(std::string(4 * kCap, 'x'), "text/plain");
        });
        server.Get("/huge-stream", [](const httplib::Request&, httplib::Response& res) {
            // Chunked answers announce no length, so the cap has to act on the bytes received. The
            // provider is called again with a growing offset and ends after 64 chunks of 4096
            // bytes, or earlier if the client has hung up and a write fails.
            res.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
                const std::string chunk(4096, 'y');
                if (offset >= 4 * kCap || !sink.write(chunk.data(), chunk.size())) {
                    sink.done();
                }
                return true;
            });
        });
        server.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        // The target is a path without a host, which the client must resolve against the address
        // it asked for.
        server.Get("/moved",
                   [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/sheet.csv"); });
        // Binding before the thread starts means the port is known once the constructor returns,
        // and Url can use it.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~LocalServer() {
        // Set first so that a handler waiting in /hang returns; stopping the server waits for its
        // running handlers. The loop below then waits for the server to run, because a stop that
        // comes before listening begins would not end it and join would hang.
        released = true;
        while (!server.is_running()) std::this_thread::sleep_for(1ms);
        server.stop();
        // A thread that is still joinable when destroyed ends the program, and this one uses the
        // server member until it finishes.
        thread.join();
    }
    // The server thread and the /hang route both hold this, so the object has to stay where it was
    // built.
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    [[nodiscard]] std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

private:
    httplib::Server server;
    std::thread thread;
    // Written by the thread that destroys the object and read by a handler thread, hence atomic.
    std::atomic<bool> released{false};
    int port = 0;
};

class WebClientTest : public ::testing::Test {
protected:
    LocalServer server;
    // Generous, so a loaded machine never turns a slow answer into a time-out; the hang test has its own.
    WebClient client{WebFetchOptions{10s, kCap, true}};
};

TEST_F(WebClientTest, FetchesTheDocumentOfA200Answer) {
    const auto result = client.Fetch(server.Url("/sheet.csv"));
    EXPECT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, kSheet);
}

TEST_F(WebClientTest, FollowsAnHttpRedirect) {
    const auto result = client.Fetch(server.Url("/moved"));
    EXPECT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.body, kSheet);
}

TEST_F(WebClientTest, ReportsAServerErrorWithItsStatus) {
    const auto result = client.Fetch(server.Url("/broken"));
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.status, 500);
    EXPECT_NE(result.error.find("HTTP 500"), std::string::npos) << result.error;
}

TEST_F(WebClientTest, GivesUpOnAServerThatHangsPastTheTimeout) {
    // The limit of 300 ms is far below the 5 seconds of the route. The 4 second bound lies between
    // the two, which leaves room for a slow machine but still tells a timeout from a late answer.
    const WebClient impatient{WebFetchOptions{300ms, kCap, true}};
    const auto started = std::chrono::steady_clock::now();
    const auto result = impatient.Fetch(server.Url("/hang"));
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.error.find("300 ms"), std::string::npos) << result.error;
    EXPECT_LT(std::chrono::steady_clock::now() - started, 4s);  // did not wait for the server's own answer
}

TEST_F(WebClientTest, RefusesAnswersLargerThanTheCap) {
    for (const char* path : {"/huge", "/huge-stream"}) {
        const auto result = client.Fetch(server.Url(path));
        EXPECT_FALSE(result.Ok()) << path;
        EXPECT_NE(result.error.find("larger than the limit of 65536 bytes"), std::string::npos)
            << path << ": " << result.error;
        // A refused answer must not hand out the part that was already received.
        EXPECT_TRUE(result.body.empty()) << path;
    }
}

TEST_F(WebClientTest, RefusesARedirectToANonWebScheme) {
    // The first address is allowed and answers; it is the redirect target that must be refused.
    const auto result = client.Fetch(server.Url("/to-file"));
    EXPECT_FALSE(result.Ok());
    EXPECT_TRUE(result.body.empty());
    EXPECT_NE(result.error.find("not http or https"), std::string::npos) << result.error;
}

TEST(WebClient, RejectsAddressesThatAreNotHttpOrHttps) {
    // Expected texts are parts of the message. The upper-case FTP address expects "ftp", so the
    // scheme is reported in lower case, and an address without a scheme gets a different message.
    const struct {
        const char* url;
        const char* expected;
    } cases[] = {
        {"file:///etc/passwd", "not \"file\""},
        {"FTP://127.0.0.1/sheet.csv", "not \"ftp\""},
        {"gopher://127.0.0.1/", "not \"gopher\""},
        {"127.0.0.1/sheet.csv", "not a web address"},
        {"", "not a web address"},
    };
    const WebClient client;
    for (const auto& c : cases) {
        const auto result = client.Fetch(c.url);
        EXPECT_FALSE(result.Ok()) << c.url;
        EXPECT_EQ(result.status, 0) << c.url;
        EXPECT_NE(result.error.find(c.expected), std::string::npos) << c.url << ": " << result.error;
    }
}

TEST_F(WebClientTest, PlainHttpIsRefusedBeforeSendingUnlessAllowed) {
    // Differs from the fixture's client in leaving out the third option, the one that permits
    // plain http.
    const WebClient strict{WebFetchOptions{10s, kCap}};
    const auto result = strict.Fetch(server.Url("/sheet.csv"));
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.status, 0) << "nothing was sent";
    EXPECT_NE(result.error.find("plain http is refused"), std::string::npos) << result.error;
    EXPECT_TRUE(client.Fetch(server.Url("/sheet.csv")).Ok()) << "allowed for the local server";
}

TEST(WebClient, EncodesQueryValuesByteByByte) {
    EXPECT_EQ(WebClient::EncodeQueryValue("ItemMaster"), "ItemMaster");
    EXPECT_EQ(WebClient::EncodeQueryValue("a-b._~"), "a-b._~");
    // A space becomes %20 and not a plus sign, and characters with a meaning in a URL are escaped
    // so that they cannot split the query.
    EXPECT_EQ(WebClient::EncodeQueryValue("Item Master&x=1/2?#"), "Item%20Master%26x%3D1%2F2%3F%23");
    // The first two bytes are one character in UTF-8 and are escaped separately. A literal plus or
    // percent sign is escaped too, so decoding gives it back unchanged.
    EXPECT_EQ(WebClient::EncodeQueryValue("\xC3\xBC+%"), "%C3%BC%2B%25");
}

}  // namespace
