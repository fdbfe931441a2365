/*
 * Collects log lines in a bounded queue and joins them into one text at most once per frame. Awake
 * registers the sink and OnDestroy removes it. In between, Add appends and marks the queue dirty,
 * and LateUpdate does the rebuild, however many lines arrived.
 */
#include "platform/services/DebugConsole.h"

namespace platform {

void DebugConsole::Awake() {
    // The log may call a sink removed during the same line: hold the console by reference.
    sink_ = Log::AddSink([self = Ref<DebugConsole>(this)](LogLevel level, std::string_view line) {
        if (DebugConsole* c = self.get()) c->Add(level, line);
    });
}

void DebugConsole::OnDestroy() {
    Log::RemoveSink(sink_);
    sink_ = 0;
}

void DebugConsole::Add(LogLevel level, std::string_view line) {
    std::string entry = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warning] " : "";
    entry += line;
    // Appended before trimming, so a 31st line pushes out the oldest.
    lines_.push_back(std::move(entry));
    while (lines_.size() > kMaxLines) lines_.pop_front();
    dirty_ = true;
}

void DebugConsole::LateUpdate() {
    if (!dirty_) return;
    dirty_ = false;
    TextBase* t = text.get();
    if (!t) return;
    std::string all;
    for (const std::string& line : lines_) {
        if (!all.empty()) all += '\n';
        all += line;
    }
    t->setText(std::move(all));
}

}  // namespace platform
