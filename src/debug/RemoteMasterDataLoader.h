// RemoteMasterDataLoader - downloads the master sheets named by the
// "DebugSetting" record and installs each table that loads completely into
// the downloaded tables the resource views prefer.
//
// StartDownloads fetches every named sheet at once on threads of its own, so
// the frame goes on; each Load... call then takes its sheet(s) - waiting
// only if a download is still on the way - and parses them with SheetTables.
// A loader destroyed mid-download waits for its downloads (each ends within
// the timeout).
// A sheet with no name, a failed download (error answer, time-out, over-size
// or non-text answer) or rows that do not parse leave that table as it was -
// the built-in data - with one log line naming the sheet and the reason;
// nothing is ever half replaced, and a failed download never lets the
// previous sheet's rows be parsed in its place. The stage is built from
// three sheets (spawns, floor settings, levels) and replaced only when all
// three load. rawCSVDatas keeps the rows of the last successful download.
// The copies of the enemy templates are owned here, for the process.
#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>

#include "data/master/DownloadedMasterData.h"
#include "debug/DebugSetting.h"
#include "debug/SheetDownloader.h"
#include "debug/SheetTables.h"
#include "platform/core/SceneObject.h"

namespace kro::GameDebug {

class RemoteMasterDataLoader {
public:
    RemoteMasterDataLoader(const DebugSetting& setting, kro::Common::DownloadedMasterData& target)
        : setting(&setting), target(&target) {}

    // Downloads one sheet into rawCSVDatas; false, with rawCSVDatas unchanged, when it failed (error says
    // why).
    bool LoadCSVDatasFromRequest(const std::string& sheetName, std::string& error);

    // Starts every named sheet's download on threads of its own, so the frame goes on while they run;
    // the Load... calls then take the finished downloads instead of fetching again.
    void StartDownloads();
    // Downloads started and finished so far; the Load... calls block only once all are done.
    [[nodiscard]] int DownloadsStarted() const noexcept { return static_cast<int>(downloads.size()); }
    [[nodiscard]] int DownloadsFinished() const;
    [[nodiscard]] const Rows& RawCSVDatas() const noexcept { return rawCSVDatas; }

    void LoadStageData();
    void LoadItemStatuses();
    void LoadEnemyStatuses();
    void LoadEnemyTiers();
    void LoadWeaponLottery();
    void LoadRerollPrice();
    void LoadPermanentUpgrade();

private:
    // Downloads the sheet and hands its rows to install; logs and keeps the table when either fails.
    template <class Install>
    void LoadTable(const std::string& sheetName, const char* table, Install&& install);
    // The rows of one sheet, or false after logging why the table keeps its data.
    bool Fetch(const std::string& sheetName, const char* table, Rows& rows);

    const DebugSetting* setting;
    kro::Common::DownloadedMasterData* target;
    Rows rawCSVDatas;
    std::map<std::string, std::shared_future<SheetDownload>> downloads;  // by sheet name
    std::unique_ptr<platform::SceneObject> enemyListRoot;
};

}  // namespace kro::GameDebug
