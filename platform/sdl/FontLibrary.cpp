/*
 * Finds a regular and a bold font file, reads both into memory, and opens a face for each size and
 * weight on demand to measure and draw text. The metric, measuring and drawing methods get their
 * face from At, which caches it, so a style or alignment set on a face carries over to its next
 * user. When no face can be had, metrics fall back to the size asked for, measuring gives zero and
 * rendering gives null.
 */
#include "platform/sdl/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/io/Log.h"

namespace platform {
namespace {

constexpr int kMinSize = 1;
constexpr int kMaxSize = 512;

std::vector<char> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be read gives an empty buffer, which the callers treat as no font.
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Exists(const std::string& path) { return std::ifstream(path).good(); }

int ClampSize(float size) {
    // Rounds first, then clamps: 12.5 gives 13, 0.2 gives 1 and 600 gives 512.
    return std::clamp(static_cast<int>(std::lround(size)), kMinSize, kMaxSize);
}

}  // namespace

std::string FontLibrary::FindFontFile(bool bold) {
    // The override holds for the regular face alone and is final: a path that does not open gives
    // no font, without a search.
    if (const char* env = std::getenv("TRAINPUZZLE_FONT"); env && *env && !bold) return Exists(env) ? env : "";
    const std::string file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::vector<std::string> roots;
    if (const char* home = std::getenv("XDG_DATA_HOME"); home && *home) roots.push_back(home);
    if (const char* home = std::getenv("HOME"); home && *home) roots.push_back(std::string(home) + "/.local/share");
    std::string dirs = "/usr/local/share:/usr/share";
    if (const char* env = std::getenv("XDG_DATA_DIRS"); env && *env) dirs = std::string(env) + ":" + dirs;
    // Splits at colons and skips empty entries, so /a::/b adds /a and /b. Order matters, as the
    // first root with the file wins.
    for (size_t start = 0; start <= dirs.size();) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        if (end > start) roots.push_back(dirs.substr(start, end - start));
        start = end + 1;
    }
    for (const auto& root : roots)
        for (const char* sub : {"/fonts/truetype/dejavu/", "/fonts/TTF/", "/fonts/dejavu/", "/fonts/"})
            if (std::string path = root + sub + file; Exists(path)) return path;
    return "";
}

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) {
        Log::Error(std::string("Text cannot be drawn: SDL_ttf did not start (") + TTF_GetError() + ")");
        return;
    }
    ttf_ = true;
    regularPath_ = FindFontFile(false);
    boldPath_ = FindFontFile(true);
    if (!regularPath_.empty()) regular_ = ReadFile(regularPath_);
    if (!boldPath_.empty()) bold_ = ReadFile(boldPath_);
    if (regular_.empty()) {
        // Static, so another library in the same process does not repeat the message.
        static bool said = false;
        if (!said)
            Log::Error("No font found: texts are not drawn. Install fonts-dejavu-core, or set TRAINPUZZLE_FONT "
                       "to a .ttf file");
        said = true;
    }
}

FontLibrary::~FontLibrary() {
    // Open faces read from the font buffers and need SDL_ttf running, so they are closed here,
    // before TTF_Quit and before the members go. Sizes that failed to open are null.
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttf_) TTF_Quit();
}

TTF_Font* FontLibrary::At(int size, bool bold) {
    // Switched before the key is made, so the fallback shares the regular face's cache entry.
    if (bold && bold_.empty()) bold = false;  // no bold face: the regular one
    std::vector<char>& data = bold ? bold_ : regular_;
    if (data.empty()) return nullptr;
    auto key = std::make_pair(size, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    // The bytes are not copied, so the buffer must stay unchanged while a face opened from it
    // lives. The 1 passed below makes TTF_OpenFontRW close rw.
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    if (!font) Log::Error("Font " + (bold ? boldPath_ : regularPath_) + " does not open: " + TTF_GetError());
    // Failures are stored too, so a size that does not open is tried and logged once.
    fonts_[key] = font;
    return font;
}

int FontLibrary::LineSkip(int size, bool bold) {
    TTF_Font* f = At(std::clamp(size, kMinSize, kMaxSize), bold);
    return f ? TTF_FontLineSkip(f) : size;
}

int FontLibrary::Ascent(int size, bool bold) {
    TTF_Font* f = At(std::clamp(size, kMinSize, kMaxSize), bold);
    return f ? TTF_FontAscent(f) : size;
}

Vec2 FontLibrary::Measure(std::string_view text, float size, bool bold) {
    TTF_Font* f = At(ClampSize(size), bold);
    if (!f || text.empty()) return {};
    // Measured at the whole size next to the asked one, then scaled, so fractional sizes stay smooth.
    float scale = size / static_cast<float>(ClampSize(size));
    int widest = 0, lines = 0;
    std::string line;
    // Empty lines count towards the height, and so does the one after a final newline, because
    // start may equal the text's length.
    for (size_t start = 0; start <= text.size(); ++lines) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        line.assign(text.substr(start, end - start));
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(f, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
        start = end + 1;
    }
    return {static_cast<float>(widest) * scale, static_cast<float>(lines * TTF_FontLineSkip(f)) * scale};
}

SDL_Surface* FontLibrary::Render(std::string_view text, int size, int wrapWidth, Align align, bool bold,
                                 bool italic) {
    TTF_Font* f = At(std::clamp(size, kMinSize, kMaxSize), bold);
    if (!f || text.empty()) return nullptr;
    TTF_SetFontWrappedAlign(f, align == Align::Left     ? TTF_WRAPPED_ALIGN_LEFT
                               : align == Align::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                        : TTF_WRAPPED_ALIGN_RIGHT);
    std::string s(text);
    if (italic) TTF_SetFontStyle(f, TTF_STYLE_ITALIC);  // slanted by the library: the core fonts have no italic
    // A wrap width of 0 breaks at newlines only; a negative one is raised to 0, as the unsigned
    // cast would make it huge. The caller owns the surface.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(std::max(wrapWidth, 0)));
    // The face is shared through the cache, so a slant left on would affect later measuring and
    // drawing at this size.
    if (italic) TTF_SetFontStyle(f, TTF_STYLE_NORMAL);
    return surface;
}

}  // namespace platform
