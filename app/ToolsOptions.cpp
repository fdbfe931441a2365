/*
 * Turns the authoring program's arguments into a checked ToolsOptions. One pass over the arguments
 * stores option values and collects everything else as words, so options may stand before or after
 * the command. The words are then read as a command and its operands, and their number is checked
 * per command. The first problem found fills `error` and ends the parse with nullopt.
 */
#include "ToolsOptions.h"

#include <charconv>
#include <cmath>

namespace {

// Reads the whole text as one number, for int and double alike. from_chars stops at the first
// character it cannot use, so "15s" leaves `end` at the "s" and is refused rather than read as 15.
// It also takes no leading space or plus sign, does not depend on the locale, and reports an
// out-of-range number through `ec`.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* ToolsOptions::Usage() {
    return "Usage: train-puzzle-tools COMMAND [options]\n"
           "Commands:\n"
           "  translate TABLE        give every key of the language table TABLE (a JSON asset) an entry\n"
           "                         for each language of GameConfig.SystemLanguages, machine-translate\n"
           "                         the default texts into them and write TABLE back\n"
           "  language-ids TABLE     add the table's new keys to the LanguageID enumeration's header\n"
           "                         (_Varno/Localization/Scripts/LanguageID.h under --project)\n"
           "  sheet DOC SHEET        download sheet number SHEET of spreadsheet document DOC as CSV and\n"
           "                         print its rows as JSON\n"
           "  sheet --file CSV       the same for a local comma-separated file\n"
           "Options:\n"
           "  --project DIR          the project folder for language-ids (default: the current folder)\n"
           "  --assets DIR           where the authored data is (GameConfig, authoring/tools.json)\n"
           "  --settings FILE        the tools' settings (default: authoring/tools.json under --assets)\n"
           "  --translate-host URL   the translation service's origin, e.g. https://translate.example.org\n"
           "  --sheet-host URL       the spreadsheet service's origin\n"
           "  --timeout SECONDS      how long one request may take (default 15)\n"
           "  --help                 show this text\n"
           "Exit status: 0 done, 1 the job failed, 2 a usage or settings error.\n";
}

std::optional<ToolsOptions> ToolsOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    ToolsOptions o;
    std::vector<std::string> words;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the current option and moves the loop's `i` onto it, so that
        // the loop does not read it again as an option or a word. Whatever stands there is taken,
        // even if it begins with a dash. A missing or empty value sets the error here, and callers
        // just return nullopt.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--project") {
            if (!value(o.project)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return std::nullopt;
        } else if (a == "--settings") {
            if (!value(o.settings)) return std::nullopt;
        } else if (a == "--translate-host") {
            if (!value(o.translateHost)) return std::nullopt;
        } else if (a == "--sheet-host") {
            if (!value(o.sheetHost)) return std::nullopt;
        } else if (a == "--file") {
            if (!value(o.file)) return std::nullopt;
        } else if (a == "--timeout") {
            if (!value(v)) return std::nullopt;
            // from_chars accepts "inf" and "nan" for a double, hence the separate finiteness
            // check. Zero is refused too, as only a timeout above 0 overrides the settings file.
            if (!ParseNumber(v, o.timeout) || !std::isfinite(o.timeout) || o.timeout <= 0) {
                error = "--timeout takes a number of seconds above 0, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a.size() > 1 && a[0] == '-') {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        } else {
            // A lone "-" also lands here, since an option needs at least one character after the
            // dash.
            words.push_back(a);
        }
    }
    // Help needs no command, so it returns before the words are looked at. A bad option anywhere
    // on the line has already failed by then, even next to --help.
    if (o.help) return o;
    if (words.empty()) {
        error = "no command given (translate, language-ids or sheet)";
        return std::nullopt;
    }
    o.command = words[0];
    const size_t operands = words.size() - 1;
    if (o.command == "translate" || o.command == "language-ids") {
        if (operands != 1) {
            error = o.command + " takes one language table file";
            return std::nullopt;
        }
        o.table = words[1];
    } else if (o.command == "sheet") {
        // A local file replaces both operands: "sheet --file a.csv" has none, while "sheet DOC 0"
        // has two.
        if (!o.file.empty()) {
            if (operands != 0) {
                error = "sheet --file CSV takes no document or sheet";
                return std::nullopt;
            }
        } else if (operands != 2) {
            error = "sheet takes a document id and a sheet number (or --file CSV)";
            return std::nullopt;
        } else {
            o.doc = words[1];
            if (!ParseNumber(words[2], o.sheet) || o.sheet < 0) {
                error = "the sheet number is a whole number from 0, not \"" + words[2] + "\"";
                return std::nullopt;
            }
        }
    } else {
        error = "unknown command \"" + o.command + "\" (translate, language-ids or sheet)";
        return std::nullopt;
    }
    // Checked after the command's own operands, so "translate --file a.csv" is told about its
    // missing table first.
    if (!o.file.empty() && o.command != "sheet") {
        error = "--file goes with the sheet command";
        return std::nullopt;
    }
    return o;
}
