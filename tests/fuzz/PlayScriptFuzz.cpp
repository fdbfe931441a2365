// The play-script reader on any text. A script it accepts holds only what the scripted play can
// carry out: waits of frames that fit an int, cells and screen points whose way through float
// world points and back to a cell stays inside an int, names for the actions that find by name,
// and its lines in order.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "PlayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto script = PlayScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.script", error);
    if (!script) {
        if (error.rfind("fuzz.script:", 0) != 0) std::abort();
        return 0;
    }
    int line = 0;
    for (const PlayAction& a : script->actions) {
        if (a.line <= line || a.frames < 0) std::abort();
        line = a.line;
        switch (a.where) {
            case PlayAction::Where::Cell:
                if (a.x != std::floor(a.x) || a.y != std::floor(a.y) || std::abs(a.x) > 1000 || std::abs(a.y) > 1000)
                    std::abort();
                break;
            case PlayAction::Where::Screen:
                if (!std::isfinite(a.x) || !std::isfinite(a.y) || std::abs(a.x) > 1e5f || std::abs(a.y) > 1e5f)
                    std::abort();
                break;
            case PlayAction::Where::Button:
                if (a.name.empty()) std::abort();
                break;
            case PlayAction::Where::Pointer: break;
        }
        const bool named = a.kind == PlayAction::Kind::WaitForScene || a.kind == PlayAction::Kind::WaitForObject;
        if (named && a.name.empty()) std::abort();
        if (a.kind == PlayAction::Kind::WaitSeconds &&
            (!std::isfinite(a.seconds) || a.seconds < 0 || a.frames < std::ceil(a.seconds * 60.0f - 1e-3f)))
            std::abort();
    }
    return 0;
}
