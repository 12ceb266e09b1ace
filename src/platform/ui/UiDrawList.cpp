/*
 * Records drawing as commands in painting order, each holding a start and a count into one of two
 * side arrays, vertices or texts. Indices stay good when those arrays grow, but a span from
 * Vertices does not, so read it only once the list is complete.
 */
#include "platform/ui/UiDrawList.h"

namespace platform {

void UiDrawList::Clear() noexcept {
    commands.clear();
    vertices.clear();
    texts.clear();
}

void UiDrawList::AddTriangles(std::span<const PaintVertex> triangleVertices, const Texture* texture) {
    if (triangleVertices.size() < 3) return;
    // Consecutive triangles with the same texture are painted in one go.
    if (!commands.empty() && commands.back().kind == Kind::Triangles && commands.back().texture == texture) {
        // Raising the count is enough because the last command's vertices end the array. A text in
        // between starts a new command, which keeps the order.
        commands.back().count += triangleVertices.size();
    } else {
        commands.push_back({Kind::Triangles, texture, vertices.size(), triangleVertices.size()});
    }
    vertices.insert(vertices.end(), triangleVertices.begin(), triangleVertices.end());
}

void UiDrawList::AddQuad(const std::array<Vec2, 4>& corners, const Rect& uv, Rgba color,
                         const Texture* texture) {
    const Color32 c = color.ToColor32();
    const PaintVertex bl{corners[0], uv.Min(), c};
    const PaintVertex tl{corners[1], {uv.x, uv.YMax()}, c};
    const PaintVertex tr{corners[2], {uv.XMax(), uv.YMax()}, c};
    const PaintVertex br{corners[3], {uv.XMax(), uv.y}, c};
    const std::array<PaintVertex, 6> quad = {bl, tl, tr, bl, tr, br};
    AddTriangles(quad, texture);
}

void UiDrawList::AddText(const UiTextBlock& block) {
    commands.push_back({Kind::Text, nullptr, texts.size(), 1});
    texts.push_back(block);
}

// Only for Triangles commands of this list; in a Text command first counts into texts.
std::span<const PaintVertex> UiDrawList::Vertices(const Command& command) const {
    return {vertices.data() + command.first, command.count};
}

}  // namespace platform
