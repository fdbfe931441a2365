/*
 * Turns SVG drawings into SDL textures in the colours asked for and keeps them for reuse. A
 * request first looks in the texture map; on a miss the drawing's text is fetched, its placeholder
 * colours are swapped, librsvg and cairo rasterise it, and the pixels are uploaded through the
 * renderer. File texts are kept by name, and an empty text marks a drawing that cannot be used,
 * whether reading or rasterising failed. The cache owns the textures, so callers borrow them and
 * the renderer has to outlive the cache.
 */
#include "platform/sdl/SpriteCache.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/io/Log.h"
#include "platform/io/Resources.h"

namespace platform {
namespace {

// More textures than the art of any level needs: past it (many window sizes), start afresh.
constexpr size_t kMostTextures = 2048;

// Gives 0xRRGGBBAA, with channels clamped and rounded: (1, 0.5, 0, 1) becomes 0xff8000ff. Colours
// that round to the same bytes therefore share one texture in the cache.
uint32_t Pack(Color c) {
    auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a);
}

std::string Hex(Color c) {
    // Exactly "#", six digits and the terminating zero; the shift by 8 drops alpha, so the number
    // cannot need more than six digits.
    char s[8];
    std::snprintf(s, sizeof s, "#%06x", static_cast<unsigned>(Pack(c) >> 8));
    return s;
}

void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    // The search resumes after the inserted text. Without that, replacing a placeholder by itself,
    // as a pure magenta body does, would loop forever.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}

SpriteCache::~SpriteCache() {
    for (auto& [key, tex] : textures_)
        if (tex.texture) SDL_DestroyTexture(tex.texture);
}

size_t SpriteCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<std::string>()(k.name);
    // Two 64-bit words hold the five numbers; turns fits in the two bits freed by shifting height.
    // Collisions cost time, not correctness, since the map still compares whole keys.
    for (uint64_t v : {uint64_t(k.body) << 32 | k.accent,
                       uint64_t(uint32_t(k.width)) << 32 | uint32_t(k.height) << 2 | uint32_t(k.turns & 3)})
        h ^= std::hash<uint64_t>()(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

// Placeholders match as lower-case text, so a drawing has to spell them that way. A body of (1,
// 0.5, 0) is written as #ff8000 and its shade as #ad5700. Alpha does not reach the drawing.
std::string SpriteCache::Recolour(std::string_view svg, Color body, Color accent) {
    std::string out(svg);
    const Color shade{body.r * 0.68f, body.g * 0.68f, body.b * 0.68f, body.a};
    ReplaceAll(out, "#ff00ff", Hex(body));
    ReplaceAll(out, "#b000b0", Hex(shade));
    ReplaceAll(out, "#ff99ff", Hex(Color::Lerp(body, Color::white(), 0.45f)));
    ReplaceAll(out, "#00ffff", Hex(accent));
    return out;
}

std::vector<uint32_t> SpriteCache::Rasterise(const std::string& svg, int width, int height, int turns,
                                            std::string& error) {
    // The mask also brings negative and large turns into 0 to 3: -1 becomes 3 and 5 becomes 1.
    turns &= 3;
    const bool across = turns % 2 == 1;
    const int w = across ? height : width, h = across ? width : height;
    std::vector<uint32_t> pixels;
    if (width <= 0 || height <= 0) return pixels;
    GError* err = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &err);
    if (!handle) {
        error = err ? err->message : "not an SVG drawing";
        if (err) g_error_free(err);
        return pixels;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    // Turn about the picture's centre: the drawing is laid out width × height, then turned.
    cairo_translate(cr, w * 0.5, h * 0.5);
    // Cairo applies the last transform first: the drawing's centre goes to the origin, is turned,
    // then moves to the surface's centre. With y pointing down a positive angle is clockwise: in a
    // 40 × 20 drawing turned once, the top-left corner lands at (20, 0), the top right of the 20 ×
    // 40 surface.
    cairo_rotate(cr, turns * M_PI * 0.5);
    cairo_translate(cr, -width * 0.5, -height * 0.5);
    RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &err);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (ok) {
        // Cairo requires a flush before the surface's memory is read directly.
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        // Rows are stepped by cairo's own stride, not by w * 4, because cairo decides the row
        // length.
        const int stride = cairo_image_surface_get_stride(surface);
        pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
            for (int x = 0; x < w; ++x) {
                // Cairo keeps colour multiplied by alpha; SDL blends straight colour.
                const uint32_t p = row[x];
                const uint32_t a = p >> 24;
                // Rounded division by alpha: a stored 64 at alpha 128 gives (16320 + 64) / 128 =
                // 128. Alpha 0 gives 0 instead of dividing by zero, and the cap keeps the result
                // in a byte.
                auto straight = [a](uint32_t c) { return a ? std::min<uint32_t>(255, (c * 255 + a / 2) / a) : 0; };
                const uint32_t r = straight(p >> 16 & 255), g = straight(p >> 8 & 255), b = straight(p & 255);
                pixels[static_cast<size_t>(y) * w + x] = a << 24 | b << 16 | g << 8 | r;
            }
        }
    } else {
        error = err ? err->message : "the drawing cannot be rendered";
    }
    if (err) g_error_free(err);
    cairo_surface_destroy(surface);
    return pixels;
}

// Tries the file once per name and remembers failure too, so the warning is not repeated. An empty
// file counts as missing. The pointer leads into sources_, whose entries stay in place when the
// map grows.
const std::string* SpriteCache::Source(std::string_view name) {
    auto it = sources_.find(std::string(name));
    if (it != sources_.end()) return it->second.empty() ? nullptr : &it->second;
    std::string text;
    const std::string path = Resources::PathOf("art/" + std::string(name), "svg");
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::ostringstream s;
        s << in.rdbuf();
        text = s.str();
    }
    if (text.empty())
        Log::Warning("Art \"" + std::string(name) + "\" not found (" + (path.empty() ? "no file allowed" : path) +
                     "); its shape is drawn instead");
    auto [at, added] = sources_.emplace(std::string(name), std::move(text));
    return at->second.empty() ? nullptr : &at->second;
}

bool SpriteCache::Has(std::string_view name) { return Source(name) != nullptr; }

SpriteCache::Texture SpriteCache::Get(std::string_view name, Color body, Color accent, int width, int height,
                                      int turns) {
    probe_.name.assign(name);
    probe_.body = Pack(body);
    probe_.accent = Pack(accent);
    probe_.width = width;
    probe_.height = height;
    probe_.turns = turns & 3;
    // A hit may be a null texture: requests that cannot be drawn are stored as well, so repeating
    // them costs one look-up.
    if (auto it = textures_.find(probe_); it != textures_.end()) return it->second;
    Texture tex;
    if (const std::string* source = Source(name); source && width > 0 && height > 0) {
        std::string error;
        std::vector<uint32_t> pixels = Rasterise(Recolour(*source, body, accent), width, height, turns, error);
        if (pixels.empty()) {
            Log::Error("Art \"" + std::string(name) + "\" cannot be drawn: " + error);
            // This empties the very string source points to, so source must not be read after this
            // line.
            sources_[std::string(name)].clear();  // said once; its shape is drawn from now on
            return tex;
        }
        const bool across = probe_.turns % 2 == 1;
        const int w = across ? height : width, h = across ? width : height;
        // In the offscreen picture's own byte order, so copies take SDL's blender for like formats.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
        if (s) {
            // The surface merely borrows the memory of pixels, which must live until the surface
            // is freed; creating the texture copies the data.
            tex = {SDL_CreateTextureFromSurface(renderer_, s), w, h};
            if (tex.texture) SDL_SetTextureBlendMode(tex.texture, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(s);
        }
        ++made_;
    }
    // Clearing comes before the new entry is stored, so the texture about to be returned survives.
    // Those handed out earlier are destroyed here, so a caller should ask again for each use
    // instead of keeping one.
    if (textures_.size() >= kMostTextures) {
        for (auto& [key, t] : textures_)
            if (t.texture) SDL_DestroyTexture(t.texture);
        textures_.clear();
    }
    textures_.emplace(probe_, tex);
    return tex;
}

}  // namespace platform
