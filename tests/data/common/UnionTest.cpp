/*
 * Checks that a Union owns its value: a copy gets a value of its own, a move hands the value over
 * and an empty holder copies as empty. The Pattern class is only declared here, so the tests go
 * through helper functions and use addresses, shot counts and the number of live patterns to tell
 * a real copy from a shared or leaked one.
 */
#include <gtest/gtest.h>

#include "tests/data/common/UnionPatterns.h"

namespace {

using uniontest::Holder;

TEST(Union, CopyOfHolderOwnsItsOwnValueWhereTheClassIsOnlyDeclared) {
    // Counts are taken relative to this, so patterns alive before the test do not matter.
    const int before = uniontest::LivePatterns();
    {
        Holder original = uniontest::MakeShotHolder(3);
        Holder copy = original;
        EXPECT_NE(uniontest::Address(copy), uniontest::Address(original));
        uniontest::SetShots(copy, 9);
        EXPECT_EQ(uniontest::Shots(original), 3);
        EXPECT_EQ(uniontest::Shots(copy), 9);
        EXPECT_EQ(uniontest::LivePatterns(), before + 2);

        Holder assigned = uniontest::MakeShotHolder(1);
        // Assignment must destroy the pattern made with 1 shot. The three holders then own one
        // each, before + 3; a leaked pattern would make it before + 4.
        assigned = original;
        EXPECT_EQ(uniontest::Shots(assigned), 3);
        EXPECT_EQ(uniontest::LivePatterns(), before + 3);
    }
    EXPECT_EQ(uniontest::LivePatterns(), before);
}

TEST(Union, MoveTransfersTheValueAndEmptiesTheSource) {
    Holder source = uniontest::MakeShotHolder(4);
    const void* value = uniontest::Address(source);
    Holder target = std::move(source);
    EXPECT_EQ(uniontest::Address(target), value);
    // The moved-from state is the point of this check.
    EXPECT_EQ(uniontest::Shots(source), -1);  // NOLINT(bugprone-use-after-move)
}

TEST(Union, EmptyHolderCopiesAsEmpty) {
    const Holder empty;
    const Holder copy = empty;
    EXPECT_FALSE(copy.pattern);
    EXPECT_EQ(uniontest::Shots(copy), -1);
}

struct Shape {
    virtual ~Shape() = default;
    int sides = 0;
};
struct Polygon : Shape {};
struct Square : Polygon {
    Square() { sides = 4; }
};

TEST(Union, RefusesAValueSetThroughABaseOfItsClass) {
    Tessel::Common::Union<Shape> holder;
    // The pointer says Polygon but the object is a Square. A copy made by the pointer's type would
    // lose the Square part, so Set throws and the holder stays empty.
    std::unique_ptr<Polygon> sliced = std::make_unique<Square>();
    EXPECT_THROW(holder.Set(std::move(sliced)), std::invalid_argument);
    EXPECT_FALSE(holder);
    // Emplace names the exact class, so the copy below is a Square again.
    holder.Emplace<Square>();
    const Tessel::Common::Union<Shape> copy = holder;
    EXPECT_NE(dynamic_cast<const Square*>(copy.Item()), nullptr);
}

}  // namespace
