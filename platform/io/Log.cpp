/*
 * Sends each log line to stderr, an optional append-mode file and the registered sinks, with all
 * settings held in one process-wide LogState. Write is the single path to these outputs; the other
 * Log methods here only change that state. LogCapture is itself a sink: it registers on
 * construction, stores copies of the lines and unregisters on destruction.
 */
#include "platform/io/Log.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <utility>

namespace platform {
namespace {

struct LogState {
    bool quiet = false;
    std::unique_ptr<std::ofstream> file;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
        default: return "";
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    if (!s.quiet) {
        // The view need not end in NUL, so its length is passed as the precision, which printf
        // expects as an int.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    }
    if (s.file && *s.file) {
        *s.file << Prefix(level) << line << '\n';
        // Flushed per line, so lines already logged are not lost in the buffer if the process
        // dies.
        s.file->flush();
    }
    // A sink may add or remove sinks; walk a copy.
    auto sinks = s.sinks;
    for (auto& [id, sink] : sinks) sink(level, line);
}

void Log::SetFile(const std::string& path) {
    LogState& s = State();
    s.file.reset();
    if (path.empty()) return;
    s.file = std::make_unique<std::ofstream>(path, std::ios::app);
    if (!*s.file) {
        // Dropped before Error runs, so the message goes through Write without a broken stream.
        s.file.reset();
        Error("Cannot open log file: " + path);
    }
}

void Log::SetQuiet(bool quiet) { State().quiet = quiet; }

int Log::AddSink(Sink sink) {
    LogState& s = State();
    // Ids only count up, so a removed id is not handed out again and removing it twice does
    // nothing.
    int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const auto& p) { return p.first == id; });
}

LogCapture::LogCapture() {
    // The sink holds `this`, so the object must stay at one address until its destructor removes
    // the sink.
    id_ = Log::AddSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Log::RemoveSink(id_); }

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    for (const auto& l : lines_)
        if (l.level == level && l.text.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& l : lines_)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& l : lines_) n += l.level == level;
    return n;
}

}  // namespace platform
