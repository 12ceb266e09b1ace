/*
 * Draws fills, triangles, text and blurs into a Texture's pixels, taking positions with y upwards
 * from the bottom-left. Two kinds of writer share those pixels: SDL's software renderer, which may
 * queue its commands, and code that writes directly for untextured triangles, text and blur.
 * Direct writers flush SDL's queue first, or the drawing order would break. A frame runs from
 * Begin, which resets the clip, to End, which flushes and marks the image changed; uploaded
 * textures and text coverage outlive it and are dropped by age.
 */
#include "platform/render/Painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/ImageBlur.h"
#include "platform/render/Texture.h"
#include "platform/render/TriangleRaster.h"

namespace platform {
namespace {

// Uploaded copies not used for this many frames are released.
constexpr std::uint64_t kCacheFrames = 120;

struct CachedTexture {
    SDL_Texture* texture = nullptr;
    // The Texture's version at the last upload; when it differs, the pixels have to be sent again.
    std::uint64_t version = 0;
    std::uint64_t lastUsed = 0;
};

// A rendered line kept as its letters' coverage (0 ... 255 per pixel, rows top down): the painter blends
// it in the asked colour itself, so drawing a cached text touches neither SDL's blitter nor the heap.
struct CachedText {
    // Text and size are stored because the map's key is just a hash of them and cannot prove a
    // match.
    std::string text;
    int pixelSize = 0;
    std::vector<std::uint8_t> coverage;
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;
};

// The letters' coverage of a rendered line (its alpha channel; the colour is the same everywhere).
std::vector<std::uint8_t> CoverageOf(SDL_Surface* rendered) {
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(rendered->w) *
                                       static_cast<std::size_t>(rendered->h));
    SDL_LockSurface(rendered);
    for (int y = 0; y < rendered->h; ++y) {
        // Steps by the pitch in bytes, since surface rows may be padded; the coverage list has no
        // padding.
        const auto* row = static_cast<const std::uint8_t*>(rendered->pixels) +
                          static_cast<std::ptrdiff_t>(y) * rendered->pitch;
        for (int x = 0; x < rendered->w; ++x) {
            std::uint32_t pixel = 0;
            // Copying the four bytes avoids reading through a misaligned or wrongly typed pointer.
            // It relies on 32-bit pixels, which blended SDL_ttf text has.
            std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
            std::uint8_t r = 0;
            std::uint8_t g = 0;
            std::uint8_t b = 0;
            std::uint8_t a = 0;
            SDL_GetRGBA(pixel, rendered->format, &r, &g, &b, &a);
            coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(rendered->w) +
                     static_cast<std::size_t>(x)] = a;
        }
    }
    SDL_UnlockSurface(rendered);
    return coverage;
}

// Two texts may share a key, so RenderText compares the entries themselves.
std::uint64_t TextKey(std::string_view text, int pixelSize) {
    return std::hash<std::string_view>{}(text)*31U + static_cast<std::uint64_t>(pixelSize);
}

}  // namespace

// Holds the SDL objects, the caches and the scratch lists, which are cleared and refilled to reuse
// their memory.
struct Painter::Backend {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unordered_map<std::uint64_t, CachedTexture> textures;
    std::unordered_multimap<std::uint64_t, CachedText> texts;
    std::vector<SDL_Vertex> vertices;
    std::vector<RasterVertex> plainVertices;
    ImageBlur blur;
    std::vector<Vec2> corners;
    // The current clip in painter coordinates, for the direct writers that SDL's own clip does not
    // reach.
    Rect clip;
    std::uint64_t frame = 0;
    int height = 0;

    ~Backend() {
        // Textures go first, because destroying the renderer would free them as well and leave
        // these pointers dangling. The surface goes last, since the renderer draws into it.
        for (auto& [id, cached] : textures) SDL_DestroyTexture(cached.texture);
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (surface != nullptr) SDL_FreeSurface(surface);
    }

    // Flips y: in an image 100 high, y = 30 becomes 70.
    SDL_FPoint ToSdl(Vec2 p) const { return {p.x, static_cast<float>(height) - p.y}; }

    // Rounds outwards so partly covered pixels are included: x from 1.2 to 3.5 becomes 1 with
    // width 3. The upper edge becomes SDL's top, so y from 10 to 20 in an image 100 high gives top
    // 80 and height 10.
    SDL_Rect ToSdl(const Rect& area) const {
        const int x0 = static_cast<int>(std::floor(area.x));
        const int y0 = static_cast<int>(std::floor(area.y));
        const int x1 = static_cast<int>(std::ceil(area.XMax()));
        const int y1 = static_cast<int>(std::ceil(area.YMax()));
        return {x0, height - y1, x1 - x0, y1 - y0};
    }

    // Untextured triangles go straight into the image; whatever SDL still has queued is drawn first.
    void FillPlain(std::span<const PaintVertex> triangles) {
        SDL_RenderFlush(renderer);
        plainVertices.clear();
        for (const PaintVertex& v : triangles) {
            const SDL_FPoint p = ToSdl(v.position);
            plainVertices.push_back({{p.x, p.y}, v.color});
        }
        const SDL_Rect area = ToSdl(clip);
        // The clip is passed as two corners, not as a corner and a size.
        FillTriangles({static_cast<std::uint8_t*>(surface->pixels), surface->w, surface->h, surface->pitch},
                      {area.x, area.y, area.x + area.w, area.y + area.h}, plainVertices);
    }

    // Returns the SDL copy of a texture, sending pixels just when the version changed. Null means
    // SDL could not create it, and DrawTriangles then fills with the vertex colours.
    SDL_Texture* Upload(const Texture& texture) {
        CachedTexture& cached = textures[texture.Id()];
        cached.lastUsed = frame;
        if (cached.texture != nullptr && cached.version == texture.Version()) return cached.texture;
        int w = 0;
        int h = 0;
        if (cached.texture != nullptr) SDL_QueryTexture(cached.texture, nullptr, nullptr, &w, &h);
        // An SDL texture cannot change size, so a resized source needs a new one; otherwise the
        // old one is refilled.
        if (cached.texture == nullptr || w != texture.Width() || h != texture.Height()) {
            if (cached.texture != nullptr) SDL_DestroyTexture(cached.texture);
            cached.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               texture.Width(), texture.Height());
            if (cached.texture == nullptr) return nullptr;
            // The blend mode belongs to the SDL texture and has to be set on every new one.
            SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
        }
        SDL_UpdateTexture(cached.texture, nullptr, texture.Data(), texture.Width() * 4);
        cached.version = texture.Version();
        return cached.texture;
    }

    // Finds or renders a line; null when there is no font or rendering fails. The pointer stays
    // valid while other lines are added, as the map does not move its elements, and ends when
    // DropUnused erases the entry.
    CachedText* RenderText(std::string_view text, int pixelSize) {
        const std::uint64_t key = TextKey(text, pixelSize);
        auto [first, last] = texts.equal_range(key);
        for (auto it = first; it != last; ++it) {
            if (it->second.pixelSize == pixelSize && it->second.text == text) {
                it->second.lastUsed = frame;
                return &it->second;
            }
        }
        TTF_Font* font = FontLibrary::Get(pixelSize);
        if (font == nullptr) return nullptr;
        // SDL_ttf needs a terminating zero, which a string_view does not promise.
        const std::string owned(text);
        // The colour does not matter here, as just the alpha is kept; one cached line thus serves
        // every colour.
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, owned.c_str(), SDL_Color{255, 255, 255, 255});
        if (rendered == nullptr) return nullptr;
        CachedText entry{owned, pixelSize, CoverageOf(rendered), rendered->w, rendered->h, frame};
        SDL_FreeSurface(rendered);
        return &texts.emplace(key, std::move(entry))->second;
    }

    // Blends a rendered line in one colour with its top-left corner at a pixel, inside the clip area, the
    // way SDL's blitter blends a colour-modulated texture (the picture is the one its blits gave).
    void BlendText(const CachedText& rendered, int left, int top, Color32 color) {
        SDL_RenderFlush(renderer);
        const SDL_Rect area = ToSdl(clip);
        // Intersects the text, the clip and the surface. If they do not overlap, the loops do not
        // run.
        const int x0 = std::max({left, area.x, 0});
        const int y0 = std::max({top, area.y, 0});
        const int x1 = std::min({left + rendered.width, area.x + area.w, surface->w});
        const int y1 = std::min({top + rendered.height, area.y + area.h, surface->h});
        for (int y = y0; y < y1; ++y) {
            // Skips the cut-off part of the text: with left = -5 and x0 = 0, reading starts at
            // column 5.
            const std::uint8_t* cover = rendered.coverage.data() +
                                        static_cast<std::ptrdiff_t>(y - top) * rendered.width + (x0 - left);
            auto* pixel = static_cast<std::uint8_t*>(surface->pixels) +
                          static_cast<std::ptrdiff_t>(y) * surface->pitch +
                          static_cast<std::ptrdiff_t>(x0) * 4;
            for (int x = x0; x < x1; ++x, ++cover, pixel += 4) {
                if (*cover == 0) continue;
                // Coverage 128 with alpha 128 gives a = 64 and keep = 191, so white over a value
                // of 100 becomes 64 + 74 = 138. As a and keep add up to 255, the sum fits a byte.
                const unsigned a = *cover * color.a / 255U;
                const unsigned keep = 255U - a;
                pixel[0] = static_cast<std::uint8_t>(color.r * a / 255U + keep * pixel[0] / 255U);
                pixel[1] = static_cast<std::uint8_t>(color.g * a / 255U + keep * pixel[1] / 255U);
                pixel[2] = static_cast<std::uint8_t>(color.b * a / 255U + keep * pixel[2] / 255U);
                pixel[3] = static_cast<std::uint8_t>(a + keep * pixel[3] / 255U);
            }
        }
    }

    // An SDL texture has to be destroyed before its entry goes, because the entry holds a bare
    // pointer. The subtraction cannot wrap, as lastUsed is copied from frame and frame just grows.
    void DropUnused() {
        std::erase_if(textures, [this](auto& item) {
            if (frame - item.second.lastUsed <= kCacheFrames) return false;
            SDL_DestroyTexture(item.second.texture);
            return true;
        });
        std::erase_if(texts, [this](auto& item) { return frame - item.second.lastUsed > kCacheFrames; });
    }
};

Painter::Painter(Texture& target) : backend(std::make_unique<Backend>()), image(target) {
    backend->height = image.Height();
    backend->clip = {0, 0, static_cast<float>(image.Width()), static_cast<float>(image.Height())};
    // The surface uses the image's own memory without copying it, so that memory must stay in
    // place while the painter draws. Freeing the surface leaves the pixels alone.
    backend->surface = SDL_CreateRGBSurfaceWithFormatFrom(image.MutableData(), image.Width(), image.Height(),
                                                          32, image.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (backend->surface != nullptr) backend->renderer = SDL_CreateSoftwareRenderer(backend->surface);
    // Also covers a failed surface. The painter still exists, and its drawing methods return
    // early.
    if (backend->renderer == nullptr) {
        Log::Error(std::string("Painter: no software renderer for a ") + std::to_string(image.Width()) +
                   " x " + std::to_string(image.Height()) + " image (" + SDL_GetError() +
                   "); nothing is drawn into it");
    }
}

// Defined here because deleting a Backend needs its full type.
Painter::~Painter() = default;

bool Painter::Ready() const noexcept {
    return backend->renderer != nullptr;
}

void Painter::Begin() {
    ++backend->frame;
    // Runs on every 120th frame, so an unused entry goes between 121 and 240 frames after its last
    // use. Doing it before any drawing means no pointer from RenderText is still in use.
    if (backend->frame % kCacheFrames == 0) backend->DropUnused();
    ClearClip();
}

void Painter::End() {
    // Finishes SDL's queued work before the image is marked changed, so the new version stands for
    // complete pixels.
    if (Ready()) SDL_RenderFlush(backend->renderer);
    image.MarkChanged();
}

// Replaces the clip rather than narrowing it. SDL's clip and the stored one must change together,
// or textured triangles and text would be cut differently.
void Painter::SetClip(const Rect& area) {
    if (!Ready()) return;
    const SDL_Rect clip = backend->ToSdl(area);
    SDL_RenderSetClipRect(backend->renderer, &clip);
    backend->clip = area;
}

void Painter::ClearClip() {
    backend->clip = {0, 0, static_cast<float>(image.Width()), static_cast<float>(image.Height())};
    if (Ready()) SDL_RenderSetClipRect(backend->renderer, nullptr);
}

void Painter::Fill(const Rect& area, Rgba color) {
    if (!Ready()) return;
    const Color32 c = color.ToColor32();
    const SDL_Rect rect = backend->ToSdl(area);
    // Without blending the colour replaces what was there, alpha included, so a transparent fill
    // erases.
    SDL_SetRenderDrawBlendMode(backend->renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(backend->renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(backend->renderer, &rect);
}

// Takes three vertices per triangle. An empty texture or a failed upload falls back to plain
// vertex colours.
void Painter::DrawTriangles(std::span<const PaintVertex> vertices, const Texture* texture) {
    if (!Ready() || vertices.size() < 3) return;
    SDL_Texture* uploaded = nullptr;
    if (texture != nullptr && texture->Width() > 0 && texture->Height() > 0)
        uploaded = backend->Upload(*texture);
    if (uploaded == nullptr) {
        backend->FillPlain(vertices);
        return;
    }
    auto& out = backend->vertices;
    out.clear();
    for (const PaintVertex& v : vertices) {
        // The v coordinate grows upwards here and downwards in SDL, hence 1 - v.
        out.push_back(SDL_Vertex{backend->ToSdl(v.position),
                                 SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a},
                                 SDL_FPoint{v.uv.x, 1.0F - v.uv.y}});
    }
    SDL_SetRenderDrawBlendMode(backend->renderer, SDL_BLENDMODE_BLEND);
    // Rounds down to whole triangles: 8 vertices draw 6.
    SDL_RenderGeometry(backend->renderer, uploaded, out.data(), static_cast<int>(out.size() / 3 * 3), nullptr,
                       0);
}

void Painter::BlurUnder(std::span<const PaintVertex> triangles, float radius) {
    if (!Ready() || triangles.size() < 3) return;
    // The blur reads and writes the image itself, so everything drawn so far has to be in it.
    SDL_RenderFlush(backend->renderer);
    // Just the positions are used, and they stay in painter coordinates, unlike those sent to SDL.
    backend->corners.clear();
    for (const PaintVertex& v : triangles) backend->corners.push_back(v.position);
    backend->blur.BlurUnder(image, backend->corners, backend->clip, radius);
}

Vec2 Painter::MeasureText(std::string_view text, int pixelSize) {
    // Empty text has no width but still reports the font's line height, even without a renderer.
    if (text.empty()) {
        TTF_Font* font = FontLibrary::Get(pixelSize);
        return {0, font != nullptr ? static_cast<float>(TTF_FontHeight(font)) : 0.0F};
    }
    if (!Ready()) return {0, 0};
    // Measuring renders and caches the line, so drawing the same text and size afterwards reuses
    // it.
    const CachedText* rendered = backend->RenderText(text, pixelSize);
    if (rendered == nullptr) return {0, 0};
    return {static_cast<float>(rendered->width), static_cast<float>(rendered->height)};
}

void Painter::DrawText(std::string_view text, int pixelSize, Vec2 bottomLeft, Rgba color) {
    if (!Ready() || text.empty()) return;
    const CachedText* rendered = backend->RenderText(text, pixelSize);
    if (rendered == nullptr) return;
    // Placed on whole pixels by dropping the fraction towards zero, as the software renderer places a copy.
    const SDL_FPoint topLeft = backend->ToSdl(bottomLeft + Vec2(0, static_cast<float>(rendered->height)));
    backend->BlendText(*rendered, static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                       color.ToColor32());
}

}  // namespace platform
