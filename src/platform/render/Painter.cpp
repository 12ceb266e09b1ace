#include "platform/render/Painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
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
    std::uint64_t version = 0;
    std::uint64_t lastUsed = 0;
};

struct CachedText {
    std::string text;
    int pixelSize = 0;
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;
};

std::uint64_t TextKey(std::string_view text, int pixelSize) {
    return std::hash<std::string_view>{}(text)*31U + static_cast<std::uint64_t>(pixelSize);
}

}  // namespace

struct Painter::Backend {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unordered_map<std::uint64_t, CachedTexture> textures;
    std::unordered_multimap<std::uint64_t, CachedText> texts;
    std::vector<SDL_Vertex> vertices;
    std::vector<RasterVertex> plainVertices;
    ImageBlur blur;
    std::vector<Vec2> corners;
    Rect clip;
    std::uint64_t frame = 0;
    int height = 0;

    ~Backend() {
        for (auto& [id, cached] : textures) SDL_DestroyTexture(cached.texture);
        for (auto& [key, cached] : texts) SDL_DestroyTexture(cached.texture);
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (surface != nullptr) SDL_FreeSurface(surface);
    }

    SDL_FPoint ToSdl(Vec2 p) const { return {p.x, static_cast<float>(height) - p.y}; }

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
        FillTriangles({static_cast<std::uint8_t*>(surface->pixels), surface->w, surface->h, surface->pitch},
                      {area.x, area.y, area.x + area.w, area.y + area.h}, plainVertices);
    }

    SDL_Texture* Upload(const Texture& texture) {
        CachedTexture& cached = textures[texture.Id()];
        cached.lastUsed = frame;
        if (cached.texture != nullptr && cached.version == texture.Version()) return cached.texture;
        int w = 0;
        int h = 0;
        if (cached.texture != nullptr) SDL_QueryTexture(cached.texture, nullptr, nullptr, &w, &h);
        if (cached.texture == nullptr || w != texture.Width() || h != texture.Height()) {
            if (cached.texture != nullptr) SDL_DestroyTexture(cached.texture);
            cached.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               texture.Width(), texture.Height());
            if (cached.texture == nullptr) return nullptr;
            SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
        }
        SDL_UpdateTexture(cached.texture, nullptr, texture.Data(), texture.Width() * 4);
        cached.version = texture.Version();
        return cached.texture;
    }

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
        const std::string owned(text);
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, owned.c_str(), SDL_Color{255, 255, 255, 255});
        if (rendered == nullptr) return nullptr;
        CachedText entry{owned,       pixelSize,   SDL_CreateTextureFromSurface(renderer, rendered),
                         rendered->w, rendered->h, frame};
        SDL_FreeSurface(rendered);
        if (entry.texture == nullptr) return nullptr;
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        return &texts.emplace(key, std::move(entry))->second;
    }

    void DropUnused() {
        std::erase_if(textures, [this](auto& item) {
            if (frame - item.second.lastUsed <= kCacheFrames) return false;
            SDL_DestroyTexture(item.second.texture);
            return true;
        });
        std::erase_if(texts, [this](auto& item) {
            if (frame - item.second.lastUsed <= kCacheFrames) return false;
            SDL_DestroyTexture(item.second.texture);
            return true;
        });
    }
};

Painter::Painter(Texture& target) : backend(std::make_unique<Backend>()), image(target) {
    backend->height = image.Height();
    backend->clip = {0, 0, static_cast<float>(image.Width()), static_cast<float>(image.Height())};
    backend->surface = SDL_CreateRGBSurfaceWithFormatFrom(image.MutableData(), image.Width(), image.Height(),
                                                          32, image.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (backend->surface != nullptr) backend->renderer = SDL_CreateSoftwareRenderer(backend->surface);
    if (backend->renderer == nullptr) {
        Log::Error(std::string("Painter: no software renderer for a ") + std::to_string(image.Width()) +
                   " x " + std::to_string(image.Height()) + " image (" + SDL_GetError() +
                   "); nothing is drawn into it");
    }
}

Painter::~Painter() = default;

bool Painter::Ready() const noexcept {
    return backend->renderer != nullptr;
}

void Painter::Begin() {
    ++backend->frame;
    if (backend->frame % kCacheFrames == 0) backend->DropUnused();
    ClearClip();
}

void Painter::End() {
    if (Ready()) SDL_RenderFlush(backend->renderer);
    image.MarkChanged();
}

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
    SDL_SetRenderDrawBlendMode(backend->renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(backend->renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(backend->renderer, &rect);
}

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
        out.push_back(SDL_Vertex{backend->ToSdl(v.position),
                                 SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a},
                                 SDL_FPoint{v.uv.x, 1.0F - v.uv.y}});
    }
    SDL_SetRenderDrawBlendMode(backend->renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(backend->renderer, uploaded, out.data(), static_cast<int>(out.size() / 3 * 3), nullptr,
                       0);
}

void Painter::BlurUnder(std::span<const PaintVertex> triangles, float radius) {
    if (!Ready() || triangles.size() < 3) return;
    // The blur reads and writes the image itself, so everything drawn so far has to be in it.
    SDL_RenderFlush(backend->renderer);
    backend->corners.clear();
    for (const PaintVertex& v : triangles) backend->corners.push_back(v.position);
    backend->blur.BlurUnder(image, backend->corners, backend->clip, radius);
}

Vec2 Painter::MeasureText(std::string_view text, int pixelSize) {
    if (text.empty()) {
        TTF_Font* font = FontLibrary::Get(pixelSize);
        return {0, font != nullptr ? static_cast<float>(TTF_FontHeight(font)) : 0.0F};
    }
    if (!Ready()) return {0, 0};
    const CachedText* rendered = backend->RenderText(text, pixelSize);
    if (rendered == nullptr) return {0, 0};
    return {static_cast<float>(rendered->width), static_cast<float>(rendered->height)};
}

void Painter::DrawText(std::string_view text, int pixelSize, Vec2 bottomLeft, Rgba color) {
    if (!Ready() || text.empty()) return;
    const CachedText* rendered = backend->RenderText(text, pixelSize);
    if (rendered == nullptr) return;
    const Color32 c = color.ToColor32();
    SDL_SetTextureColorMod(rendered->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(rendered->texture, c.a);
    const SDL_FPoint topLeft = backend->ToSdl(bottomLeft + Vec2(0, static_cast<float>(rendered->height)));
    const SDL_FRect destination{topLeft.x, topLeft.y, static_cast<float>(rendered->width),
                                static_cast<float>(rendered->height)};
    SDL_RenderCopyF(backend->renderer, rendered->texture, nullptr, &destination);
}

}  // namespace platform
