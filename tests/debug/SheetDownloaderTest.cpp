#include <gtest/gtest.h>

#include "debug/SheetDownloader.h"

namespace {

using kro::GameDebug::SheetDownloader;

TEST(SheetDownloader, FormsTheAddressWithEncodedIdentifierAndSheet) {
    EXPECT_EQ(SheetDownloader::SheetAddress("https://sheets.example/d/", "abc123", "ItemMaster"),
              "https://sheets.example/d/abc123/gviz/tq?tqx=out:csv&sheet=ItemMaster");
    // Neither part can leave its place in the address.
    EXPECT_EQ(SheetDownloader::SheetAddress("http://h/d/", "../x?y", "Item Master&tqx=out:html#"),
              "http://h/d/..%2Fx%3Fy/gviz/tq?tqx=out:csv&sheet=Item%20Master%26tqx%3Dout%3Ahtml%23");
}

TEST(SheetDownloader, TakesOnlyTextAnswers) {
    const struct {
        std::string body;
        bool text;
    } cases[] = {
        {"\"a\",\"b\"\n\"1\",\"2\"\n", true},
        {"", true},
        {"caf\xC3\xA9,\xE2\x82\xAC,\xF0\x9F\x98\x80", true},
        {std::string("a\0b", 3), false},
        {"\x89PNG\r\n\x1a\n", false},
        {"\xC3", false},      // cut off inside a character
        {"\xC0\xAF", false},  // an over-long form
        {"\xE2\x82", false},  // cut off
        {"\xF5\x80\x80\x80", false},
        {"\x80", false},
    };
    for (const auto& c : cases) EXPECT_EQ(SheetDownloader::IsText(c.body), c.text) << c.body;
}

}  // namespace
