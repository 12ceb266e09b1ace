// The arena scrolls under the HUD: whatever of the world lies under a bar must
// not show on it. Each case rolls a barrel of the real scene under one bar and
// compares the bar's pixels with a picture where the barrel is far away.
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTarget.h"
#include "platform/ui/ScreenComposer.h"
#include "platform/ui/UiRect.h"

namespace kro::scenario {
namespace {

class BattleHudPixels : public BattleFixture {
protected:
    // The screen's pixels inside a rectangle (screen pixels from the bottom-left).
    std::vector<platform::Color32> Compose(const platform::Rect& area) {
        platform::ScreenComposer::Shared().Compose(platform::RenderTarget::Screen());
        const platform::Texture& image = platform::RenderTarget::Screen().ColorTexture();
        std::vector<platform::Color32> pixels;
        for (int y = static_cast<int>(area.y) + 1; y < static_cast<int>(area.YMax()) - 1; ++y) {
            for (int x = static_cast<int>(area.x) + 1; x < static_cast<int>(area.XMax()) - 1; ++x)
                pixels.push_back(image.GetPixel(x, y));
        }
        return pixels;
    }

    // Puts the barrel on the ground under a screen point.
    void RollUnder(platform::SceneObject& barrel, platform::Vec2 screenPoint) {
        const platform::Ray ray = platform::Camera::Main()->ScreenRay(screenPoint);
        const float distance = -ray.origin.y / ray.direction.y;
        barrel.GetTransform().SetPosition(ray.GetPoint(distance) + platform::Vec3{0, 0.5F, 0});
    }

    static platform::Rect ScreenRect(const platform::UiRect& rect) {
        const auto corners = rect.WorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }
};

TEST_F(BattleHudPixels, NoBarrelPixelLandsInsideAHudBar) {
    StartNewRun();
    LoadScene();
    platform::SceneObject* barrel = engine->Current().Find("Barrel0");
    ASSERT_NE(barrel, nullptr);
    const platform::Vec3 home = barrel->GetTransform().Position();

    const platform::Rect arena{440, 860, 200, 200};
    const std::vector<platform::Color32> emptyArena = Compose(arena);
    RollUnder(*barrel, arena.Center());
    EXPECT_FALSE(Compose(arena) == emptyArena) << "the barrel is drawn where nothing covers it";

    for (const std::string bar : {"TopBar", "CurrencyRow", "ExperienceRow"}) {
        SCOPED_TRACE(bar);
        platform::SceneObject* object = engine->Current().Find(bar);
        ASSERT_NE(object, nullptr);
        const platform::Rect area = ScreenRect(*object->GetComponent<platform::UiRect>());
        barrel->GetTransform().SetPosition(home + platform::Vec3{500, 0, 500});
        const std::vector<platform::Color32> clear = Compose(area);
        for (const float share : {0.2F, 0.5F, 0.8F}) {
            RollUnder(*barrel, {area.x + area.width * share, area.Center().y});
            EXPECT_TRUE(Compose(area) == clear) << "barrel under " << share << " of the bar's width";
        }
    }
}

}  // namespace
}  // namespace kro::scenario
