// ResourcesData - the game's resource record "ResourcesData": every master
// table and the shared assets the scenes read.
//
// Content assembles it at start-up (templates, images, the tables built from
// assets/master) and registers it with the resource registry; the singleton
// keeps a pointer for the process. Templates and images are non-owning
// pointers to content-owned objects; the battle and backpack settings are
// records of those layers, held here by shared pointer. Fields with a leading
// underscore are the built-in tables; read them through the views, which
// prefer the debug tools' downloads (DownloadedMasterData). The weapon lottery
// ships as comma-separated text and is parsed on first use, then kept.
// Read-only while the game runs; main thread only.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/csv/CSVReader.h"
#include "data/fwd.h"
#include "data/master/ItemStatus.h"
#include "data/master/ShopPriceData.h"
#include "data/master/StageData.h"
#include "data/upgrades/PermanentUpgradeType.h"
#include "platform/render/Rgba.h"

namespace kro::Common {

struct BuffImagePerName {
    std::string name;
    const platform::Sprite* sprite = nullptr;
};

class ResourcesData {
public:
    // The gunman's hit points: what a new run starts with before the MaxHP
    // upgrade adds to them, and what the battle's player template carries.
    static constexpr int kPlayerHitPoints = 100;

    std::shared_ptr<kro::BackPack::BackPackSceneData> backPackSceneData;
    std::vector<const platform::Sprite*> gunTipsBackgroundSprites;   // by tier - 1
    std::vector<const platform::Sprite*> buffTipsBackgroundSprites;  // by tier - 1
    std::vector<BuffImagePerName> buffImagePerNames;
    ShopPriceData shopPriceData;
    platform::Rgba interactiveColor{1.0F, 235.0F / 255.0F, 4.0F / 255.0F, 1.0F};
    std::vector<platform::SceneObject*> gridConnectPrefab;  // connector templates by tier
    std::vector<platform::Rgba> auraColors;
    std::vector<const platform::Gradient*> auraGradients;
    std::vector<const platform::Sprite*> tierSprites;  // shop price tag by tier - 1
    std::shared_ptr<kro::Battle::BattleResources> battle;
    std::string weaponLotteryRawCSV;
    std::vector<std::shared_ptr<AItemStatus>> _itemStatuses;
    std::vector<StageData> _stageDatas;                     // indexed by the save's nowPlayingStageID
    std::vector<platform::SceneObject*> stageEnvironments;  // environment templates
    std::vector<PermanentUpgradeType> _permanentUpgradeTypes;

    // The lottery rows (row 0 is a header); see the class comment.
    [[nodiscard]] const Tessel::Common::CSVRows& weaponLotteryData() const;
    [[nodiscard]] std::span<const std::shared_ptr<AItemStatus>> itemStatuses() const;
    [[nodiscard]] std::span<const StageData> stageDatas() const;
    [[nodiscard]] std::span<const PermanentUpgradeType> permanentUpgradeTypes() const;

private:
    mutable std::optional<Tessel::Common::CSVRows> _weaponLotteryData;
};

}  // namespace kro::Common
