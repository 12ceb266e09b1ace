/*
 * Lets a user look at, copy out, replace, verify or reset the stored save document from the
 * command line. Show, Export and Check go through WithStoreToRead, while Import and Reset write
 * through WithStore. Both helpers take the real work as a callable, pass its return value on as
 * the exit code, and turn a storage failure into a message and exit code 1. SaveDocument::Read
 * does the validating, and SaveDocument::Write makes the text that is stored.
 */
#include "data/tools/SaveTool.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "data/save/SaveDocument.h"
#include "data/save/SaveSanitiser.h"
#include "data/save/Singleton.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/storage/StorageError.h"

namespace kro::Common {

namespace {

using platform::PreferencesStore;

const std::string kSaveKey(Singleton::SaveDataPath);
const std::string kCorruptKey(Singleton::CorruptSaveDataPath);

// Runs a command against the shared store; a storage failure becomes exit code 1.
template <class Command>
int WithStore(std::ostream& err, Command command) {
    // Shared() is called inside the try, so a failure to open the store is reported in the same
    // way as a failure in the command.
    try {
        return command(PreferencesStore::Shared());
    } catch (const platform::StorageError& error) {
        err << "save: " << error.what() << '\n';
        return 1;
    }
}

// The commands that only look open the store read-only: they work on a store the user may not write,
// and never create one; a folder without a store is handed to whenMissing.
template <class WhenMissing, class Command>
int WithStoreToRead(std::ostream& err, WhenMissing whenMissing, Command command) {
    try {
        const std::filesystem::path file = platform::DataDirectory() / PreferencesStore::FileName;
        // Tested before the constructor runs, so an absent file is answered by whenMissing, which
        // picks the exit code: 0 for Show and Check, 1 for Export.
        if (!std::filesystem::exists(file)) return whenMissing(file);
        PreferencesStore store(file, PreferencesStore::Access::ReadOnly);
        return command(store);
    } catch (const platform::StorageError& error) {
        err << "save: " << error.what() << '\n';
        return 1;
    }
}

void MentionCorruptCopy(PreferencesStore& store, std::ostream& out) {
    if (store.HasKey(kCorruptKey)) {
        out << "A document that could not be read earlier is kept under \"" << kCorruptKey << "\".\n";
    }
}

void ReportMissing(const std::filesystem::path& file, std::ostream& out) {
    out << "No save document in " << file.string() << "; the game starts with a new record.\n";
}

// For the commands that only report: no store is no document.
auto MissingIsNoDocument(std::ostream& out) {
    // The lambda keeps a reference to the stream, so it must not outlive `out`; Show and Check use
    // it up within their own call.
    return [&out](const std::filesystem::path& file) {
        ReportMissing(file, out);
        return 0;
    };
}

}  // namespace

// Read serves purely as validation here and its result is dropped. The text is then parsed again
// as ordered_json, which keeps the fields in their stored order.
int SaveTool::Show(std::ostream& out, std::ostream& err) {
    return WithStoreToRead(err, MissingIsNoDocument(out), [&](PreferencesStore& store) {
        const std::optional<std::string> text = store.GetString(kSaveKey);
        // A store can exist without this key; that counts as no document, just like an absent
        // store file.
        if (!text) {
            ReportMissing(store.File(), out);
            MentionCorruptCopy(store, out);
            return 0;
        }
        try {
            (void)SaveDocument::Read(*text);
            out << nlohmann::ordered_json::parse(*text).dump(2) << '\n';
        } catch (const SaveDocumentError& error) {
            // The raw text still goes to `out`, so a document that fails validation can be
            // inspected.
            out << *text << '\n';
            err << "save: the stored document is not valid: " << error.what() << '\n';
            return 1;
        }
        MentionCorruptCopy(store, out);
        return 0;
    });
}

// The "no document" message goes to `err`, so redirected output never contains it. The text is not
// validated, so an invalid document can be exported too.
int SaveTool::Export(std::ostream& out, std::ostream& err) {
    const auto noDocument = [&err](const std::filesystem::path& file) {
        err << "save: no save document in " << file.string() << '\n';
        return 1;
    };
    return WithStoreToRead(err, noDocument, [&](PreferencesStore& store) {
        const std::optional<std::string> text = store.GetString(kSaveKey);
        if (!text) return noDocument(store.File());
        out << *text << '\n';
        return 0;
    });
}

int SaveTool::Import(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        err << "save: cannot read " << file.string() << '\n';
        return 1;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    SaveData imported;
    try {
        // Reading and mending finish before WithStore is entered, so a rejected file never reaches
        // the store. The mending works on `imported` itself, so the mended values are the ones
        // stored.
        imported = SaveDocument::Read(text.str());
        for (const std::string& note : SanitiseSaveData(imported, nullptr))
            out << "Mended: " << note << ".\n";
    } catch (const SaveDocumentError& error) {
        err << "save: " << file.string() << " is not a valid save document: " << error.what()
            << "; nothing was changed\n";
        return 1;
    }
    return WithStore(err, [&](PreferencesStore& store) {
        // Stored as the game writes it, so what the store holds is exactly what the game reads.
        store.SetString(kSaveKey, SaveDocument::Write(imported));
        out << "Imported " << file.string() << " into " << store.File().string() << ".\n";
        return 0;
    });
}

int SaveTool::Check(std::ostream& out, std::ostream& err) {
    return WithStoreToRead(err, MissingIsNoDocument(out), [&](PreferencesStore& store) {
        const std::optional<std::string> text = store.GetString(kSaveKey);
        if (!text) {
            ReportMissing(store.File(), out);
            MentionCorruptCopy(store, out);
            return 0;
        }
        try {
            // Mending changes this local copy; the store is open read-only and keeps its text.
            SaveData save = SaveDocument::Read(*text);
            // The tool has no master data: only the ranges that hold without it are checked here.
            for (const std::string& note : SanitiseSaveData(save, nullptr)) {
                out << "Mended when the game reads it: " << note << ".\n";
            }
            // currentFloor counts from 0, so a stored 4 prints as floor 5. It is widened before
            // the addition so that the largest int does not overflow.
            out << "The save document is valid: " << save.gem << " gems, run on floor "
                << static_cast<std::int64_t>(save.mainGame.currentFloor) + 1 << ", "
                << save.mainGame.stockWeaponDatas.size() << " items in the backpack.\n";
        } catch (const SaveDocumentError& error) {
            err << "save: the stored document is not valid: " << error.what() << '\n';
            return 1;
        }
        MentionCorruptCopy(store, out);
        return 0;
    });
}

// The old document is overwritten without being read, so this also works when it is invalid. The
// text under kCorruptKey is left alone.
int SaveTool::Reset(std::ostream& out, std::ostream& err) {
    return WithStore(err, [&](PreferencesStore& store) {
        store.SetString(kSaveKey, SaveDocument::Write(SaveData()));
        out << "Wrote a new save record to " << store.File().string() << ".\n";
        return 0;
    });
}

}  // namespace kro::Common
