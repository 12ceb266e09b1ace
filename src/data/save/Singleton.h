// Singleton - the process-wide owner of the resource record and the save
// data; lives from the process start-up to the end of the process.
//
// The start-up sequence creates it (Create publishes it before the
// resources and the save are in place), stores the "ResourcesData" record
// (owned by the resource registry), then calls LoadSave and Initialized.
// Scenes change `saveData` in place and call Save at their save points. The
// save is one JSON document (SaveDocument) under "GameSave" in the shared
// preferences store of the data directory. Storage failures never stop the
// game: they are logged as one error line. Main thread only; tests use
// ResetForTesting to start from no instance.
#pragma once

#include <string_view>

#include "data/save/SaveData.h"
#include "platform/core/Sequence.h"

namespace kro::Common {

class ResourcesData;

class Singleton {
public:
    static constexpr std::string_view ResourceDataPath = "ResourcesData";
    static constexpr std::string_view SaveDataPath = "GameSave";
    // Where LoadSave keeps a stored text it could not read, before anything overwrites it.
    static constexpr std::string_view CorruptSaveDataPath = "GameSave.corrupt";

    ResourcesData* resourceData = nullptr;
    SaveData saveData;

    // The process start-up that every scene waits for; only the first call in the process does the work.
    [[nodiscard]] static platform::Sequence Init();
    // Creates the process instance and publishes it (once; later calls return it).
    static Singleton& Create();
    // The one door to the process instance: Current() is nullptr until Create, for code that
    // may run before the start-up; Get() treats that as a programming error (std::logic_error).
    [[nodiscard]] static Singleton* Current() noexcept { return instance; }
    [[nodiscard]] static Singleton& Get();
    // Destroys the instance; the next Create starts afresh. Tests only.
    static void ResetForTesting();

    // Reads "GameSave" into a new SaveData, or makes a default one when there is none.
    // A stored text that is not a valid document is copied to "GameSave.corrupt",
    // reported in one error line, and replaced in memory by a default record.
    // Single values out of range are mended (SanitiseSaveData against resourceData), one error line each.
    void LoadSave();
    // Starts the play-time interval when the save has none.
    void Initialized();
    // Writes the whole document under "GameSave"; false (and an error line) when the store failed.
    // The record stays in memory, so the next save point (or FlushUnsaved at exit) writes it again.
    bool Save() const;
    // At exit: writes the record once more if the last save failed; false when it still cannot be written.
    bool FlushUnsaved() const;
    // Saves that could not be written in this process, and whether the last one failed.
    [[nodiscard]] int FailedSaveCount() const noexcept { return failedSaves; }
    [[nodiscard]] bool HasUnsavedRecord() const noexcept { return unsaved; }

private:
    mutable int failedSaves = 0;
    mutable bool unsaved = false;
    static inline Singleton* instance = nullptr;
};

}  // namespace kro::Common
