/*
 * Runs the authoring commands: translating a language table, adding its keys to the ID header, and
 * printing a sheet as JSON. Run parses the arguments, sets the assets root, merges the settings
 * file with the command line and stores the result in ToolSettings::Current(), where the commands
 * look up their service origins. It then hands over to one command, whose return value is the exit
 * status. Problems with options or settings give kUsage, jobs that could not be done give kFailed.
 */
#include "ToolsProgram.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "ToolsOptions.h"
#include "_Varno/DataScripts/GameConfig.h"
#include "_Varno/Localization/Scripts/Data/DataLanguageAll.h"
#include "_Varno/Localization/Scripts/Data/DataLanguageFile.h"
#include "_Varno/Utilities/LoadCsv/CsvOnlineReader.h"
#include "_Varno/Utilities/LoadCsv/GetDataFromSheet.h"
#include "_Varno/Utilities/ToolSettings.h"
#include "platform/io/Resources.h"
#include "platform/services/HttpClient.h"

using Varno::Localization::Scripts::Data::DataLanguageAll;
using Varno::Localization::Scripts::Data::DataLanguageFile;
using Varno::Localization::Scripts::Data::LanguageData;
using Varno::Utilities::ToolSettings;
using Varno::Utilities::LoadCsv::CsvOnlineReader;
using Varno::Utilities::LoadCsv::GetDataFromSheet;

namespace {

constexpr const char* kName = "train-puzzle-tools: ";

/// The settings file, then the command line over it; false with `error` naming what is wrong.
bool Settings(const ToolsOptions& o, ToolSettings& settings, std::string& error) {
    const std::string file = o.settings.empty() ? ToolSettings::DefaultPath() : o.settings;
    // Only a file named with --settings has to be readable at this point; the default path goes to
    // Load without this check.
    if (!o.settings.empty() && !std::ifstream(file)) {
        error = file + ": cannot be read";
        return false;
    }
    if (!ToolSettings::Load(file, settings, error)) return false;
    settings.File = file;
    // The pairs hold references, so assigning to `setting` below writes straight into `settings`,
    // and the address of `given` still tells which option it came from.
    const std::pair<const std::string&, std::string&> hosts[] = {{o.translateHost, settings.TranslateOrigin},
                                                                 {o.sheetHost, settings.SheetOrigin}};
    for (const auto& [given, setting] : hosts) {
        // An option that was not given leaves the origin from the settings file in place.
        if (given.empty()) continue;
        if (const std::string why = platform::HttpClient::CheckOrigin(given); !why.empty()) {
            error =
                std::string(&given == &o.translateHost ? "--translate-host" : "--sheet-host") + ": " + why;
            return false;
        }
        setting = given;
    }
    if (o.timeout > 0) settings.TimeoutSeconds = o.timeout;
    return true;
}

/// Empty when `field` names a usable origin; else the message that says where to set it.
std::string MissingOrigin(const ToolSettings& settings, std::string_view field) {
    // The address itself is thrown away and "/" is only a path to ask with; what matters is the
    // message Address leaves in `error`.
    std::string error;
    settings.Address(field, "/", error);
    return error;
}

// Updates every key in memory, counts what came back, and writes the file only when the result is
// worth keeping. Each early return before Save leaves the table on disk untouched.
int Translate(const ToolsOptions& o, std::ostream& out, std::ostream& err) {
    const ToolSettings& settings = ToolSettings::Current();
    if (const std::string missing = MissingOrigin(settings, ToolSettings::kTranslateOrigin);
        !missing.empty()) {
        err << kName << missing << " (--translate-host)\n";
        return ToolsProgram::kUsage;
    }
    // Without languages the action would only strip translations: a wrong --assets must not do that.
    Varno::DataScripts::GameConfig::Unload();
    if (Varno::DataScripts::GameConfig::Instance().SystemLanguages.empty()) {
        err << kName << platform::Resources::Root()
            << "/GameConfig.json lists no SystemLanguages (field \"SystemLanguages\"); nothing to translate "
               "into\n";
        return ToolsProgram::kUsage;
    }
    bool intact = false;
    std::optional<DataLanguageAll> table = DataLanguageFile::Load(o.table, &intact);
    if (!table) {
        err << kName << o.table << ": cannot be read as a language table\n";
        return ToolsProgram::kFailed;
    }
    // The whole table is written back: what could not be read would be gone from the file.
    if (!intact) {
        err << kName << o.table
            << ": not every field could be read (see the messages above); fix the file first, it is "
               "left as it is\n";
        return ToolsProgram::kFailed;
    }
    // A copy from before the updates, compared at the end so that a run that changes nothing does
    // not rewrite the file.
    const DataLanguageAll before = *table;
    int empty = 0, asked = 0, answered = 0;
    for (auto& key : table->dataLanguageAlls) {
        key.UpdateLanguage();
        const auto source = std::find_if(key.Languages.begin(), key.Languages.end(),
                                         [](const LanguageData& e) { return e.IsDefaultLanguage; });
        const bool hasSource = source != key.Languages.end() && !source->TextLanguage.empty();
        // Default and fixed entries are not counted. A key with a default text and three other
        // languages, one of them fixed, adds 2 to `asked`; if one of those two texts is empty
        // afterwards, `answered` and `empty` each grow by 1. One answer in the whole table is
        // enough for it to be written, with the empty texts reported.
        for (const auto& entry : key.Languages) {
            if (entry.IsDefaultLanguage || entry.IsFix) continue;
            if (entry.TextLanguage.empty()) ++empty;
            if (hasSource) {
                ++asked;
                if (!entry.TextLanguage.empty()) ++answered;
            }
        }
    }
    // Not one answer (the service is unreachable or not what it should be): writing would only have
    // replaced the texts of other languages by empty ones.
    if (asked > 0 && answered == 0) {
        err << kName << "no translation came back from " << settings.TranslateOrigin << "; " << o.table
            << " is left as it is\n";
        return ToolsProgram::kFailed;
    }
    if (*table == before) {
        out << o.table << ": unchanged\n";
        return ToolsProgram::kDone;
    }
    if (!DataLanguageFile::Save(*table, o.table)) {
        err << kName << o.table << ": cannot be written\n";
        return ToolsProgram::kFailed;
    }
    out << "Wrote " << o.table << " (" << table->dataLanguageAlls.size() << " keys";
    if (empty > 0) out << "; " << empty << " texts are empty: their translation failed";
    out << ")\n";
    return ToolsProgram::kDone;
}

int LanguageIds(const ToolsOptions& o, std::ostream& out, std::ostream& err) {
    // No `intact` flag is asked for here, unlike in Translate, because this command does not save
    // the table back.
    const std::optional<DataLanguageAll> table = DataLanguageFile::Load(o.table);
    if (!table) {
        err << kName << o.table << ": cannot be read as a language table\n";
        return ToolsProgram::kFailed;
    }
    // The result is a count of new IDs, with a negative number standing for failure, so it has to
    // be tested before it is printed.
    const int added = table->LoadId(o.project);
    const std::string header = (std::filesystem::path(o.project) / DataLanguageAll::kLanguageIdFile).string();
    if (added < 0) {
        err << kName << header << ": cannot be written\n";
        return ToolsProgram::kFailed;
    }
    if (added == 0)
        out << "No new IDs to add.\n";
    else
        out << "Added " << added << " IDs to " << header << "; rebuild for them to exist\n";
    return ToolsProgram::kDone;
}

// Gets the rows from a local file or from the service, then prints them the same way. Only the
// JSON goes to `out`, so another program can read it; messages go to `err`.
int Sheet(const ToolsOptions& o, std::ostream& out, std::ostream& err) {
    GetDataFromSheet sheet;
    std::vector<Varno::Utilities::LoadCsv::CsvRow> rows;
    if (!o.file.empty()) {
        sheet.IsUseID = false;
        sheet.path = o.file;
        rows = sheet.LoadData("");
    } else {
        // The document id is checked before the origin, so a mistyped id is reported even when no
        // sheet host is set.
        if (!CsvOnlineReader::IsDocumentId(o.doc)) {
            err << kName << "\"" << o.doc
                << "\" is not a spreadsheet document id (44 letters, digits, \"-\" or \"_\")\n";
            return ToolsProgram::kUsage;
        }
        if (const std::string missing = MissingOrigin(ToolSettings::Current(), ToolSettings::kSheetOrigin);
            !missing.empty()) {
            err << kName << missing << " (--sheet-host)\n";
            return ToolsProgram::kUsage;
        }
        sheet.docID = o.doc;
        sheet.sheetID = o.sheet;
        rows = sheet.LoadDataSlice();
    }
    // Both sources report failure by an empty result, so a sheet that yields no rows also ends
    // with kFailed.
    if (rows.empty()) {
        err << kName << "no rows (CellData load failed)\n";
        return ToolsProgram::kFailed;
    }
    out << GetDataFromSheet::RowsToJson(rows) << "\n";
    return ToolsProgram::kDone;
}

}  // namespace

int ToolsProgram::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string error;
    const std::optional<ToolsOptions> options = ToolsOptions::Parse(args, error);
    if (!options) {
        err << kName << error << "\nRun train-puzzle-tools --help for the commands.\n";
        return kUsage;
    }
    const ToolsOptions& o = *options;
    if (o.help) {
        out << ToolsOptions::Usage();
        return kDone;
    }
    // The root must be set before Settings runs, because the default settings file is looked for
    // under it.
    if (!o.assetsDir.empty()) platform::Resources::SetRoot(o.assetsDir);
    ToolSettings settings;
    if (!Settings(o, settings, error)) {
        err << kName << error << "\n";
        return kUsage;
    }
    // Has to happen before a command starts: Translate and Sheet read Current(), not this local
    // copy.
    ToolSettings::Current() = settings;
    if (o.command == "translate") return Translate(o, out, err);
    if (o.command == "language-ids") return LanguageIds(o, out, err);
    // Parse lets through only three command names, so what is left here is "sheet". The settings
    // were loaded for every command, so a bad settings file also stops language-ids.
    return Sheet(o, out, err);
}
