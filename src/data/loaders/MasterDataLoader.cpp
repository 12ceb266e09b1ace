/*
 * Turns sheet lines into new item, enemy set, stage and enemy records. The importers wrap every
 * line in a RecordCells, check the cell count once, then read typed cells from it; a bad cell
 * throws out of the loop and the half-built local result is dropped. Item and enemy imports start
 * from existing entries and overwrite copies, while enemy sets are built from the cells alone. The
 * one piece of shared state is the adapter pointer set by SetBattleAdapter: the enemy import needs
 * it on entry, the item import only once it meets a gun with an attack pattern.
 */
#include "data/loaders/MasterDataLoader.h"

#include <algorithm>
#include <stdexcept>

#include "data/loaders/RecordCells.h"
#include "data/master/ResourcesData.h"
#include "data/save/Singleton.h"
#include "platform/core/SceneObject.h"

namespace kro::Common {

namespace {

// Holds the registered adapter in a function-local static, so it exists from the first call on,
// whatever the order of static initialisation. It returns a reference to the pointer so that
// SetBattleAdapter can assign through it.
const IBattleRecordAdapter*& Adapter() {
    static const IBattleRecordAdapter* adapter = nullptr;
    return adapter;
}

// Throws std::logic_error rather than MasterDataError, because a missing adapter is a mistake in
// the start-up order and not in a sheet; a handler for MasterDataError does not catch it.
const IBattleRecordAdapter& RequireAdapter() {
    if (Adapter() == nullptr) {
        throw std::logic_error(
            "master data import needs the battle record adapter; register it before importing");
    }
    return *Adapter();
}

// A gun without an attack pattern has no bullet count to set, so the data-only tables import without the
// adapter.
int* ShotGunBulletCount(GunStatus& gun) {
    // Without an adapter, a gun that does have an attack pattern goes on to RequireAdapter and
    // throws, instead of silently keeping its old bullet count. A nullptr result tells
    // ApplyGunCells to leave cell 7 unread.
    if (Adapter() == nullptr && !gun.gunAttackFunc) return nullptr;
    return RequireAdapter().ShotGunBulletCount(gun);
}

// Overwrites the tuned values of a cloned gun. The Number readers take an empty cell as 0, so an
// empty cell sets the value to 0 and does not keep the one from the catalogue entry.
void ApplyGunCells(GunStatus& gun, const RecordCells& cells) {
    gun.attackStatus.power = static_cast<int>(cells.Number(11, "power"));  // truncated toward zero
    gun.attackStatus.criticalRate = cells.Number(12, "criticalRate");
    gun.attackStatus.criticalPower = cells.Number(13, "criticalPower");
    gun.revolverSize = cells.NumberInt(6, "revolverSize");
    gun.reloadInterval = cells.Number(9, "reloadInterval");
    gun.attackRange = cells.Number(10, "attackRange");
    gun.attackInterval = cells.Number(8, "attackInterval");
    if (int* bulletCount = ShotGunBulletCount(gun)) {
        const int count = cells.NumberInt(7, "fireBulletNum");
        // A burst of no bullets never empties the magazine, so the gun would never reload.
        if (count < 1) {
            cells.Fail(7, "fireBulletNum",
                       "\"" + cells.Text(7) + "\" gives no bullets; a shotgun fires at least 1 per burst");
        }
        *bulletCount = count;
    }
}

// Every bonus helps when it is positive; a reload bonus is the time taken off each reload. An attachment
// with a penalty and no gain can only have its sign the wrong way round (a "faster reload" of -0.2 s made
// every reload slower), while a penalty beside a gain is a trade-off the designer may mean.
void RefusePenaltyOnlyAttachment(const RecordCells& cells) {
    // Ties a cell to the name and the meaning quoted in the error, so the message can tell the
    // designer what a positive number would do.
    struct Bonus {
        std::size_t cell;
        const char* field;
        const char* meaning;
    };
    static constexpr Bonus kBonuses[] = {
        {16, "reload", "seconds taken off each reload"},
        {17, "moveSpeed", "added walking speed"},
        {18, "revolverSize", "added rounds per magazine"},
        {19, "damage", "added damage per hit"},
        {20, "range", "added range"},
    };
    // Remembers the first negative cell while the loop goes on looking for a gain. With reload
    // -0.2 and the rest 0 the loop ends and cell 16 is reported; with reload -0.2 and damage 3 it
    // returns at the damage cell and the record passes. All zeros leave this null, which passes
    // too.
    const Bonus* penalty = nullptr;
    for (const Bonus& bonus : kBonuses) {
        const float value = cells.Number(bonus.cell, bonus.field);
        if (value > 0) return;
        if (value < 0 && penalty == nullptr) penalty = &bonus;
    }
    if (penalty != nullptr) {
        cells.Fail(penalty->cell, penalty->field,
                   "\"" + cells.Text(penalty->cell) + "\" works against the bonus (" + penalty->meaning +
                       ") and the attachment gives nothing in return; write it as a positive number");
    }
}

// Fills the clone before the sign check. That order is harmless, as a refused record throws and
// the clone is never returned.
void ApplyAttachmentCells(AttachmentStatus& attachment, const RecordCells& cells) {
    attachment.dataToPlayer.moveSpeed = cells.Number(17, "moveSpeed");
    attachment.dataToGun.damage = cells.NumberInt(19, "damage");
    attachment.dataToGun.range = cells.Number(20, "range");
    attachment.dataToGun.reload = cells.Number(16, "reload");
    attachment.dataToGun.revolverSize = cells.NumberInt(18, "revolverSize");
    RefusePenaltyOnlyAttachment(cells);
}

}  // namespace

std::vector<std::shared_ptr<AItemStatus>> MasterDataLoader::ImportFromCSV_ItemStatuses(
    Lines lines, std::span<const std::shared_ptr<AItemStatus>> current, const SheetSource& source) {
    std::vector<std::shared_ptr<AItemStatus>> result;
    result.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const RecordCells cells(lines[i], source, i);
        // 21 cells means indices 0 to 20, and cell 20 (range) is the highest one the helpers read.
        // The check covers every item, including those that use only name, price and tier.
        cells.Require(21);
        const std::string& displayName = cells.Text(1);
        const int tier = cells.Int(4, "tier");
        // Name and tier must both match, so tiers of one item are separate entries. If two entries
        // share both, the first in the list is taken.
        const auto found = std::find_if(current.begin(), current.end(), [&](const auto& item) {
            return item->displayName == displayName && item->tier == tier;
        });
        if (found == current.end()) {
            cells.Fail(1, "displayName",
                       "no item \"" + displayName + "\" of tier " + std::to_string(tier) + " exists");
        }
        // The clone keeps whatever the sheet has no cell for, such as the attack pattern, and
        // keeps the entries of current untouched if a later record fails.
        std::shared_ptr<AItemStatus> copy = (*found)->Clone();
        copy->price = cells.Int(3, "price", MasterRanges::kPrice);
        // The dynamic type of the clone decides which cells count. An item that is neither a gun
        // nor an attachment takes only its price from the sheet.
        if (auto* gun = dynamic_cast<GunStatus*>(copy.get())) ApplyGunCells(*gun, cells);
        if (auto* attachment = dynamic_cast<AttachmentStatus*>(copy.get())) {
            ApplyAttachmentCells(*attachment, cells);
        }
        result.push_back(std::move(copy));
    }
    return result;
}

// Needs a current singleton with loaded resources; otherwise it throws std::logic_error before any
// line is read. Messages use the default sheet name and count rows from 1.
std::vector<std::shared_ptr<AItemStatus>> MasterDataLoader::ImportFromCSV_ItemStatuses(Lines lines) {
    const Singleton* process = Singleton::Current();
    if (process == nullptr || process->resourceData == nullptr) {
        throw std::logic_error("item statuses imported before the resources were loaded");
    }
    return ImportFromCSV_ItemStatuses(lines, process->resourceData->itemStatuses());
}

// Makes one entry per record in sheet order, without merging records that share a set name. The
// enemy ID is only checked to be an integer here, not to name an existing enemy.
std::vector<EnemySetTable> MasterDataLoader::ImportFromCSV_EnemtSetTables(
    Lines lines, const EnemyDefinition* /*enemyDefinition*/, const SheetSource& source) {
    std::vector<EnemySetTable> result;
    result.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const RecordCells cells(lines[i], source, i);
        cells.Require(5);
        EnemySetTable table;
        table.setName = cells.Text(1);
        table.enemyID = cells.Int(2, "enemyID");
        table.spawnCount = cells.Int(3, "spawnCount", MasterRanges::kSpawnCount);
        table.spawnTime = cells.Float(4, "spawnTime", MasterRanges::kSecondsInFloor);
        result.push_back(std::move(table));
    }
    return result;
}

// Works in two passes: first all records are parsed and checked, then the stage is built from
// them. Without a given stage the number of floors is known only after the last record, so the
// spawns cannot be filed while reading.
StageData MasterDataLoader::ImportFromCSV_SpawnSetting(Lines lines,
                                                       const EnemyDefinition* /*enemyDefinition*/,
                                                       const StageData* stageData,
                                                       const SheetSource& source) {
    struct Record {
        int floor;
        int variation;
        SpawnFixEnemyInfo info;
    };
    std::vector<Record> records;
    records.reserve(lines.size());
    int highestFloor = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const RecordCells cells(lines[i], source, i);
        cells.Require(7);
        const int floor = cells.Int(0, "floor");
        if (floor < 1) cells.Fail(0, "floor", "floor numbers start at 1");
        // Applies only when a stage is given, since its floor count is then fixed. The limit also
        // keeps the index floor - 1 in the second pass inside floorDatas.
        if (stageData != nullptr && floor > static_cast<int>(stageData->floorDatas.size())) {
            cells.Fail(0, "floor",
                       "the stage has " + std::to_string(stageData->floorDatas.size()) + " floors");
        }
        const int tier = cells.Int(4, "tier");
        if (tier < 1) cells.Fail(4, "tier", "tier numbers start at 1");
        // The sheet counts tiers from 1 and the record stores an index from 0, so tier 2 is stored
        // as 1. The last flag is true only for the exact text TRUE; "true" or an empty cell gives
        // false.
        records.push_back({floor, cells.Int(1, "variation"),
                           SpawnFixEnemyInfo(cells.Float(2, "startTime", MasterRanges::kSecondsInFloor),
                                             cells.Int(5, "count", MasterRanges::kSpawnCount), tier - 1,
                                             cells.Int(3, "enemySetTableID"), cells.Text(6) == "TRUE")});
        highestFloor = std::max(highestFloor, floor);
    }

    StageData stage = stageData != nullptr ? *stageData : StageData();
    // Floors that no record mentions still get a place: records for floors 1 and 3 give three
    // floors, the second without fixed spawns.
    if (stageData == nullptr) stage.floorDatas.resize(static_cast<std::size_t>(highestFloor));
    // The battle scene starts on floor 1 and has nothing to stand on without it.
    if (stage.floorDatas.empty()) {
        throw MasterDataError(source.sheet, source.firstRow, -1,
                              source.sheet + ": no floor: a stage needs at least one");
    }
    // Clears every floor, also those without records, so the sheet replaces the copied schedule
    // instead of adding to it.
    for (FloorData& floor : stage.floorDatas) floor.fixSpawnVeriations.clear();
    for (const Record& record : records) {
        auto& blocks = stage.floorDatas[static_cast<std::size_t>(record.floor - 1)].fixSpawnVeriations;
        // Groups the spawns of a floor by variation id, in order of first appearance. Records with
        // variations 2, 1, 2 give block 2 with two spawns, then block 1 with one. The iterator
        // returned by insert is used because the insertion may move the blocks.
        auto block = std::find_if(blocks.begin(), blocks.end(),
                                  [&](const SpawnVariationBlock& b) { return b.id == record.variation; });
        if (block == blocks.end()) block = blocks.insert(blocks.end(), SpawnVariationBlock(record.variation));
        block->variation.push_back(record.info);
    }
    return stage;
}

// Copies a template for each record and lets the adapter write the status values into the copy.
// The adapter is required even when there are no lines.
ImportedEnemies MasterDataLoader::ImportFromCSV_EnemyStatus(Lines lines,
                                                            const EnemyDefinition& enemyDefinition,
                                                            const SheetSource& source) {
    const std::span<platform::SceneObject* const> templates = enemyDefinition.definedEnemyList();
    const IBattleRecordAdapter& adapter = RequireAdapter();
    ImportedEnemies imported;
    imported.root = platform::SceneObject::CreateDetached("EnemyListRoot");
    imported.root->SetActive(false);
    // The first copy made of each template, by enemy id. Matching copies to
    // templates by id (not by a name test) keeps a template whose name is part
    // of another's from being replaced by the other's copy.
    std::vector<platform::SceneObject*> firstCopy(templates.size(), nullptr);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const RecordCells cells(lines[i], source, i);
        cells.Require(9);
        const int id = cells.Int(0, "enemy id");
        // The id is an index into the template list. The negative test comes before the cast,
        // which would turn -1 into a huge index, and a null entry in the list counts as no
        // template.
        if (id < 0 || static_cast<std::size_t>(id) >= templates.size() ||
            templates[static_cast<std::size_t>(id)] == nullptr) {
            cells.Fail(0, "enemy id",
                       "no enemy template " + std::to_string(id) + " (the list holds " +
                           std::to_string(templates.size()) + ")");
        }
        const int hitPoints = cells.Int(5, "hit points", MasterRanges::kHitPoints);
        const float moveSpeed = cells.Float(6, "move speed", MasterRanges::kMoveSpeed);
        const int attackPower = cells.Int(8, "attack power", MasterRanges::kAttackPower);
        // The copy is parented to the imported root, so if a later record fails, unwinding
        // destroys the root together with the copies made so far.
        platform::SceneObject& copy =
            platform::Instantiate(*templates[static_cast<std::size_t>(id)], imported.root.get());
        if (!adapter.ApplyEnemyStatus(copy, hitPoints, moveSpeed, attackPower)) {
            cells.Fail(0, "enemy id", "enemy template \"" + copy.name + "\" has no hit-point component");
        }
        // When several records name the same id, the first copy stays in the list; later ones are
        // still made and checked, and remain under the root.
        if (firstCopy[static_cast<std::size_t>(id)] == nullptr) {
            firstCopy[static_cast<std::size_t>(id)] = &copy;
        }
    }
    // Keeps one entry per template, at the same index, so enemy ids stay valid as positions. A
    // template without a record appears as itself, not as a copy, so the list may point to objects
    // the root does not own.
    imported.enemies.reserve(templates.size());
    for (std::size_t i = 0; i < templates.size(); ++i) {
        imported.enemies.push_back(firstCopy[i] != nullptr ? firstCopy[i] : templates[i]);
    }
    return imported;
}

// Stores the bare pointer, so the adapter must outlive its registration.
void MasterDataLoader::SetBattleAdapter(const IBattleRecordAdapter* adapter) noexcept {
    Adapter() = adapter;
}

const IBattleRecordAdapter* MasterDataLoader::BattleAdapter() noexcept {
    return Adapter();
}

}  // namespace kro::Common
