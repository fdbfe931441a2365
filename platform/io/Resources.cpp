/*
 * Turns asset names into paths under one root folder and reads the files as text or JSON. The
 * loaders share a path: PathOf checks the name, ReadFile fetches the bytes, and for JSON ParseAs
 * parses them and logs problems. Failures come back as an empty optional or an empty path, so
 * callers need no exception handling for them. The root is the only shared state, filled in on
 * first use.
 */
#include "platform/io/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <type_traits>

#include "platform/io/JsonReader.h"
#include "platform/io/Log.h"

namespace platform {
namespace {

std::string& RootSlot() {
    static std::string root;
    return root;
}

/// Relative, no "..", no empty or NUL parts: a name can only reach files under the root.
bool IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos ||
        name.find('\\') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The `<=` lets a trailing slash yield one last empty part: for "a/" start becomes 2, equal to
    // the size, and the name is refused.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "..") return false;
        start = end + 1;
    }
    return true;
}

/// The file's bytes; none when it does not exist, none with an error when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto status = fs::status(path, ec);
    // Tested before `ec`, which may also be set for a missing file; that case must stay quiet.
    if (status.type() == fs::file_type::not_found) return std::nullopt;
    if (ec || status.type() != fs::file_type::regular) {
        Log::Error("Cannot read the asset " + path + ": it is not a regular file");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // For an empty file this sets failbit on `text`, not on `in`, so the result is an empty string
    // rather than an error.
    text << in.rdbuf();
    if (!in) {
        Log::Error("Cannot read the asset " + path);
        return std::nullopt;
    }
    return std::move(text).str();
}

/// Every problem names the file and, where there is one, the field; nothing thrown gets out.
template <typename J>
std::optional<J> ParseAs(std::string_view text, const std::string& file) {
    // `if constexpr` discards the other branch, so the lambda can return a different result type
    // for each J.
    auto result = [&] {
        if constexpr (std::is_same_v<J, nlohmann::ordered_json>) return JsonReader::ParseOrdered(text);
        else return JsonReader::Parse(text);
    }();
    if (!result.document) {
        Log::Error("Malformed JSON in the asset " + file + ": " + result.error);
        return std::nullopt;
    }
    // Dropped values do not fail the load: each is logged and the rest of the document is still
    // returned.
    for (const JsonReader::Dropped& d : result.dropped)
        Log::Error(file + ": " + d.Describe() + (d.member ? "; the field keeps its default" : "; read as null"));
    return std::move(result.document);
}

template <typename J>
std::optional<J> LoadJsonAs(std::string_view name) {
    const std::string path = Resources::PathOf(name, "json");
    // PathOf has already logged the refusal.
    if (path.empty()) return std::nullopt;
    auto text = ReadFile(path);
    if (!text) return std::nullopt;
    return ParseAs<J>(*text, path);
}

}  // namespace

void Resources::SetRoot(const std::string& directory) { RootSlot() = directory; }

const std::string& Resources::Root() {
    auto& root = RootSlot();
    // The default is stored, so a later change to the environment variable shows only after
    // SetRoot clears the slot with an empty string.
    if (root.empty()) root = DefaultRoot();
    return root;
}

std::string Resources::DefaultRoot() {
    // A variable set to an empty string counts as unset.
    if (const char* env = std::getenv("TRAINPUZZLE_ASSETS"); env && *env) return env;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Without the link to the executable, the folder is looked up relative to the working
    // directory.
    if (ec) return "assets";
    return (exe.parent_path() / "assets").string();
}

std::string Resources::PathOf(std::string_view name, std::string_view ext) {
    // IsSafeName accepts sub folders, which an extension must not have, hence the extra slash
    // test.
    if (!IsSafeName(name) || !IsSafeName(ext) || ext.find('/') != std::string_view::npos) {
        Log::Error("Asset name rejected: '" + std::string(name) + "." + std::string(ext) +
                   "' must be a relative path inside the assets folder " + Root());
        return {};
    }
    std::string path = Root();
    // Adds a slash only when the root lacks one: "assets" and "assets/" both give
    // "assets/Levels/Level_1.json" for "Levels/Level_1" and "json".
    if (!path.empty() && path.back() != '/') path += '/';
    path.append(name).append(".").append(ext);
    return path;
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view name) {
    return LoadJsonAs<nlohmann::json>(name);
}

std::optional<nlohmann::ordered_json> Resources::LoadOrderedJson(std::string_view name) {
    return LoadJsonAs<nlohmann::ordered_json>(name);
}

std::optional<nlohmann::json> Resources::ParseJson(std::string_view text, const std::string& file) {
    return ParseAs<nlohmann::json>(text, file);
}

std::optional<nlohmann::ordered_json> Resources::ParseOrderedJson(std::string_view text, const std::string& file) {
    return ParseAs<nlohmann::ordered_json>(text, file);
}

std::optional<std::string> Resources::LoadText(std::string_view name, std::string_view ext) {
    const std::string path = PathOf(name, ext);
    if (path.empty()) return std::nullopt;
    return ReadFile(path);
}

}  // namespace platform
