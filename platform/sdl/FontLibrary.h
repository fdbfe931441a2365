#pragma once
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Vec2.h"

namespace platform {

/// The UI's typeface (DejaVu Sans, from Debian's fonts-dejavu-core), opened at the sizes asked for.
/// Without a font file texts measure as the headless estimate and are not drawn; that is said once.
class FontLibrary {
public:
    enum class Align { Left, Center, Right };
    static constexpr Align AlignOf(bool left, bool right) {
        return left ? Align::Left : right ? Align::Right : Align::Center;
    }

    /// $TRAINPUZZLE_FONT when set, else DejaVu Sans (or its bold face) from the usual font folders;
    /// empty when there is none.
    static std::string FindFontFile(bool bold = false);

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool ok() const { return !regular_.empty(); }
    const std::string& fontFile() const { return regularPath_; }

    /// Pixel width of the longest line and height of all lines of text at size pixels.
    Vec2 Measure(std::string_view text, float size, bool bold = false);
    /// Distance between two baselines at size pixels.
    int LineSkip(int size, bool bold = false);
    /// Height above the baseline at size pixels.
    int Ascent(int size, bool bold = false);
    /// White text on a clear background, lines broken at '\n' and, when wrapWidth is above zero,
    /// at words to fit it; each line placed by align. Null for an empty text or without a font.
    SDL_Surface* Render(std::string_view text, int size, int wrapWidth, Align align, bool bold = false,
                        bool italic = false);

private:
    TTF_Font* At(int size, bool bold);

    std::string regularPath_, boldPath_;
    std::vector<char> regular_, bold_;  // the files, read once; each size opens from memory
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    bool ttf_ = false;
};

}  // namespace platform
