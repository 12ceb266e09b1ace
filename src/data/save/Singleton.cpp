/*
 * Holds the one process instance and moves its save between memory and the preferences store.
 * LoadSave replaces saveData whole, so Initialized has to run after it, and resourceData has to be
 * set before it for the master data checks to apply. Save is const but updates the mutable failure
 * fields, which FlushUnsaved reads to decide whether another write is needed.
 */
#include "data/save/Singleton.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "data/save/DateTime.h"
#include "data/save/SaveDocument.h"
#include "data/save/SaveSanitiser.h"
#include "platform/core/Log.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/storage/StorageError.h"

namespace kro::Common {

namespace {

std::unique_ptr<Singleton>& Owner() {
    // Built on first use, so it does not depend on the initialisation order of statics in other
    // files.
    static std::unique_ptr<Singleton> owner;
    return owner;
}

}  // namespace

Singleton& Singleton::Create() {
    if (!Owner()) {
        Owner() = std::make_unique<Singleton>();
        instance = Owner().get();
    }
    return *Owner();
}

Singleton& Singleton::Get() {
    if (instance == nullptr) throw std::logic_error("the process start-up (Singleton::Init) has not run yet");
    return *instance;
}

void Singleton::ResetForTesting() {
    // Cleared before the object is destroyed, so Current never returns a dangling pointer.
    instance = nullptr;
    Owner().reset();
}

void Singleton::LoadSave() {
    const std::string key(SaveDataPath);
    std::optional<std::string> text;
    try {
        text = platform::PreferencesStore::Shared().GetString(key);
    } catch (const platform::StorageError& error) {
        platform::Log::Error(std::string("Save data could not be read, starting with a new record: ") +
                             error.what());
        saveData = SaveData();
        return;
    }
    if (!text) {
        saveData = SaveData();
        return;
    }
    try {
        // Read returns a complete record or throws, so the assignment never leaves a partly read
        // one.
        saveData = SaveDocument::Read(*text);
        for (const std::string& note : SanitiseSaveData(saveData, resourceData)) platform::Log::Error(note);
        return;
    } catch (const SaveDocumentError& error) {
        std::string kept = "kept as \"" + std::string(CorruptSaveDataPath) + "\"";
        // A failed copy changes only the wording of the log line; loading still goes on to the
        // default record.
        try {
            platform::PreferencesStore::Shared().SetString(CorruptSaveDataPath, *text);
        } catch (const platform::StorageError& storeError) {
            kept = std::string("could not be kept: ") + storeError.what();
        }
        platform::Log::Error("Save data under \"" + key + "\" is not a valid document (" + error.what() +
                             "); " + kept + "; starting with a new record");
    }
    saveData = SaveData();
}

void Singleton::Initialized() {
    // A start time from the save is kept, so its interval goes on instead of restarting.
    if (saveData.playStartTime == 0) saveData.playStartTime = DateTime::NowEncoded();
}

bool Singleton::Save() const {
    try {
        platform::PreferencesStore::Shared().SetString(SaveDataPath, SaveDocument::Write(saveData));
        // Reached only when the store did not throw; one success clears the mark left by earlier
        // failures.
        unsaved = false;
        return true;
    } catch (const platform::StorageError& error) {
        ++failedSaves;
        unsaved = true;
        platform::Log::Error(
            std::string("Save data could not be written (kept in memory, written again at the "
                        "next save point): ") +
            error.what());
        return false;
    }
}

bool Singleton::FlushUnsaved() const {
    // When nothing is pending this returns true without touching the store.
    return !unsaved || Save();
}

}  // namespace kro::Common
