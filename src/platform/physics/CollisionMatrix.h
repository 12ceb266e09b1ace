// CollisionMatrix - which physics layers (0-31) meet, and the layer masks of queries.
//
// A symmetric 32x32 table of bits: two colliders take part in contacts only
// when their objects' layers meet here. Every layer meets every layer until
// told otherwise. A PhysicsWorld owns one (copied from the process default
// when the world is created); changes take effect at its next step.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

// One bit per layer: bit n selects layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFU;

[[nodiscard]] constexpr LayerMask LayerBit(int layer) noexcept {
    return layer >= 0 && layer < 32 ? LayerMask{1} << layer : LayerMask{0};
}

class CollisionMatrix {
public:
    static constexpr int kLayerCount = 32;

    CollisionMatrix() { rows.fill(kAllLayers); }

    // Lets layers a and b meet (or not); out-of-range layers are ignored with a log line.
    void SetCollision(int a, int b, bool collide);
    // Layer meets no layer, itself included: the start of a layer that is given only the pairs it needs.
    void Isolate(int layer);
    [[nodiscard]] bool Collides(int a, int b) const noexcept;
    // The layers that layer meets, as a mask.
    [[nodiscard]] LayerMask MaskFor(int layer) const noexcept;

    bool operator==(const CollisionMatrix&) const = default;

private:
    std::array<LayerMask, kLayerCount> rows{};
};

}  // namespace platform
