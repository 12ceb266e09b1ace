/*
 * Inspects canvases as they would be drawn and returns one line of text per layout problem: text
 * too big for its box, texts that overlap, and buttons that are off the screen or covered. A first
 * pass goes through the visited widgets in order, gathering graphics, visible texts and buttons,
 * and judges the texts on the way. A second pass judges the buttons, since what covers one is
 * drawn after it. Both passes rely on the visits being in drawing order. An empty result means
 * that no problem was found.
 */
#include "support/CanvasCheck.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/render/Rect.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextMeasure.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiEventDispatcher.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace kro::testing {
namespace {

// Less than a pixel of contact is rounding, not overlap.
constexpr float kSlack = 1.0F;

// Walks up to the root and puts each parent's name in front, giving for instance
// "Root/Panel/Label", so a report names one place in the tree.
std::string PathOf(const platform::SceneObject& object) {
    std::string path = object.name;
    for (const platform::SceneObject* node = object.Parent(); node != nullptr; node = node->Parent())
        path = node->name + "/" + path;
    return path;
}

// Takes the smallest and largest x and y over the corners, so a rotated or flipped widget gets the
// upright box around it, which can be larger than the widget.
platform::Rect ScreenBounds(const platform::UiRect& rect) {
    const auto corners = rect.WorldCorners();
    platform::Vec2 lo(corners[0]);
    platform::Vec2 hi(corners[0]);
    for (const platform::Vec3& c : corners) {
        lo = glm::min(lo, platform::Vec2(c));
        hi = glm::max(hi, platform::Vec2(c));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Rectangles that are apart give a negative width or height. Both must exceed the slack: a shared
// strip 1 pixel wide is let through, one 1.5 pixels wide counts if it is tall enough.
bool Overlap(const platform::Rect& a, const platform::Rect& b) {
    const float width = std::min(a.XMax(), b.XMax()) - std::max(a.x, b.x);
    const float height = std::min(a.YMax(), b.YMax()) - std::max(a.y, b.y);
    return width > kSlack && height > kSlack;
}

// The walk starts at the object itself, so an object counts as below itself.
bool IsBelow(const platform::SceneObject& object, const platform::SceneObject& ancestor) {
    for (const platform::SceneObject* node = &object; node != nullptr; node = node->Parent()) {
        if (node == &ancestor) return true;
    }
    return false;
}

struct DrawnText {
    const platform::SceneObject* object;
    platform::Rect ink;  // where the letters are
};

struct Drawn {
    const platform::SceneObject* object;
    platform::Rect bounds;
    bool takesTouches;  // a tap on it goes to it, not to what lies under it
};

// Where the aligned text of a block lands inside its box (as the canvas painter places it).
platform::Rect InkOf(const platform::UiTextBlock& block, platform::Vec2 size) {
    // The alignment value is read as a cell of a grid three columns wide: value 4 gives column 1
    // and row 1, the centre. Text 80 wide in a box 200 wide then starts 60 in. Rows count down
    // from the largest y, so row 0 gets the full vertical offset and row 2 none.
    const int column = static_cast<int>(block.alignment) % 3;
    const int row = static_cast<int>(block.alignment) / 3;
    const float x = block.box.x + (block.box.width - size.x) * 0.5F * static_cast<float>(column);
    const float y = block.box.y + (block.box.height - size.y) * (1.0F - 0.5F * static_cast<float>(row));
    return {x, y, size.x, size.y};
}

bool Contains(const platform::Rect& outer, const platform::Rect& inner) {
    // The slack works in favour of containment here: the inner rectangle may stick out by up to 1
    // pixel on each side.
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.XMax() <= outer.XMax() + kSlack && inner.YMax() <= outer.YMax() + kSlack;
}

// A plain or solid-sprite image at full opacity hides whatever was drawn under it.
bool HidesWhatIsUnder(const platform::UiGraphic& graphic, const platform::UiVisit& visit) {
    // An image with a fill mode may be drawn only in part, so it is not counted as hiding
    // anything.
    const auto* image = dynamic_cast<const platform::UiImage*>(&graphic);
    if (image == nullptr || image->fillMode != platform::ImageFill::None) return false;
    // The three alphas multiply: an opaque image in a group faded to 0.9 does not hide what is
    // under it.
    if (graphic.color.a * visit.draw.alpha * visit.draw.tint.a < 0.99F) return false;
    if (image->sprite == nullptr) return true;
    const platform::Texture* texture = image->sprite->texture.get();
    if (texture == nullptr) return false;
    // The whole texture is scanned, not just the sprite's part of it, and a single pixel below
    // full alpha is enough to say no.
    for (int y = 0; y < texture->Height(); ++y) {
        for (int x = 0; x < texture->Width(); ++x) {
            if (texture->GetPixel(x, y).a < 255) return false;
        }
    }
    return true;
}

}  // namespace

std::vector<std::string> CheckCanvases(const std::vector<platform::Canvas*>& canvases) {
    std::vector<platform::UiVisit> visits;
    for (platform::Canvas* canvas : canvases) {
        // Each canvas is refreshed before it is walked, so positions are current. The visits of
        // all canvases go into one list, so a canvas later in the argument counts as drawn over
        // the earlier ones.
        canvas->Refresh();
        platform::WalkCanvas(*canvas, visits);
    }
    std::vector<std::string> problems;
    std::vector<DrawnText> texts;
    std::vector<Drawn> graphics;                                           // in drawing order
    std::vector<std::pair<std::size_t, const platform::Button*>> buttons;  // with how much was drawn before
    const platform::Rect screen{0, 0, static_cast<float>(platform::Screen::Width()),
                                static_cast<float>(platform::Screen::Height())};
    platform::UiDrawList list;
    for (const platform::UiVisit& visit : visits) {
        const platform::UiRect* rect = visit.widget->Rect();
        if (rect == nullptr) continue;
        if (const auto* button = dynamic_cast<const platform::Button*>(visit.widget)) {
            // Stores how many graphics came before the button. With three recorded, the value is
            // 3, and the entries from index 3 on are those drawn after it.
            buttons.emplace_back(graphics.size(), button);
            continue;
        }
        const auto* graphic = dynamic_cast<const platform::UiGraphic*>(visit.widget);
        // A graphic that is all but transparent is dropped here, so it counts neither as text nor
        // as a cover.
        if (graphic == nullptr || graphic->color.a * visit.draw.alpha <= 0.01F) continue;
        list.Clear();
        graphic->AppendDraw(list, visit.draw);
        if (list.Commands().empty()) continue;
        const platform::Rect bounds = ScreenBounds(*rect);
        // Recorded before texts and images part ways, so a text that takes touches can cover a
        // button too.
        graphics.push_back({&graphic->Object(), bounds, visit.blocksTouches && graphic->CatchesTouches()});
        // The first draw command alone decides whether the graphic is treated as text or as an
        // image.
        if (list.Commands().front().kind != platform::UiDrawList::Kind::Text) {
            // Texts wholly under an opaque panel are out of sight: nothing drawn later can clash with them.
            if (HidesWhatIsUnder(*graphic, visit))
                std::erase_if(texts, [&bounds](const DrawnText& text) { return Contains(bounds, text.ink); });
            continue;
        }
        const platform::UiTextBlock& block = list.Text(list.Commands().front());
        const platform::Vec2 size = platform::MeasureTextBlock(block.text, block.pixelSize, block.sprites);
        const std::string path = PathOf(graphic->Object());
        // In a box 100 wide, text measuring 101 passes and 102 is reported. Text that does not fit
        // still goes on to the overlap check.
        if (size.x > block.box.width + kSlack || size.y > block.box.height + kSlack) {
            problems.push_back("text does not fit: " + path + " \"" + std::string(block.text) + "\" needs " +
                               std::to_string(static_cast<int>(size.x)) + " x " +
                               std::to_string(static_cast<int>(size.y)) + " px in " +
                               std::to_string(static_cast<int>(block.box.width)) + " x " +
                               std::to_string(static_cast<int>(block.box.height)));
        }
        const platform::Rect ink = InkOf(block, size);
        // The new text is compared with those before it and added only afterwards, so no pair is
        // reported twice and no text is compared with itself.
        for (const DrawnText& other : texts) {
            if (Overlap(ink, other.ink))
                problems.push_back("texts overlap: " + PathOf(*other.object) + " and " + path);
        }
        texts.push_back({&graphic->Object(), ink});
    }
    for (const auto& [drawnBefore, button] : buttons) {
        const platform::Rect bounds = ScreenBounds(*button->Rect());
        const std::string path = PathOf(button->Object());
        if (bounds.x < screen.x - kSlack || bounds.y < screen.y - kSlack ||
            bounds.XMax() > screen.XMax() + kSlack || bounds.YMax() > screen.YMax() + kSlack)
            problems.push_back("button off the screen: " + path);
        if (!button->IsInteractable()) continue;  // it cannot act now: nothing is kept from it
        for (std::size_t i = drawnBefore; i < graphics.size(); ++i) {
            const Drawn& later = graphics[i];
            // A button's own label or icon lies below it in the tree and is drawn after it, so it
            // is not a cover.
            if (!later.takesTouches || IsBelow(*later.object, button->Object()) ||
                !Overlap(bounds, later.bounds))
                continue;
            problems.push_back("button covered: " + path + " under " + PathOf(*later.object));
        }
    }
    return problems;
}

// Runs the same checks on the canvases the event dispatcher lists as loaded, in the order it gives
// them.
std::vector<std::string> CheckLoadedCanvases() {
    std::vector<platform::Canvas*> canvases;
    platform::UiEventDispatcher::LoadedCanvases(canvases);
    return CheckCanvases(canvases);
}

}  // namespace kro::testing
