// The entry points over binary and sheet data: the backpack picture and the master sheets.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "data/loaders/BaseRecordLoader.h"
#include "data/loaders/IBattleRecordAdapter.h"
#include "data/loaders/MasterDataBuilder.h"
#include "data/loaders/MasterDataLoader.h"
#include "data/loaders/MasterSheets.h"
#include "data/master/EnemyDefinition.h"
#include "data/master/ResourcesData.h"
#include "fuzz/targets/ParserTargets.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectComponent.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"

namespace kro::fuzz {

namespace {

// The result panel's texture size before a picture replaces it.
constexpr int kPictureSize = 256;
constexpr int kEnemyKinds = 4;

void Require(bool holds) {
    if (!holds) std::abort();
}

// Error lines for every refused input would cost more than the parsing.
void SilenceLog() {
    static const bool silenced = [] {
        platform::Log::SetSink([](const platform::LogLine&) {});
        return true;
    }();
    (void)silenced;
}

struct EnemyStatusStandIn : platform::ClonedComponent<EnemyStatusStandIn> {
    int hitPoints = 0;
};

// The battle layer's part of the import, reduced to what the records need.
class BattleAdapterStandIn : public Common::IBattleRecordAdapter {
public:
    int* ShotGunBulletCount(Common::GunStatus& gun) const override {
        return gun.name.find("Shotgun") == std::string::npos ? nullptr : &bulletCount;
    }
    bool ApplyEnemyStatus(platform::SceneObject& enemy, int hitPoints, float /*moveSpeed*/,
                          int /*attackPower*/) const override {
        auto* status = enemy.GetComponent<EnemyStatusStandIn>();
        if (status == nullptr) return false;
        status->hitPoints = hitPoints;
        return true;
    }

private:
    mutable int bulletCount = 0;
};

// What stays the same between inputs: the shipped sheets and stand-ins for the templates.
struct MasterFixture {
    MasterFixture() : shipped(Common::MasterSheets::Read(KRO_FUZZ_MASTER_DIR)) {
        Common::MasterDataLoader::SetBattleAdapter(&adapter);
        for (const char* name : {"Field", "Arena"}) {
            environmentObjects.push_back(platform::SceneObject::CreateDetached(name));
            environments.push_back(environmentObjects.back().get());
        }
        for (int i = 0; i < kEnemyKinds; ++i) {
            enemyObjects.push_back(platform::SceneObject::CreateDetached("Enemy" + std::to_string(i)));
            enemyObjects.back()->AddComponent<EnemyStatusStandIn>();
        }
    }

    Common::MasterSheets shipped;
    BattleAdapterStandIn adapter;
    std::vector<std::unique_ptr<platform::SceneObject>> environmentObjects;
    std::vector<platform::SceneObject*> environments;
    std::vector<std::unique_ptr<platform::SceneObject>> enemyObjects;
};

void ImportAll(const Common::MasterSheets& sheets, MasterFixture& fixture) {
    using namespace Common;
    // The importer takes whatever attack patterns the content registers; the fuzzer links no content, so it
    // names the shipped ones itself (the parser treats any name alike).
    static const std::vector<std::string> kGunAttackPatterns{"HandGun", "ShotGun", "Grenede", "RocketLauncher"};
    const auto catalogue = BaseRecordLoader::ImportItemCatalog(sheets.itemCatalog.lines, sheets.itemCatalog.source,
                                                               kGunAttackPatterns);
    std::vector<std::shared_ptr<AItemStatus>> baseItems;
    for (const auto& entry : catalogue) baseItems.push_back(entry.item);
    const MasterData data = MasterDataBuilder::Build(sheets, {baseItems, fixture.environments, {}, "Stage1"});
    Require(!data.stage.floorDatas.empty() && !data.stage.playerLevelSetting.nextLevelRequire.empty());

    ResourcesData resources;
    EnemyDefinition enemies;
    for (const auto& enemy : fixture.enemyObjects) enemies._definedEnemyList.push_back(enemy.get());
    data.InstallInto(resources, enemies);
    const auto imported =
        MasterDataLoader::ImportFromCSV_EnemyStatus(sheets.enemies.lines, enemies, sheets.enemies.source);
    Require(imported.enemies.size() == fixture.enemyObjects.size());
    (void)resources.weaponLotteryData();
}

}  // namespace

void FuzzPngPicture(Input input, std::string_view /*sheet*/) {
    SilenceLog();
    platform::Texture texture(kPictureSize, kPictureSize);
    if (!texture.DecodePng(input)) {
        Require(texture.Width() == kPictureSize);
        return;
    }
    Require(texture.Width() > 0 && texture.Height() > 0);
    Require(static_cast<std::uint32_t>(texture.Width()) <= platform::Texture::kMaxPngSide);
    Require(static_cast<std::uint32_t>(texture.Height()) <= platform::Texture::kMaxPngSide);
}

void FuzzMasterSheet(Input input, std::string_view sheet) {
    SilenceLog();
    static MasterFixture fixture;
    Common::MasterSheets sheets = fixture.shipped;
    Require(sheets.SetSheet(sheet, AsText(input)));
    try {
        ImportAll(sheets, fixture);
    } catch (const Common::MasterDataError&) {
    }
}

}  // namespace kro::fuzz
