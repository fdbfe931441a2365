/*
 * Works out the save path as text: Resolve tries its sources in turn, and the first usable one
 * wins. The directory's existence is not checked.
 */
#include "platform/io/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace platform {
namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string HomeDirectory() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    // HOME can be missing under service managers; the password database still knows.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A missing entry also returns 0 but leaves found null, hence both checks. pw_dir points into
    // buffer, so it is copied into the returned string before buffer goes.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return ".";
}

std::string Join(std::string dir, const char* leaf) {
    // Both "/data" and "/data/" give "/data/train-puzzle" for the leaf "train-puzzle".
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir + leaf;
}

}  // namespace

std::string DataDirectory::Resolve(const std::string& overrideDir) {
    if (!overrideDir.empty()) return overrideDir;
    if (std::string dir = Env("TRAINPUZZLE_DATA_DIR"); !dir.empty()) return dir;
    if (std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/')
        return Join(xdg, "train-puzzle");
    return Join(HomeDirectory(), ".local/share/train-puzzle");
}

}  // namespace platform
