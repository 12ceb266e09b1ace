/*
 * Keeps the layer table symmetric by writing each pair into both layers' rows, so a lookup needs
 * to read just one row.
 */
#include "platform/physics/CollisionMatrix.h"

#include <string>

#include "platform/core/Log.h"

namespace platform {

void CollisionMatrix::SetCollision(int a, int b, bool collide) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
        Log::Error("CollisionMatrix: layers " + std::to_string(a) + " and " + std::to_string(b) +
                   " must both lie in 0-31; the matrix is unchanged");
        return;
    }
    if (collide) {
        // For layers 3 and 5 this sets bit 5 in row 3 and bit 3 in row 5; updating one row alone
        // would make the answer depend on argument order.
        rows[static_cast<size_t>(a)] |= LayerBit(b);
        rows[static_cast<size_t>(b)] |= LayerBit(a);
    } else {
        rows[static_cast<size_t>(a)] &= ~LayerBit(b);
        rows[static_cast<size_t>(b)] &= ~LayerBit(a);
    }
}

void CollisionMatrix::Isolate(int layer) {
    for (int other = 0; other < kLayerCount; ++other) {
        SetCollision(layer, other, false);
    }
}

bool CollisionMatrix::Collides(int a, int b) const noexcept {
    return (MaskFor(a) & LayerBit(b)) != 0;
}

LayerMask CollisionMatrix::MaskFor(int layer) const noexcept {
    // An out-of-range layer gets an empty mask, so it collides with nothing.
    return layer >= 0 && layer < kLayerCount ? rows[static_cast<size_t>(layer)] : LayerMask{0};
}

}  // namespace platform
