/*
 * Fills the backpack's share of the resource record: fresh scene settings, price-tag sprites, and
 * a weapon template for each item without a prefab of its own. The item table must be filled
 * beforehand, since it is walked once per call. The connect and tip installers then receive the
 * same record.
 */
#include "content/backpack/BackPackResources.h"

#include <string>
#include <vector>

#include "content/backpack/BackPackKit.h"
#include "content/backpack/BackPackTemplates.h"
#include "content/backpack/connect/ConnectContent.h"
#include "content/backpack/tips/TipContent.h"
#include "platform/render/Material.h"

namespace kro::content {

std::shared_ptr<BackPack::BackPackSceneData> BuildBackPackSceneData() {
    auto data = std::make_shared<BackPack::BackPackSceneData>();
    // A cubic ease-out (1 - (1 - t)^3): quick to start, so a held weapon keeps up with the finger.
    data->animationCurve = platform::Curve({{0, 0, 0, 3}, {1, 1, 0, 0}});
    data->tutorialPutEffect = platform::Material::Create("Unlit/TutorialGlow", {1.0F, 0.95F, 0.4F, 0.55F});
    data->tutorialPutEffect->name = "TutorialPutEffect";
    return data;
}

void InstallBackPackResources(Common::ResourcesData& resources) {
    // The record gets plain pointers, so this static owns the sprites; later calls reuse them.
    static std::vector<std::shared_ptr<platform::Sprite>> tierSprites;
    if (tierSprites.empty()) {
        for (int tier = 1; tier <= 4; ++tier) {
            tierSprites.push_back(
                backpack::SolidSprite("PriceTag_T" + std::to_string(tier), backpack::TierColour(tier)));
        }
    }
    resources.backPackSceneData = BuildBackPackSceneData();
    // Clearing first keeps a repeated install from appending duplicates. Index 0 holds tier 1.
    resources.tierSprites.clear();
    for (const auto& sprite : tierSprites) resources.tierSprites.push_back(sprite.get());
    for (const auto& item : resources._itemStatuses) {
        if (item && item->gridWeaponPrefab == nullptr)
            item->gridWeaponPrefab = &backpack::GridWeaponTemplate(*item);
    }
    backpack::InstallConnectResources(resources);
    backpack::InstallTipResources(resources);
}

}  // namespace kro::content
