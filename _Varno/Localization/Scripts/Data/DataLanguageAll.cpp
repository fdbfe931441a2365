/*
 * Finds texts by language ID and extends the C++ header that declares those IDs. GetText looks up
 * the key by member name and leaves the language choice and its fallback to that key. LoadId works
 * the other way: it reads the member names from the header, appends table IDs that are missing,
 * and rewrites the file only when there is something to add. The table itself is not changed by
 * any of this.
 */
#include "_Varno/Localization/Scripts/Data/DataLanguageAll.h"

#include <fstream>
#include <set>
#include <unordered_set>

#include "_Varno/Localization/Scripts/LanguageIDNames.h"
#include "platform/io/Log.h"

namespace Varno::Localization::Scripts::Data {

const DataLanguage* DataLanguageAll::GetDataLanguage(LanguageID languageID) const {
    const std::string_view name = ToString(languageID);
    if (name.empty()) return nullptr;  // not a member: no key may answer, not even one without an ID
    // Compares by exact, case-sensitive name in table order, so when two keys share an ID the
    // first one answers.
    for (const DataLanguage& key : dataLanguageAlls)
        if (key.ID == name) return &key;
    return nullptr;
}

DataLanguage* DataLanguageAll::GetDataLanguage(LanguageID languageID) {
    return const_cast<DataLanguage*>(static_cast<const DataLanguageAll&>(*this).GetDataLanguage(languageID));
}

std::optional<std::string> DataLanguageAll::GetText(LanguageID languageID,
                                                    platform::SystemLanguage language) const {
    const DataLanguage* key = GetDataLanguage(languageID);
    // No result means that the key is missing, or that it has neither this language nor a default
    // entry.
    if (!key) return std::nullopt;
    return key->GetTextLanguage(language);
}

namespace {

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string_view::npos) return {};
    // For "  Play " first is 2 and the last non-blank is 5, so the length is 5 - 2 + 1 = 4. The
    // second search cannot fail, since the first one found a character.
    return text.substr(first, text.find_last_not_of(" \t\r\n\v\f") - first + 1);
}

/// The header is C++: a member must be a name the compiler takes, and no reserved word.
bool IsMemberName(std::string_view name) {
    static const std::set<std::string_view> kKeywords = {
        "alignas",     "alignof",   "and",        "and_eq",    "asm",      "auto",         "bitand",
        "bitor",       "bool",      "break",      "case",      "catch",    "char",         "char8_t",
        "char16_t",    "char32_t",  "class",      "compl",     "concept",  "const",        "consteval",
        "constexpr",   "constinit", "const_cast", "continue",  "co_await", "co_return",    "co_yield",
        "decltype",    "default",   "delete",     "do",        "double",   "dynamic_cast", "else",
        "enum",        "explicit",  "export",     "extern",    "false",    "float",        "for",
        "friend",      "goto",      "if",         "inline",    "int",      "long",         "mutable",
        "namespace",   "new",       "noexcept",   "not",       "not_eq",   "nullptr",      "operator",
        "or",          "or_eq",     "private",    "protected", "public",   "register",     "reinterpret_cast",
        "requires",    "return",    "short",      "signed",    "sizeof",   "static",       "static_assert",
        "static_cast", "struct",    "switch",     "template",  "this",     "thread_local", "throw",
        "true",        "try",       "typedef",    "typeid",    "typename", "union",        "unsigned",
        "using",       "virtual",   "void",       "volatile",  "wchar_t",  "while",        "xor",
        "xor_eq"};
    // The ranges are spelled out so that only ASCII letters, digits and the underscore pass,
    // whatever the locale. "Level_2" is accepted, while "2Level", "a-b" and "class" are refused;
    // one such name would stop the whole header from compiling.
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return !kKeywords.contains(name);
}

}  // namespace

// Returns the number of IDs added, 0 when there are none, or -1 when the header cannot be written.
int DataLanguageAll::LoadId(const std::filesystem::path& projectFolder) const {
    const std::filesystem::path file = projectFolder / kLanguageIdFile;
    std::vector<std::string> names;
    std::unordered_set<std::string> known;
    if (std::ifstream in(file); in) {
        for (std::string line; std::getline(in, line);) {
            // The name is what stands before "=", or else before the first comma: "Play = 3," and
            // "Play," both give Play. Lines with neither, such as braces, are skipped. The text
            // written below puts a comma after each name, so it can be read back in full.
            size_t cut = line.find('=');
            if (cut == std::string::npos) cut = line.find(',');
            if (cut == std::string::npos) continue;
            const std::string name(TrimBlanks(std::string_view(line).substr(0, cut)));
            if (!name.empty() && known.insert(name).second) names.push_back(name);
        }
    }
    // Names up to this count came from the header and later ones come from the table. A header
    // that cannot be opened gives 0, so every valid ID then counts as new.
    const size_t knownCount = names.size();
    for (const DataLanguage& key : dataLanguageAlls) {
        if (key.ID.empty() || known.contains(key.ID)) continue;
        if (!IsMemberName(key.ID)) {
            platform::Log::Error("Language table: ID \"" + key.ID + "\" is not a C++ name; left out of " +
                                 file.string());
            continue;
        }
        // Recorded at once so that a second key with the same ID is not added twice.
        known.insert(key.ID);
        names.push_back(key.ID);
    }
    // Returning before any write leaves the file and its timestamp alone, so an unchanged table
    // causes no rebuild.
    if (names.size() == knownCount) {
        platform::Log::Info("No new IDs to add.");
        return 0;
    }

    std::string text =
        "#pragma once\nnamespace Varno::Localization::Scripts\n{\n    enum class LanguageID\n    {\n";
    // Members are written without values, so a member's number is its position. Old names keep
    // their order and new ones go to the end; inserting or sorting would renumber the members
    // behind them.
    for (const std::string& name : names) text += "        " + name + ",\n";
    text += "    };\n}\n";
    // By way of a file beside it, so a failed write leaves the old header whole.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Closing flushes the buffer, and a full disk may show up only then, so the stream is
        // tested after the close. The file must also be closed before it is removed or renamed.
        out.close();
        if (!out) {
            platform::Log::Error(file.string() + ": cannot be written");
            std::filesystem::remove(temporary, ec);
            return -1;
        }
    }
    // Replaces the old header in one step. The temporary file is in the same folder, so the rename
    // does not have to cross file systems.
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        // The message is built before the cleanup, because remove reuses ec and would overwrite
        // the reason.
        platform::Log::Error(file.string() + ": cannot be written (" + ec.message() + ")");
        std::filesystem::remove(temporary, ec);
        return -1;
    }
    return static_cast<int>(names.size() - knownCount);
}

}  // namespace Varno::Localization::Scripts::Data
