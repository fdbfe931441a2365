/*
 * Switches the calling thread to a US English C locale, or the nearest one installed, and reports
 * its decimal point. The locale is chosen once, on the first call that needs it, and shared by
 * later callers.
 */
#include "platform/io/ThreadCulture.h"

#include <locale.h>

#include <clocale>

#include "platform/io/Log.h"

namespace platform {
namespace {

struct UsLocale {
    locale_t handle = static_cast<locale_t>(0);
    std::string name;
};

/// Made once for the process and kept: every thread that asks uses the same handle.
const UsLocale& Us() {
    static const UsLocale us = [] {
        UsLocale u;
        for (const char* name : {"en_US.UTF-8", "en_US.utf8", "C.UTF-8", "C"}) {
            u.handle = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0));
            // newlocale answers a null handle for a locale that is not installed, so the first
            // name that works wins.
            if (u.handle) {
                u.name = name;
                break;
            }
        }
        if (u.name.rfind("en_US", 0) != 0)
            Log::Info("en_US.UTF-8 is not installed; numbers use the " + (u.name.empty() ? "C" : u.name) +
                      " locale, which writes them the same way");
        return u;
    }();
    return us;
}

}  // namespace

void ThreadCulture::UseUsEnglish() {
    const UsLocale& us = Us();
    // With no handle, the thread keeps the locale it had.
    if (us.handle) uselocale(us.handle);
}

const std::string& ThreadCulture::UsEnglishName() { return Us().name; }

char ThreadCulture::DecimalPoint() {
    const lconv* conv = localeconv();
    return conv && conv->decimal_point && conv->decimal_point[0] ? conv->decimal_point[0] : '.';
}

}  // namespace platform
