/*
 * Downloads one address with libcurl and reports the outcome as a WebResult, in which an empty
 * error means success. Fetch checks the scheme first, then sets up a handle for this one request
 * and blocks in curl_easy_perform while Receive appends each chunk straight to the result's body.
 * Afterwards the first matching failure, from the size cap down to the HTTP status, becomes the
 * error text. EncodeQueryValue stands apart and prepares text for use inside an address.
 */
#include "platform/web/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

namespace platform {
namespace {

constexpr long kMaxRedirects = 5;

void EnsureCurlInitialised() {
    // Process-wide setup the library asks for before the first handle; never torn down,
    // since other code in the process may still hold handles at exit.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

// Returns the part before the "://" marker in lower case, so HTTPS and https compare equal. When
// the marker is missing or nothing stands before it, found is false and the result is empty.
std::string LowerScheme(std::string_view url, bool& found) {
    const std::size_t end = url.find("://");
    found = end != std::string_view::npos && end > 0;
    std::string scheme(url.substr(0, found ? end : 0));
    // std::tolower is undefined for negative values other than EOF, hence the unsigned char
    // parameter.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

struct Download {
    std::string* body;
    std::size_t cap;
    bool overCap = false;
};

// The write callback libcurl runs for each chunk; returning a count other than the bytes offered
// aborts the transfer. With a cap of 100 and 90 bytes held, a chunk of 10 is taken and a chunk of
// 11 is refused whole.
std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto* download = static_cast<Download*>(user);
    const std::size_t bytes = size * count;
    if (download->body->size() + bytes > download->cap) {
        download->overCap = true;
        return 0;  // makes the transfer stop with a write error
    }
    download->body->append(data, bytes);
    return bytes;
}

struct CurlDeleter {
    void operator()(CURL* handle) const noexcept { curl_easy_cleanup(handle); }
};

}  // namespace

WebResult WebClient::Fetch(std::string_view url) const {
    WebResult result;
    bool hasScheme = false;
    const std::string scheme = LowerScheme(url, hasScheme);
    if (!hasScheme) {
        result.error = "not a web address (expected http:// or https://): \"" + std::string(url) + "\"";
        return result;
    }
    if (scheme != "http" && scheme != "https") {
        result.error = "only http and https addresses can be fetched, not \"" + scheme + "\"";
        return result;
    }
    if (scheme == "http" && !options.allowPlainHttp) {
        result.error = "plain http is refused (an answer could be altered on the way); use https";
        return result;
    }
    // Only a plain start may stay plain: an https fetch is never downgraded by a redirect.
    const char* redirectProtocols = scheme == "http" ? "http,https" : "https";

    EnsureCurlInitialised();
    std::unique_ptr<CURL, CurlDeleter> handle(curl_easy_init());
    if (!handle) {
        result.error = "the web library could not start a request";
        return result;
    }
    CURL* curl = handle.get();
    // libcurl reads a null-terminated string, which a string_view does not promise.
    const std::string address(url);
    std::array<char, CURL_ERROR_SIZE> detail{};
    Download download{&result.body, options.maxBodyBytes};

    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, redirectProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    // libcurl takes 0 as no time limit at all, so a timeout of 0 ms lets the request run on.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
    // Keeps libcurl from using signals for its timeouts, which would act on the whole process.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Lets libcurl give up early when the server announces a larger size. An announcement may be
    // missing, so Receive counts the arriving bytes as well.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail.data());

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);

    // Tested first because a refusal by Receive comes back as a plain write error, whose text
    // would hide the real cause.
    if (download.overCap || code == CURLE_FILESIZE_EXCEEDED) {
        result.error =
            "the answer is larger than the limit of " + std::to_string(options.maxBodyBytes) + " bytes";
        result.body.clear();
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        result.error = "no complete answer within " + std::to_string(options.timeout.count()) + " ms";
    } else if (code == CURLE_UNSUPPORTED_PROTOCOL) {
        result.error = scheme == "https" ? "a redirect led to an address that is not https"
                                         : "a redirect led to an address that is not http or https";
    } else if (code != CURLE_OK) {
        // detail describes this particular failure; when libcurl left it empty, the general text
        // for the code stands in.
        result.error = std::string(detail[0] != '\0' ? detail.data() : curl_easy_strerror(code));
    } else if (result.status < 200 || result.status > 299) {
        // A completed 404 is still a successful transfer to libcurl, so the status has to be
        // judged separately. The body is kept here, unlike after an oversized answer.
        result.error = "the server answered HTTP " + std::to_string(result.status);
    }
    return result;
}

std::string WebClient::EncodeQueryValue(std::string_view text) {
    static constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, a byte above 127 would be negative and its shifted value no valid
        // index into kHex.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            encoded.push_back(c);
        } else {
            encoded.push_back('%');
            // The high half comes first: a space is byte 0x20, with halves 2 and 0, and becomes
            // %20.
            encoded.push_back(kHex[byte >> 4U]);
            encoded.push_back(kHex[byte & 0x0FU]);
        }
    }
    return encoded;
}

}  // namespace platform
