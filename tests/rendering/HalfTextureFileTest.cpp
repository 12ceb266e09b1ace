/*
 * Takes a small half-float texture through its raw byte format, its preview image and the files
 * written from both. Encoded bytes are decoded again and compared, damaged bytes must be refused
 * with a telling message, and files are read back from a temporary folder. The tests share one
 * sample, built anew on each call, so a test can compare separate encodings of it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "rendering/HalfTextureFile.h"
#include "support/TempDir.h"

namespace {

using platform::Vec4;
using Tessel::HalfTexture;
namespace File = Tessel::HalfTextureFile;

HalfTexture Sample() {
    // Two of the eight texels are written and six are left alone, which the preview test relies
    // on. The values are exact in half precision, so they can be compared without a tolerance.
    HalfTexture texture("Strip.Bend.posTex", 4, 2);
    texture.SetTexel(0, 0, {-1.5F, 0.25F, 3.0F, 1});
    texture.SetTexel(3, 1, {2.0F, -0.125F, 0.5F, 1});
    return texture;
}

TEST(HalfTextureFile, RawFormatKeepsEveryTexel) {
    const HalfTexture texture = Sample();
    const std::vector<std::uint8_t> bytes = File::EncodeRaw(texture);
    // A 16-byte header, then 4 x 2 texels of four channels at two bytes each: 16 + 64 = 80.
    ASSERT_EQ(bytes.size(), 16U + 4U * 2U * 4U * 2U);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "KROHALF4");
    EXPECT_EQ(bytes[8], 4);   // width, little-endian
    EXPECT_EQ(bytes[12], 2);  // height
    std::string error;
    const auto decoded = File::DecodeRaw(bytes, error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->Halves(), texture.Halves());
    EXPECT_EQ(decoded->GetTexel(3, 1), Vec4(2.0F, -0.125F, 0.5F, 1));
}

TEST(HalfTextureFile, RejectsBytesThatAreNotAWholeTexture) {
    std::vector<std::uint8_t> bytes = File::EncodeRaw(Sample());
    std::string error;
    // 79 bytes are left while the header still promises 4 x 2 texels.
    bytes.pop_back();
    EXPECT_FALSE(File::DecodeRaw(bytes, error));
    EXPECT_NE(error.find("does not match the size 4 x 2"), std::string::npos) << error;
    // The data is still one byte short, so the wrong mark has to be reported ahead of the wrong
    // length.
    bytes[0] = 'X';
    EXPECT_FALSE(File::DecodeRaw(bytes, error));
    EXPECT_NE(error.find("KROHALF4"), std::string::npos) << error;
}

TEST(HalfTextureFile, PreviewSpreadsWrittenValuesAndHidesTheRest) {
    // Channels are spread over the range of the written values: 0.25 becomes (0.25 + 1.5) / 4.5 *
    // 255 = 99, while -1.5 becomes 0 and 3.0 becomes 255.
    const platform::Texture preview = File::MakePreview(Sample());
    ASSERT_EQ(preview.Width(), 4);
    ASSERT_EQ(preview.Height(), 2);
    // Written values span -1.5 ... 3.0.
    EXPECT_EQ(preview.GetPixel(0, 0), (platform::Color32{0, 99, 255, 255}));
    // This texel was not written, so it is fully transparent.
    EXPECT_EQ(preview.GetPixel(1, 0).a, 0);
}

TEST(HalfTextureFile, WritesRawAndPreviewFilesNamedAfterTheTexture) {
    const kro::testing::TempDir dir;
    std::string error;
    ASSERT_TRUE(File::WriteFiles(Sample(), dir.Path(), error)) << error;
    std::ifstream raw(dir.Path() / "Strip.Bend.posTex.rgba16f", std::ios::binary);
    // Reads the raw bytes up to the end of the stream without skipping whitespace. A missing file
    // gives an empty vector and fails the comparison.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(raw), {}};
    EXPECT_EQ(bytes, File::EncodeRaw(Sample()));
    std::ifstream png(dir.Path() / "Strip.Bend.posTex.png", std::ios::binary);
    const std::vector<std::uint8_t> pngBytes{std::istreambuf_iterator<char>(png), {}};
    platform::Texture decoded;
    ASSERT_TRUE(decoded.DecodePng(pngBytes));
    // Compares a decoded pixel, since the bytes of a PNG depend on how it was compressed.
    EXPECT_EQ(decoded.GetPixel(3, 1), File::MakePreview(Sample()).GetPixel(3, 1));

    // The parent folder does not exist either, so writing must fail with a message.
    EXPECT_FALSE(File::WriteFiles(Sample(), dir.Path() / "missing" / "folder", error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

}  // namespace
