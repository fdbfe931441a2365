#pragma once
#include <cstddef>
#include <deque>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/io/Log.h"
#include "platform/ui/TextBase.h"

namespace platform {

/// The in-game debug console: a panel that shows the latest engine log lines. It listens from its
/// creation on, hidden or not; the app shows its object only when debugging is switched on.
class DebugConsole : public Component {
public:
    static constexpr size_t kMaxLines = 30;

    /// Where the lines show, newest last (may be unset).
    Ref<TextBase> text;

    /// The kept lines, oldest first; warnings and errors carry their level in front.
    const std::deque<std::string>& lines() const { return lines_; }

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void Add(LogLevel level, std::string_view line);

    std::deque<std::string> lines_;
    int sink_ = 0;
    bool dirty_ = false;
};

}  // namespace platform
