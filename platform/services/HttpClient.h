#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/services/HttpResponse.h"

namespace platform {

/// A blocking HTTP GET client for the authoring tools. Certificates are always checked; only https
/// is allowed, and plain http only to this machine (127.0.0.1, ::1, localhost) so tests can answer
/// on a local port. Redirects are followed to https addresses only.
///
///     HttpClient http(5.0);
///     HttpResponse r = http.Get("https://example.org/a?b=c");
///     if (!r.Succeeded()) Log::Warning(r.error.empty() ? "status " + std::to_string(r.status) : r.error);
class HttpClient {
public:
    static constexpr double kDefaultTimeoutSeconds = 15.0;
    /// Bodies past this are cut off and the request fails: no sheet or translation comes near it.
    static constexpr std::size_t kMaxBodyBytes = 64u << 20;

    explicit HttpClient(double timeoutSeconds = kDefaultTimeoutSeconds);

    /// Waits until the answer is complete, the time-out passes or the request fails.
    HttpResponse Get(std::string_view url) const;

    double timeoutSeconds() const { return timeoutSeconds_; }

    /// Empty when `url` may be requested; else why not.
    static std::string CheckAddress(std::string_view url);
    /// Empty when `origin` is a scheme and host (and port) with nothing after them, that CheckAddress
    /// allows; else why not. Settings name services by their origin.
    static std::string CheckOrigin(std::string_view origin);
    static bool IsLoopbackHost(std::string_view host);

private:
    double timeoutSeconds_;
};

}  // namespace platform
