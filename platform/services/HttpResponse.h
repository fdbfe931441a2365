#pragma once
#include <string>

namespace platform {

/// What one request gave: the status and body of an answer, or why there was none.
struct HttpResponse {
    /// The HTTP status; 0 when no answer came.
    long status = 0;
    std::string body;
    /// Empty when an answer came (whatever its status); else why not ("refused: …", "timed out …").
    std::string error;

    /// An answer came and its status is 2xx.
    bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

}  // namespace platform
