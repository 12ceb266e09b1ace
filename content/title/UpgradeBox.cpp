/*
 * Builds the upgrade box: a chest with a hinged lid, an animation controller that opens and closes
 * it, and a button on a canvas of its own. The lid is driven through the "isOpen" parameter, which
 * selects between two fixed poses. The returned pointers refer to objects the scene owns, so they
 * must not outlive it.
 */
#include "content/title/UpgradeBox.h"

#include <memory>

#include "content/backpack/BackPackKit.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationControllerData.h"
#include "platform/ui/Canvas.h"

namespace kro::content::title {
namespace {

namespace kit = kro::content::backpack;
using platform::Rgba;
using platform::Vec3;

const Rgba kChest{0.35F, 0.3F, 0.6F, 1};
const Rgba kLid{0.45F, 0.4F, 0.75F, 1};
constexpr float kLidOpenDegrees = 100;
constexpr int kBoxDrawOrder = 11;  // just over the title canvas

// A single key at time 0 makes the clip a still pose. The path must match the name of the "Hinge"
// child in BuildUpgradeBox, or the lid won't turn.
std::shared_ptr<const platform::AnimationClip> LidPose(const char* name, float degrees) {
    auto clip = std::make_shared<platform::AnimationClip>();
    clip->name = name;
    clip->loop = false;
    platform::BoneTrack hinge;
    hinge.path = "Hinge";
    hinge.rotations.push_back({0, platform::EulerDegrees(degrees, 0, 0)});
    clip->tracks.push_back(std::move(hinge));
    return clip;
}

// Two poses of the lid; the transitions blend between them over 0.4 s.
std::shared_ptr<const platform::AnimationControllerData> BoxStateMachine() {
    // Made once and shared as const data by all boxes.
    static const auto data = [] {
        auto made = std::make_shared<platform::AnimationControllerData>();
        made->name = "UpgradeBox";
        made->parameters.push_back({"isOpen", platform::AnimationParameterType::Bool, 0});
        platform::AnimationLayerData layer;
        layer.states.push_back({"Closed", 1, 1, false, LidPose("BoxClosed", 0)});
        layer.states.push_back({"Open", 1, 1, false, LidPose("BoxOpen", kLidOpenDegrees)});
        layer.transitions.push_back(
            {"Closed", "Open", {{platform::ConditionMode::If, "isOpen", 0}}, false, 1, 0.4F});
        layer.transitions.push_back(
            {"Open", "Closed", {{platform::ConditionMode::IfNot, "isOpen", 0}}, false, 1, 0.4F});
        made->layers.push_back(std::move(layer));
        return made;
    }();
    return data;
}

}  // namespace

UpgradeBox BuildUpgradeBox(platform::Scene& scene, const Vec3& position,
                           const platform::Vec2& buttonPosition) {
    UpgradeBox built;
    platform::SceneObject& box = scene.CreateObject("UpgradeBox");
    box.GetTransform().localPosition = position;
    kit::AddBox(box, "Chest", Vec3(0, 0.3F, 0), Vec3(0.9F, 0.6F, 0.6F), kChest);
    // The lid turns about its back edge.
    platform::SceneObject& hinge = box.CreateChild("Hinge");
    // The chest is 0.6 high and 0.6 deep, so its top is at y 0.6 and its back edge at z 0.3.
    hinge.GetTransform().localPosition = Vec3(0, 0.6F, 0.3F);
    // The offset of -0.3 brings the lid back over the chest's middle, with an overhang of 0.02 on
    // each side.
    kit::AddBox(hinge, "Lid", Vec3(0, 0.05F, -0.3F), Vec3(0.94F, 0.1F, 0.64F), kLid);
    // Placed on the hinge's parent, since the clips name the hinge relative to this object.
    built.animator = &box.AddComponent<platform::AnimationController>(BoxStateMachine());

    platform::SceneObject& canvasObject = box.CreateChild("UpgradeBoxCanvas");
    canvasObject.AddComponent<platform::UiRect>();
    canvasObject.AddComponent<platform::Canvas>().drawOrder = kBoxDrawOrder;
    // Returned so that the title can treat the button as one of its panels.
    built.panel = &canvasObject.AddComponent<platform::CanvasGroup>();
    built.button = &kit::AddButton(canvasObject, "UpgradeButton", {0.5F, 0.5F}, buttonPosition, {280, 110},
                                   kLid, "UPGRADE");
    built.root = &box;
    return built;
}

}  // namespace kro::content::title
