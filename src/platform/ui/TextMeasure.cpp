#include "platform/ui/TextMeasure.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/FontLibrary.h"
#include "platform/render/Sprite.h"
#include "platform/ui/TextRuns.h"

namespace platform {
namespace {

// The font library shapes a run anew, and allocates, on every call; a frame measures every fitted label
// again, mostly the same few texts (damage numbers, counters, captions). Widths are remembered per font and
// text in a fixed table, so a warm frame measures without reaching the heap; a slot taken by another text is
// measured afresh and overwritten (its string keeps its capacity, so short texts never allocate once the
// table is warm).
struct MeasuredRun {
    const TTF_Font* font = nullptr;
    unsigned generation = 0;
    std::string text;
    float width = 0;
};

constexpr std::size_t kMeasuredRuns = 1024;

float MeasureRun(std::string_view text, TTF_Font* font) {
    static std::vector<MeasuredRun> table(kMeasuredRuns);
    const std::size_t hash = std::hash<std::string_view>{}(text) ^ std::hash<const void*>{}(font);
    MeasuredRun& slot = table[hash % kMeasuredRuns];
    const unsigned generation = FontLibrary::Generation();
    if (slot.font == font && slot.generation == generation && slot.text == text) return slot.width;
    slot.text.assign(text);
    int width = 0;
    int height = 0;
    slot.width =
        TTF_SizeUTF8(font, slot.text.c_str(), &width, &height) == 0 ? static_cast<float>(width) : 0.0F;
    slot.font = font;
    slot.generation = generation;
    return slot.width;
}

float RunWidth(const TextRun& run, TTF_Font* font, const SpriteSet* sprites, float lineHeight) {
    if (run.kind == TextRun::Kind::Sprite) {
        if (sprites == nullptr) return 0.0F;
        const Sprite* sprite =
            run.spriteIndex >= 0 ? sprites->At(run.spriteIndex) : sprites->Find(run.spriteName);
        return sprite != nullptr ? sprite->Aspect() * lineHeight : 0.0F;
    }
    if (run.kind != TextRun::Kind::Text || run.text.empty()) return 0.0F;
    return MeasureRun(run.text, font);
}

}  // namespace

Vec2 MeasureTextBlock(std::string_view text, int pixelSize, const SpriteSet* sprites) {
    TTF_Font* font = FontLibrary::Get(pixelSize);
    if (font == nullptr || text.empty()) return {0, 0};
    static std::vector<TextRun> runs;
    SplitTextRuns(text, runs);
    const float lineHeight =
        std::max(static_cast<float>(TTF_FontHeight(font)), static_cast<float>(pixelSize));
    float widest = 0;
    float line = 0;
    int lines = 1;
    for (const TextRun& run : runs) {
        if (run.kind == TextRun::Kind::LineBreak) {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
            continue;
        }
        line += RunWidth(run, font, sprites, lineHeight);
    }
    return {std::max(widest, line), lineHeight * static_cast<float>(lines)};
}

int FitPixelSize(std::string_view text, int pixelSize, const SpriteSet* sprites, Vec2 box,
                 int minimumPixelSize) {
    const Vec2 full = MeasureTextBlock(text, pixelSize, sprites);
    if (full.x <= box.x + 0.5F && full.y <= box.y + 0.5F) return pixelSize;
    // Text grows about linearly with the size: start from the proportional guess and step down from there.
    const float share = std::min(full.x > 0 ? box.x / full.x : 1.0F, full.y > 0 ? box.y / full.y : 1.0F);
    int size =
        std::clamp(static_cast<int>(static_cast<float>(pixelSize) * share) + 1, minimumPixelSize, pixelSize);
    while (size > minimumPixelSize) {
        const Vec2 needed = MeasureTextBlock(text, size, sprites);
        if (needed.x <= box.x + 0.5F && needed.y <= box.y + 0.5F) break;
        --size;
    }
    return size;
}

}  // namespace platform
