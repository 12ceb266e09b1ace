/*
 * Checks where a stack layout places its children. The fixture builds three rows of different
 * heights in a panel, a test changes the stack or the rows, canvas->Refresh() applies the layout,
 * and Centre reports each row's centre relative to the screen's.
 */
#include <gtest/gtest.h>

#include "platform/ui/StackLayout.h"
#include "platform/ui/UiRect.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::Vec2;

class StackLayoutTest : public kro::testing::UiFixture {
protected:
    // A 600 x 900 panel at the screen's centre holding a stack of three rows of 100, 200 and 300 units.
    void SetUp() override {
        UiFixture::SetUp();
        panel = &MakeRect(canvas->Object(), "Panel", {0, 0}, {600, 900});
        stack = &panel->AddComponent<platform::StackLayout>();
        stack->spacing = 20;
        // The odd starting place shows which axis the layout leaves alone: x stays 123 in a
        // vertical stack and y stays 456 in a horizontal one.
        for (const float height : {100.0F, 200.0F, 300.0F})
            rows.push_back(&MakeRect(*panel, "Row", {123, 456}, {400, height}));
    }
    [[nodiscard]] Vec2 Centre(int row) const {
        const auto corners = rows[row]->GetComponent<platform::UiRect>()->WorldCorners();
        // The mean of two opposite corners is the row's centre.
        return (Vec2(corners[0]) + Vec2(corners[2])) * 0.5F - Vec2(540, 960);
    }

    platform::SceneObject* panel = nullptr;
    platform::StackLayout* stack = nullptr;
    std::vector<platform::SceneObject*> rows;
};

TEST_F(StackLayoutTest, StacksTopDownCentredAndKeepsTheCrossAxisPlace) {
    canvas->Refresh();
    // 640 units of rows and gaps centred on 0: the first row's top at 320.
    EXPECT_FLOAT_EQ(Centre(0).y, 270);
    // The second row starts at 320 - 100 - 20 = 200 and is 200 high, so its centre is at 100.
    EXPECT_FLOAT_EQ(Centre(1).y, 100);
    EXPECT_FLOAT_EQ(Centre(2).y, -170);
    EXPECT_FLOAT_EQ(Centre(1).x, 123);
}

TEST_F(StackLayoutTest, AHiddenChildLeavesNoHoleAndTheRestStaysCentred) {
    rows[1]->SetActive(false);
    canvas->Refresh();
    // Without the middle row, 100 + 20 + 300 = 420 units remain, with the top at 210. The first
    // centre is at 160, and the last row starts at 90.
    EXPECT_FLOAT_EQ(Centre(0).y, 160);
    EXPECT_FLOAT_EQ(Centre(2).y, -60);
}

TEST_F(StackLayoutTest, HorizontalStacksRunLeftToRight) {
    stack->axis = platform::StackAxis::Horizontal;
    for (platform::SceneObject* row : rows) row->GetComponent<platform::UiRect>()->sizeOffset.x = 100;
    canvas->Refresh();
    // Three widths of 100 and two gaps of 20 make 340 units, starting at -170.
    EXPECT_FLOAT_EQ(Centre(0).x, -120);
    EXPECT_FLOAT_EQ(Centre(1).x, 0);
    EXPECT_FLOAT_EQ(Centre(2).x, 120);
    EXPECT_FLOAT_EQ(Centre(2).y, 456);
}

}  // namespace
