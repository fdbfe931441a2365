#include "platform/io/Log.h"

// Test output shows failures, not the log lines tests provoke on purpose; LogCapture still sees them.
namespace {
const bool kQuiet = (platform::Log::SetQuiet(true), true);
}  // namespace
