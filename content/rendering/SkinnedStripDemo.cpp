/*
 * Builds a small two-bone strip that exercises skinning and animation, and stores it as two
 * templates. The mesh, its bone weights and its bind poses are generated in code and must agree
 * with the bone hierarchy that BuildSkinnedStrip creates. The two clips are made once and shared.
 * They are played either through an AnimationController or through a ClipPlayer, so both playback
 * paths can be seen on the same model.
 */
#include "content/rendering/SkinnedStripDemo.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/TemplateLibrary.h"
#include "platform/animation/AnimationController.h"
#include "platform/animation/AnimationControllerData.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace kro::content::rendering {
namespace {

// Nine rows 0.25 apart make a strip 2 units tall, with row 4 exactly at the joint, y = 1.
constexpr int kRows = 9;
constexpr float kRowStep = 0.25F;
constexpr float kHalfWidth = 0.1F;

platform::BoneWeight WeightFor(float y) {
    platform::BoneWeight weight;
    // These numbers index the renderer's bone list: 0 is Root and 1 is Tip. The last two slots are
    // unused and carry no weight.
    weight.boneIndex = {0, 1, 0, 0};
    // Rows below the joint follow Root, rows above it follow Tip, and the row on it is shared half
    // and half. The exact comparison works because 4 * 0.25 is exactly 1 in floating point;
    // another row step could miss the shared case.
    const float tipShare = y < 1.0F ? 0.0F : (y > 1.0F ? 1.0F : 0.5F);
    weight.weight = {1.0F - tipShare, tipShare, 0, 0};
    return weight;
}

std::shared_ptr<platform::Mesh> StripMesh() {
    auto mesh = std::make_shared<platform::Mesh>();
    mesh->name = "SkinnedStrip";
    for (int row = 0; row < kRows; ++row) {
        const float y = static_cast<float>(row) * kRowStep;
        for (const float x : {-kHalfWidth, kHalfWidth}) {
            mesh->vertices.emplace_back(x, y, 0);
            mesh->normals.emplace_back(0, 0, -1);
            mesh->tangents.emplace_back(1, 0, 0, 1);
            // Dividing by the full height of 2 runs the coordinate from 0 to 1, so row 4 gets 0.5.
            mesh->uv.emplace_back(x > 0 ? 1.0F : 0.0F, y / (kRowStep * (kRows - 1)));
            mesh->boneWeights.push_back(WeightFor(y));
        }
    }
    // Each row adds a left and a right vertex, so row r starts at index 2r. The first pass gives
    // triangles 0, 2, 1 and 1, 2, 3. Stopping one row early keeps a + 3 within the 18 vertices.
    for (int row = 0; row + 1 < kRows; ++row) {
        const int a = row * 2;
        mesh->triangles.insert(mesh->triangles.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
    // Bind poses: world-to-bone at binding, with Root at the origin and Tip one unit up.
    mesh->bindPoses = {platform::Mat4(1.0F), glm::translate(platform::Mat4(1.0F), platform::Vec3(0, -1, 0))};
    // Must follow the vertex loop, as the bounds come from the finished positions.
    mesh->ComputeBounds();
    return mesh;
}

// Turns about the z axis, so the flat strip stays in its own plane.
platform::QuatKey TurnKey(float time, float degrees) {
    return {time, platform::EulerDegrees(0, 0, degrees)};
}

std::shared_ptr<const platform::AnimationControllerData> StripController() {
    // Built on the first call and shared by every strip that uses the controller.
    static const auto data = [] {
        auto made = std::make_shared<platform::AnimationControllerData>();
        made->name = "SkinnedStripController";
        platform::AnimationLayerData layer;
        for (const auto& clip : {StripBendClip(), StripWaveClip()}) {
            platform::AnimationStateData state;
            // The state takes its name and looping from the clip, so the two cannot drift apart.
            state.name = clip->name;
            state.loop = clip->loop;
            state.clip = clip;
            layer.states.push_back(state);
        }
        made->layers.push_back(std::move(layer));
        return std::shared_ptr<const platform::AnimationControllerData>(std::move(made));
    }();
    return data;
}

}  // namespace

std::shared_ptr<const platform::AnimationClip> StripBendClip() {
    static const auto clip = [] {
        auto made = std::make_shared<platform::AnimationClip>();
        made->name = "Bend";
        made->length = 1.0F;
        made->loop = false;
        // The path is made of child names below the animated object. Renaming Root or Tip in
        // BuildSkinnedStrip would leave this track without a target.
        made->tracks.push_back({"Root/Tip", {}, {TurnKey(0, 0), TurnKey(1.0F, 90)}, {}});
        return std::shared_ptr<const platform::AnimationClip>(std::move(made));
    }();
    return clip;
}

std::shared_ptr<const platform::AnimationClip> StripWaveClip() {
    static const auto clip = [] {
        auto made = std::make_shared<platform::AnimationClip>();
        made->name = "Wave";
        made->length = 0.8F;
        made->loop = true;
        // The first and last keys are equal, so the loop restarts without a jump. Turning Root
        // swings the whole strip, as Tip is its child.
        made->tracks.push_back({"Root", {}, {TurnKey(0, -30), TurnKey(0.4F, 30), TurnKey(0.8F, -30)}, {}});
        return std::shared_ptr<const platform::AnimationClip>(std::move(made));
    }();
    return clip;
}

std::unique_ptr<platform::SceneObject> BuildSkinnedStrip(std::string name, bool legacyPlayer) {
    auto root = platform::SceneObject::CreateDetached(std::move(name));
    platform::SceneObject& rootBone = root->CreateChild("Root");
    platform::SceneObject& tipBone = rootBone.CreateChild("Tip");
    // Has to match the bind pose, which moves Tip's origin down by 1. With another height the
    // strip would be distorted even at rest.
    tipBone.GetTransform().localPosition = {0, 1, 0};
    auto& skin = root->CreateChild("Strip").AddComponent<platform::SkinnedMeshRenderer>();
    skin.sharedMesh = StripMesh();
    // The order must be the one used by the bone indices and the bind poses. The pointers lead
    // into the same tree, so they live as long as the root.
    skin.bones = {&rootBone.GetTransform(), &tipBone.GetTransform()};
    skin.rootBone = &rootBone.GetTransform();
    skin.SetSharedMaterial(platform::Material::Create("Standard", platform::Rgba{0.9F, 0.6F, 0.2F, 1}));
    if (legacyPlayer) {
        auto& player = root->AddComponent<platform::ClipPlayer>();
        player.AddClip(StripBendClip());
        player.AddClip(StripWaveClip());
    } else {
        root->AddComponent<platform::AnimationController>(StripController());
    }
    return root;
}

void InstallSkinnedDemoTemplates() {
    TemplateLibrary& library = TemplateLibrary::Instance();
    // Testing one name is enough here because both templates are added together; a repeated call
    // changes nothing.
    if (library.Has(kSkinnedStripTemplate)) return;
    library.Add(kSkinnedStripTemplate, BuildSkinnedStrip(kSkinnedStripTemplate, false));
    library.Add(kSkinnedStripLegacyTemplate, BuildSkinnedStrip(kSkinnedStripLegacyTemplate, true));
}

}  // namespace kro::content::rendering
