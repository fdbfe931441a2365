/*
 * Reads the tools' service origins and timeout from a JSON file and builds request addresses from
 * them. Load checks each field before storing it, and Address checks the chosen origin again when
 * it is used.
 */
#include "_Varno/Utilities/ToolSettings.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/io/JsonReader.h"
#include "platform/io/Resources.h"
#include "platform/services/HttpClient.h"

namespace Varno::Utilities {

ToolSettings& ToolSettings::Current() {
    // Built on the first call and shared from then on, so a change made through the reference
    // reaches later callers.
    static ToolSettings settings;
    return settings;
}

std::string ToolSettings::DefaultPath() { return platform::Resources::Root() + "/" + std::string(kFileName); }

bool ToolSettings::Load(const std::string& path, ToolSettings& settings, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    // Any failure to open counts as a missing file. File then stays as it was, and when that is
    // empty Address names DefaultPath in its message.
    if (!in) return true;
    settings.File = path;
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = platform::JsonReader::Parse(text.str());
    if (!parsed.document || !parsed.document->is_object()) {
        error = path + ": " + (parsed.document ? "not a JSON object" : parsed.error);
        return false;
    }
    const auto& json = *parsed.document;
    // Each origin is stored as soon as it passes, so a false answer for a later field can leave an
    // earlier one already set.
    for (std::string_view key : {kTranslateOrigin, kSheetOrigin}) {
        const auto it = json.find(std::string(key));
        if (it == json.end()) continue;
        if (!it->is_string()) {
            error = path + ": field \"" + std::string(key) + "\" must be a text like \"https://example.org\"";
            return false;
        }
        const std::string origin = it->get<std::string>();
        if (const std::string why = platform::HttpClient::CheckOrigin(origin); !why.empty()) {
            error = path + ": field \"" + std::string(key) + "\": " + why;
            return false;
        }
        (key == kTranslateOrigin ? settings.TranslateOrigin : settings.SheetOrigin) = origin;
    }
    if (const auto it = json.find(std::string(kTimeoutSeconds)); it != json.end()) {
        // The type test comes first, so get<double> runs on numbers only; 0, negative and
        // non-finite values are refused.
        if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() <= 0) {
            error =
                path + ": field \"" + std::string(kTimeoutSeconds) + "\" must be a number of seconds above 0";
            return false;
        }
        settings.TimeoutSeconds = it->get<double>();
    }
    return true;
}

std::string ToolSettings::Address(std::string_view field, std::string_view pathAndQuery,
                                  std::string& error) const {
    // Any name other than kTranslateOrigin selects SheetOrigin.
    std::string origin = field == kTranslateOrigin ? TranslateOrigin : SheetOrigin;
    const std::string where = File.empty() ? DefaultPath() : File;
    if (origin.empty()) {
        error = "No " + std::string(field) + " is set: give it in " + where + " (field \"" +
                std::string(field) + "\") or on the command line";
        return {};
    }
    // The origins are public members and may have been set without Load, so they are checked here
    // too.
    if (const std::string why = platform::HttpClient::CheckOrigin(origin); !why.empty()) {
        error = std::string(field) + ": " + why;
        return {};
    }
    while (!origin.empty() && origin.back() == '/') origin.pop_back();
    // The origin's trailing slashes are gone by now, so pathAndQuery has to bring its own leading
    // slash.
    return origin + std::string(pathAndQuery);
}

}  // namespace Varno::Utilities
