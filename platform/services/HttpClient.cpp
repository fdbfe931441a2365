/*
 * Performs one blocking GET per call through libcurl, after ParseAllowed has accepted the address.
 * CheckAddress and CheckOrigin use the same parser, so settings are judged by the rule that Get
 * applies. Get makes a fresh handle each time, collects the answer through WriteBody and returns
 * either a status with a body or an error text.
 */
#include "platform/services/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace platform {
namespace {

void InitCurlOnce() {
    // Global initialisation has to come before other libcurl use; threads that arrive together
    // wait here until the first has finished it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Changes ASCII letters only, so the result does not depend on the locale.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct EasyDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;

// libcurl allocates the text it hands out, so it is copied and then released with curl_free. A
// part the address lacks comes back empty, just like a failed lookup.
std::string Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text) return {};
    std::string out(text);
    curl_free(text);
    return out;
}

/// Parses `address` into `out`; empty when it may be requested, else why not.
std::string ParseAllowed(std::string_view address, UrlHandle& out) {
    out.reset(curl_url());
    if (!out) return "out of memory";
    const std::string text(address);
    // The explicit length 3 keeps the leading NUL in the search set. The search matters because
    // c_str() is read only up to the first NUL, so anything after one would go unparsed. With
    // flags 0, an address without a scheme is refused rather than given a guessed one.
    if (text.find_first_of(std::string_view("\0\r\n", 3)) != std::string::npos ||
        curl_url_set(out.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
        return "\"" + text + "\" is not a web address";
    const std::string scheme = Lower(Part(out.get(), CURLUPART_SCHEME));
    const std::string host = Lower(Part(out.get(), CURLUPART_HOST));
    if (scheme == "https") return {};
    if (scheme == "http" && HttpClient::IsLoopbackHost(host)) return {};
    if (scheme == "http") return "\"" + text + "\": plain http is only allowed to this machine; use https";
    return "\"" + text + "\": only https addresses are allowed";
}

struct Body {
    std::string text;
    bool tooLarge = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    const size_t n = size * count;
    // Tested before appending, so the text never grows past the limit: exactly 67108864 bytes pass
    // and one more fails. curl reports only a write error, so the flag tells Get the real cause.
    if (body->text.size() + n > HttpClient::kMaxBodyBytes) {
        body->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    body->text.append(data, n);
    return n;
}

}  // namespace

// NaN, infinite, zero and negative time-outs fall back to the default of 15 seconds.
HttpClient::HttpClient(double timeoutSeconds)
    : timeoutSeconds_(std::isfinite(timeoutSeconds) && timeoutSeconds > 0 ? timeoutSeconds
                                                                          : kDefaultTimeoutSeconds) {}

bool HttpClient::IsLoopbackHost(std::string_view host) {
    const std::string h = Lower(std::string(host));
    // Whole names are compared, so "localhost.example.org" does not match. The bracketed form is
    // how curl's URL parser reports an IPv6 host.
    return h == "127.0.0.1" || h == "::1" || h == "[::1]" || h == "localhost";
}

std::string HttpClient::CheckAddress(std::string_view url) {
    InitCurlOnce();
    UrlHandle parsed;
    return ParseAllowed(url, parsed);
}

std::string HttpClient::CheckOrigin(std::string_view origin) {
    InitCurlOnce();
    UrlHandle parsed;
    std::string error = ParseAllowed(origin, parsed);
    if (!error.empty()) return error;
    const std::string path = Part(parsed.get(), CURLUPART_PATH);
    if ((path != "/" && !path.empty()) || !Part(parsed.get(), CURLUPART_QUERY).empty() ||
        !Part(parsed.get(), CURLUPART_FRAGMENT).empty() || !Part(parsed.get(), CURLUPART_USER).empty())
        return "\"" + std::string(origin) + "\" must be a scheme and host only (like https://example.org)";
    return {};
}

HttpResponse HttpClient::Get(std::string_view url) const {
    InitCurlOnce();
    HttpResponse response;
    UrlHandle parsed;
    response.error = ParseAllowed(url, parsed);
    if (!response.error.empty()) return response;

    EasyHandle curl(curl_easy_init());
    if (!curl) {
        response.error = "cannot start a request";
        return response;
    }
    CURL* c = curl.get();
    Body body;
    char errorText[CURL_ERROR_SIZE] = {};
    // libcurl takes 0 as no time-out at all, so a tiny value is raised: 0.0004 s rounds to 0 ms
    // and becomes 1.
    const long timeoutMs = std::max(1L, std::lround(timeoutSeconds_ * 1000.0));
    // The checked address itself goes to curl, so what it connects to is what was checked.
    curl_easy_setopt(c, CURLOPT_CURLU, parsed.get());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    // Narrower than the first request, which may be plain http to this machine; a redirect may not
    // lead to http, even there.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_NOPROXY, "127.0.0.1,::1,localhost");
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(c, CURLOPT_USERAGENT, "train-puzzle-tools");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode code = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    // This means the transfer completed, not that the status is good: a 404 returns here with its
    // body and no error.
    if (code == CURLE_OK) {
        response.body = std::move(body.text);
        return response;
    }
    // Headers may have arrived before the transfer failed, for instance a 200 whose body was too
    // large, so the status is reset to mean no answer.
    response.status = 0;
    if (body.tooLarge)
        response.error = "the answer is larger than " + std::to_string(kMaxBodyBytes) + " bytes";
    else if (code == CURLE_OPERATION_TIMEDOUT)
        response.error = "timed out after " + std::to_string(timeoutMs) + " ms";
    else
        response.error =
            std::string(curl_easy_strerror(code)) + (errorText[0] ? std::string(": ") + errorText : "");
    return response;
}

}  // namespace platform
