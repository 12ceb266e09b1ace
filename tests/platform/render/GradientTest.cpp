/*
 * Evaluates gradients at chosen times to check how stops are sorted, blended, held and replaced by
 * a default when there are none.
 */
#include <gtest/gtest.h>

#include "platform/render/Gradient.h"

namespace {

using platform::Gradient;
using platform::GradientBlend;
using platform::Rgba;

void ExpectColor(Rgba actual, Rgba expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5F);
    EXPECT_NEAR(actual.g, expected.g, 1e-5F);
    EXPECT_NEAR(actual.b, expected.b, 1e-5F);
    EXPECT_NEAR(actual.a, expected.a, 1e-5F);
}

TEST(Gradient, BlendsColourAndAlphaStopsSeparately) {
    // Stops given out of order are sorted.
    const Gradient g({{Rgba::Blue(), 1.0F}, {Rgba::Red(), 0.0F}, {Rgba::Green(), 0.5F}},
                     {{1.0F, 0.0F}, {0.0F, 1.0F}});
    ExpectColor(g.Evaluate(0), {1, 0, 0, 1});
    // Halfway from red to green, while alpha has gone a quarter of its own way from 1 to 0.
    ExpectColor(g.Evaluate(0.25F), {0.5F, 0.5F, 0, 0.75F});
    ExpectColor(g.Evaluate(0.5F), {0, 1, 0, 0.5F});
    ExpectColor(g.Evaluate(0.75F), {0, 0.5F, 0.5F, 0.25F});
    // Times outside the stops take the nearest end.
    ExpectColor(g.Evaluate(-1), {1, 0, 0, 1});
    ExpectColor(g.Evaluate(2), {0, 0, 1, 0});
}

TEST(Gradient, SteppedBlendHoldsEachStopUpToItsTime) {
    Gradient g({{Rgba::Red(), 0.3F}, {Rgba::Blue(), 0.7F}}, {});
    g.blend = GradientBlend::Stepped;
    // Before the first stop its colour already applies, and the empty alpha list gives full
    // opacity.
    ExpectColor(g.Evaluate(0.1F), {1, 0, 0, 1});
    // Just past 0.3 the next stop's colour takes over at once, with no mixing.
    ExpectColor(g.Evaluate(0.31F), {0, 0, 1, 1});
    ExpectColor(g.Evaluate(0.7F), {0, 0, 1, 1});
}

TEST(Gradient, WithoutStopsIsOpaqueWhite) {
    ExpectColor(Gradient().Evaluate(0.4F), Rgba::White());
}

}  // namespace
