#pragma once
#include <string>

namespace platform {

/// The number and text formatting of the calling thread. C++ has one global std::locale, so the
/// per-thread setting is the C locale of the thread (uselocale): printf, strtod, std::to_string and
/// std::stof of this thread follow it, whatever the process-wide locale says.
class ThreadCulture {
public:
    ThreadCulture() = delete;

    /// US English for this thread from now on: "." as the decimal point, no digit grouping. Machines
    /// without en_US.UTF-8 get a locale with the same number format (C.UTF-8, else C), said once in
    /// the log. Cheap to call again.
    static void UseUsEnglish();
    /// The locale name UseUsEnglish settled on ("en_US.UTF-8", "C.UTF-8" or "C").
    static const std::string& UsEnglishName();
    /// The decimal point of the calling thread's C locale.
    static char DecimalPoint();
};

}  // namespace platform
