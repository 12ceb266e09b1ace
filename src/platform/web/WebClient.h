// WebClient - fetches one text document over https (or plain http, where
// the caller allows it for a local server).
//
// A fetch is a single blocking GET on the calling (main) thread: it ends when
// the answer is complete, the timeout passes or the body grows past the size
// cap, whichever comes first. There are no retries; the caller decides what a
// failure means. Addresses with any scheme other than http:// or https:// are
// refused before anything is sent, and redirects may only lead to http(s)
// addresses, so a fetched address can never read a local file. Plain http
// can be altered on the way, so it is refused unless allowPlainHttp is set,
// and an https fetch never follows a redirect to plain http.
// Used by the debug tools to download master-data sheets.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

struct WebFetchOptions {
    std::chrono::milliseconds timeout{15000};  // whole request: connect, send, receive
    std::size_t maxBodyBytes = 8U << 20U;      // larger answers fail instead of filling memory
    bool allowPlainHttp = false;               // for a server on this machine (tests, a local sheet server)
};

struct WebResult {
    long status = 0;    // HTTP status of the final answer; 0 when none arrived
    std::string error;  // empty on success; otherwise what went wrong, for a log line
    std::string body;   // the document on success; whatever arrived of an error page otherwise

    // True for a complete 2xx answer.
    [[nodiscard]] bool Ok() const noexcept { return error.empty(); }
};

class WebClient {
public:
    explicit WebClient(WebFetchOptions options = {}) : options(options) {}

    [[nodiscard]] WebResult Fetch(std::string_view url) const;

    // Percent-encodes text for use as one query value: everything except
    // letters, digits and "-._~" becomes %XX of its UTF-8 bytes.
    [[nodiscard]] static std::string EncodeQueryValue(std::string_view text);

    [[nodiscard]] const WebFetchOptions& Options() const noexcept { return options; }

private:
    WebFetchOptions options;
};

}  // namespace platform
