// The shipped look of two moments at a run's end: the clear screen's bonus
// mark on its gem panel, and the player's own death.
#include "battle/components/HumanComponent.h"
#include "battle/rendering/HumanRenderingSystem.h"
#include "battle/screens/GetItemUI.h"
#include "battle/ui/AResultCanvas.h"
#include "content/CurrencyTypes.h"
#include "content/battle/BattleCanvases.h"
#include "content/battle/BattleContent.h"
#include "content/battle/BattlePlayer.h"
#include "framework/Entity.h"
#include "platform/animation/AnimationController.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "tests/battle/BattleFixture.h"

namespace kro::Battle::testing {
namespace {

// Builds HumanRenderingSystem over the shipped templates, so the player test sees real animator
// and material changes. The clear-screen test needs no frame: it sets up the canvas and measures
// where its parts lie.
class BattleLookContentTest : public BattleFixture {
protected:
    BattleLookContentTest() {
        content::battle::InstallBattleTemplates();
        battle().currencyTYpe_Gem = &content::GemType();
        // Members are initialized before the constructor body runs, so deadMat already holds its
        // material here.
        battle().characterDisactivateColor = deadMat;
        Build<HumanRenderingSystem>();
    }

    // The child of `parent` that carries a label with `text` (searched one level below each child too).
    static const platform::SceneObject* ChildLabelled(const platform::SceneObject& parent,
                                                      std::string_view text) {
        // The text is matched on a grandchild, but the child above it is returned, because the
        // caller measures the whole mark and not just its label. The first match wins; null means
        // no match.
        for (const auto& child : parent.Children()) {
            for (const auto& part : child->Children()) {
                const auto* label = part->GetComponent<platform::TextLabel>();
                if (label != nullptr && label->text == text) return child.get();
            }
        }
        return nullptr;
    }

    std::shared_ptr<platform::Material> deadMat = std::make_shared<platform::Material>();
};

TEST_F(BattleLookContentTest, TheClearScreenMarksItsGemPanelWithTheBonusInTheBottomRightCorner) {
    const content::battle::BattleUi ui = content::battle::MakeBattleUi(*canvasHolder);
    ClearCanvas& clear = *canvasHolder->clearCanvas;
    // The run's gems are added before Setup, which fills the clear screen from the state at that
    // moment.
    stat.currencies.Add(&content::GemType(), kro::Common::Currency(4));
    clear.Setup(items());

    const platform::UiRect& panel = *clear.getItemUI->bg;
    const platform::SceneObject* icon = ChildLabelled(panel.Object(), "x2");
    ASSERT_NE(icon, nullptr) << "the gem panel carries the x2 mark";
    const auto panelCorners = panel.WorldCorners();  // bottom-left, top-left, top-right, bottom-right
    const auto iconCorners = icon->GetComponent<platform::UiRect>()->WorldCorners();
    // The midpoint of two opposite corners is the panel's centre. The four checks below then
    // confine the mark to the bottom-right quarter: its left edge is right of the centre, its top
    // is under it, and its right and bottom edges stay within the panel.
    const platform::Vec3 panelCentre = (panelCorners[0] + panelCorners[2]) * 0.5F;
    EXPECT_GT(iconCorners[0].x, panelCentre.x);
    EXPECT_LT(iconCorners[1].y, panelCentre.y) << "below the caption";
    EXPECT_LE(iconCorners[2].x, panelCorners[2].x);
    EXPECT_GE(iconCorners[0].y, panelCorners[0].y);
}

TEST_F(BattleLookContentTest, ThePlayerWalksOnMoveSpeedAndHisDeathTipsHimOverInGrey) {
    platform::SceneObject& player = engine.Current().AddRoot(content::battle::MakePlayer(nullptr));
    Tessel::Entity& entity = player.GetComponent<EntityComponent>()->ToEntity();
    events().onSpawnedEntity.Raise(entity);
    const HumanComponent& human = *entity.GetComponent<HumanComponent>();
    ASSERT_NE(human.animator, nullptr);
    ASSERT_EQ(human.renderers.size(), 1U);
    // Kept only as an address to compare after the death. It shows that the renderer did not start
    // out with the grey material, which would make the swap check pass for nothing.
    const platform::Material* own = human.renderers[0]->sharedMaterials.at(0).get();

    // Written by hand because no move system is built here; the frame below has to carry the value
    // into the animator's MoveSpeed parameter.
    entity.GetComponent<MoveComponent>()->currentMoveSpeed = 0.5F;
    Frame();
    EXPECT_FLOAT_EQ(human.animator->GetFloat("MoveSpeed"), 0.5F);

    HitpointComponent& hitpoint = *entity.GetComponent<HitpointComponent>();
    // Emptied by hand as well, so the event describes a player whose hitpoints are really gone.
    hitpoint.currentHP = 0;
    events().onDead.Raise(hitpoint);
    EXPECT_TRUE(human.animator->CurrentState().Is("Dying"));
    EXPECT_EQ(human.renderers[0]->sharedMaterials.at(0), deadMat);
    EXPECT_NE(own, deadMat.get());

    human.animator->Advance(1.0F);
    const platform::Transform& body = human.rendererRoot->GetTransform();
    // Turns the upright axis by the body's rotation. Standing gives y = 1, and a quarter turn onto
    // the floor gives y = 0, whichever way he falls.
    const platform::Vec3 up = body.localRotation * platform::Vec3(0, 1, 0);
    EXPECT_NEAR(up.y, 0.0F, 1e-3F) << "the body lies on the floor";
    EXPECT_LT(body.localPosition.y, 0.5F);
}

}  // namespace
}  // namespace kro::Battle::testing
