// kro_icon - draws the game's desktop icon into a PNG at build time: the
// gunman (a blue disc with a gun barrel) inside the dotted ring of the
// battle field, on the field's green. Our own art, made from shapes.
//
// Usage: kro_icon OUT.png [SIZE]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/render/Texture.h"

namespace {

using platform::Color32;

constexpr Color32 kField{98, 138, 84, 255};
constexpr Color32 kRing{236, 200, 72, 255};
constexpr Color32 kGunman{66, 118, 214, 255};
constexpr Color32 kBarrel{60, 60, 66, 255};
constexpr Color32 kShine{150, 190, 250, 255};

Color32 Mix(Color32 under, Color32 over, float cover) {
    const auto blend = [cover](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(
            std::lround(static_cast<float>(a) * (1 - cover) + static_cast<float>(b) * cover));
    };
    return {blend(under.r, over.r), blend(under.g, over.g), blend(under.b, over.b), 255};
}

// How much of a pixel a disc covers (a one-pixel soft edge, so the icon is not jagged).
float DiscCover(float x, float y, float cx, float cy, float radius) {
    const float distance = std::hypot(x - cx, y - cy);
    return std::clamp(radius - distance + 0.5F, 0.0F, 1.0F);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: kro_icon OUT.png [SIZE]\n");
        return 2;
    }
    const int size = argc > 2 ? std::max(16, std::atoi(argv[2])) : 256;
    const auto s = static_cast<float>(size);
    platform::Texture icon(size, size, {0, 0, 0, 0});
    constexpr int kDots = 16;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float px = static_cast<float>(x) + 0.5F;
            const float py = static_cast<float>(y) + 0.5F;
            // A rounded square of field: the shape desktops expect of an icon.
            const float inset = s * 0.16F;
            const float qx = std::max(std::abs(px - s / 2) - (s / 2 - inset), 0.0F);
            const float qy = std::max(std::abs(py - s / 2) - (s / 2 - inset), 0.0F);
            const float field = std::clamp(inset - std::hypot(qx, qy) + 0.5F, 0.0F, 1.0F);
            if (field <= 0) continue;
            Color32 colour = kField;
            for (int dot = 0; dot < kDots; ++dot) {
                const float angle = static_cast<float>(dot) * 6.2831853F / kDots;
                colour = Mix(colour, kRing,
                             DiscCover(px, py, s / 2 + std::cos(angle) * s * 0.36F,
                                       s / 2 + std::sin(angle) * s * 0.36F, s * 0.025F));
            }
            const bool barrel = px > s * 0.47F && px < s * 0.53F && py > s * 0.2F && py < s * 0.5F;
            if (barrel) colour = kBarrel;
            colour = Mix(colour, kGunman, DiscCover(px, py, s / 2, s * 0.56F, s * 0.17F));
            colour = Mix(colour, kShine, DiscCover(px, py, s * 0.45F, s * 0.50F, s * 0.05F));
            colour.a = static_cast<std::uint8_t>(std::lround(field * 255));
            icon.SetPixel(x, size - 1 - y, colour);
        }
    }
    const std::vector<std::uint8_t> png = icon.EncodePng();
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) {
        std::fprintf(stderr, "kro_icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
