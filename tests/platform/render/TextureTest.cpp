/*
 * Checks Texture's pixel layout, its PNG encoding and decoding, and its version and identity
 * numbers. Pattern supplies images whose pixels all differ, so a shifted, flipped or swapped
 * result shows up. The tests with bad data spoil a PNG made by EncodePng, then expect DecodePng to
 * return false, log the reason and leave the texture as it was.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"

namespace {

using platform::Color32;
using platform::Texture;

// Red follows x and green follows y, so mixing up the axes is noticed. Alpha falls with x, so an
// encoder that dropped it would fail as well.
Texture Pattern(int w, int h) {
    Texture texture(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            texture.SetPixel(
                x, y,
                Color32{static_cast<std::uint8_t>(x * 37), static_cast<std::uint8_t>(y * 53),
                        static_cast<std::uint8_t>((x + y) * 11), static_cast<std::uint8_t>(255 - x)});
        }
    }
    return texture;
}

TEST(Texture, PngEncodeThenDecodeGivesBackTheSamePixels) {
    const Texture original = Pattern(7, 5);
    const std::vector<std::uint8_t> png = original.EncodePng();
    ASSERT_FALSE(png.empty());
    // Starts at a wrong size on purpose, so the size checks below can only pass if decoding
    // replaces it.
    Texture decoded(256, 256);
    ASSERT_TRUE(decoded.DecodePng(png));
    ASSERT_EQ(decoded.Width(), 7) << "decoding takes the image's own size";
    ASSERT_EQ(decoded.Height(), 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(decoded.GetPixel(x, y), original.GetPixel(x, y)) << x << "," << y;
    }
}

TEST(Texture, PixelZeroZeroIsTheBottomLeftOfTheImage) {
    Texture texture(3, 2);
    texture.SetPixel(0, 0, Color32{1, 2, 3, 4});
    // Rows are stored top first, as in image files: the bottom-left pixel starts the last row.
    const std::uint8_t* lastRow = texture.Data() + 3 * 4;
    EXPECT_EQ((Color32{lastRow[0], lastRow[1], lastRow[2], lastRow[3]}), (Color32{1, 2, 3, 4}));
    EXPECT_EQ(texture.GetPixel(5, 0), Color32{}) << "out of range reads are transparent black";
}

TEST(Texture, DataThatIsNoPngLeavesTheTextureUnchanged) {
    platform::LogCapture log;
    const Texture before = Pattern(4, 4);
    std::vector<std::uint8_t> broken = before.EncodePng();
    broken.resize(broken.size() / 2);  // a PNG cut off half way
    // No data at all, plain text, a PNG signature with two stray bytes after it, and the half
    // file. Each one must log exactly one error, which the count at the end relies on.
    const std::vector<std::vector<std::uint8_t>> inputs = {
        {}, {'h', 'e', 'l', 'l', 'o'}, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0}, broken};
    for (const auto& input : inputs) {
        Texture texture = Pattern(4, 4);
        EXPECT_FALSE(texture.DecodePng(input));
        ASSERT_EQ(texture.Width(), 4);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) EXPECT_EQ(texture.GetPixel(x, y), before.GetPixel(x, y));
        }
    }
    EXPECT_EQ(log.ErrorCount(), static_cast<int>(inputs.size()));
}

// A PNG whose chunk at byte offset `at` is given another length, keeping everything else.
std::vector<std::uint8_t> WithChunkLength(std::vector<std::uint8_t> png, std::size_t at,
                                          std::uint32_t length) {
    // PNG stores lengths with the highest byte first, so the shifts run 24, 16, 8, 0. The chunk's
    // checksum does not cover its length and so stays valid.
    for (int i = 0; i < 4; ++i)
        png.at(at + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(length >> (24 - 8 * i));
    return png;
}

TEST(Texture, PngThatClaimsMoreThanItHoldsNeverReachesTheDecoder) {
    const std::vector<std::uint8_t> good = Pattern(4, 4).EncodePng();
    // 8 bytes of signature, 12 of length, type and checksum around the header chunk, and its 13
    // bytes of data: the next chunk starts at 33.
    constexpr std::size_t kFirstChunkAfterHeader = 8 + 12 + 13;
    std::vector<std::uint8_t> wide = good;
    // The width takes bytes 16 to 19, highest first, so 0x10 in the third adds 16 * 256 = 4096.
    wide[16 + 2] = 0x10;  // width 4 becomes 4100
    // The length 0xFFFFFFFF matters on its own: adding the 12 bytes around a chunk in 32 bits
    // would wrap to 11 and look small. The header's length must be 13, so 14 is turned down, and
    // the last case stops 3 bytes into a 4 byte length.
    const std::pair<std::vector<std::uint8_t>, const char*> cases[] = {
        {WithChunkLength(good, kFirstChunkAfterHeader, 0x60000000U), "claims more bytes"},
        {WithChunkLength(good, kFirstChunkAfterHeader, 0xFFFFFFFFU), "claims more bytes"},
        {WithChunkLength(good, 8, 14), "no header chunk first"},
        {wide, "larger than 4096 pixels"},
        {std::vector<std::uint8_t>(good.begin(), good.begin() + kFirstChunkAfterHeader + 3),
         "ends inside a chunk"},
    };
    for (const auto& [png, problem] : cases) {
        platform::LogCapture log;
        Texture texture = Pattern(4, 4);
        EXPECT_FALSE(texture.DecodePng(png)) << problem;
        EXPECT_TRUE(log.Contains(problem)) << problem;
        EXPECT_EQ(texture.Width(), 4);
    }
    Texture decoded;
    // The unspoiled file must still pass, or the checks above could succeed by refusing
    // everything.
    EXPECT_TRUE(decoded.DecodePng(good));
}

TEST(Texture, EveryChangeMakesANewVersionAndCopiesAreOtherImages) {
    Texture texture(2, 2);
    const auto version = texture.Version();
    texture.SetPixel(1, 1, Color32{9, 9, 9, 9});
    EXPECT_GT(texture.Version(), version);
    const Texture copy(texture);
    // A copy has the same pixels but its own id, so anything stored under an id cannot mix up the
    // two.
    EXPECT_NE(copy.Id(), texture.Id());
    EXPECT_EQ(copy.GetPixel(1, 1), (Color32{9, 9, 9, 9}));
}

}  // namespace
