#include <gtest/gtest.h>

#include "data/save/Base64.h"

namespace kro::Common {
namespace {

TEST(Base64, RoundTripsEveryPaddingLength) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\xff\x00\x10", 3), "/wAQ"}};
    for (const auto& [plain, encoded] : cases) {
        const std::vector<std::uint8_t> bytes(plain.begin(), plain.end());
        EXPECT_EQ(EncodeBase64(bytes), encoded);
        EXPECT_EQ(DecodeBase64(encoded), bytes) << encoded;
    }
}

TEST(Base64, RefusesTextThatIsNotBase64) {
    // "Zh==" and "Zm9=" carry bits beyond their last byte: the same bytes have one text only.
    for (const char* text : {"Zg=", "Zm9v!", "Z=g=", "Zg==Zg==", "Zm 9v", "Zh==", "Zm9="})
        EXPECT_FALSE(DecodeBase64(text)) << text;
}

}  // namespace
}  // namespace kro::Common
