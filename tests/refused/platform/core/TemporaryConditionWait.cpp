// A temporary wait whose condition owns memory must not compile (GCC 12 would destroy it twice).
// Built once per case by the test command: case 0, the shapes that stay allowed, compiles; every other
// case fails with the message that says what to write instead.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Routine.h"

using namespace platform;

Routine Shapes(std::string s, std::shared_ptr<int> p, std::function<bool()> f) {
#if REFUSED_CASE == 0
    co_await WaitUntil([&s] { return s.empty(); });
    co_await WaitWhile([&p, n = 3] { return *p > n; });
    WaitUntil named([s, p, f] { return s.empty() && *p > 0 && f(); });
    co_await named;
#elif REFUSED_CASE == 1
    co_await WaitUntil([s] { return s.empty(); });
#elif REFUSED_CASE == 2
    co_await WaitWhile([p] { return *p > 0; });
#elif REFUSED_CASE == 3
    co_await WaitUntil(f);
#endif
}
