#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "data/save/SaveDocument.h"
#include "data/save/Singleton.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/PreferencesStore.h"
#include "support/TempDir.h"

namespace {

using kro::Common::SaveDocument;
using kro::Common::Singleton;

// Each document carries a picture whose size and letter follow from its gem
// count, so a document stitched from two writes would not check out.
std::string PictureFor(int gem) {
    return std::string(static_cast<std::size_t>(100'000 + (gem % 7) * 30'000),
                       static_cast<char>('A' + gem % 26));
}

[[noreturn]] void SaveForever(const std::filesystem::path& dataDir, int firstGem) {
    platform::SetDataDirectory(dataDir);
    Singleton& singleton = Singleton::Create();
    for (int gem = firstGem;; ++gem) {
        singleton.saveData.gem = gem;
        singleton.saveData.mainGame.backPackPNGBinary = PictureFor(gem);
        singleton.Save();
    }
}

TEST(SaveCrash, ProcessKilledWhileSavingLeavesAReadableDocument) {
    const kro::testing::TempDir dir;
    platform::PreferencesStore::CloseShared();  // no connection may cross the fork
    int documentsSeen = 0;
    for (int round = 0; round < 60; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(dir.Path(), round * 100'000);
        // Kill at varying moments, mostly in the middle of a write of a large document.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + (round * 7) % 50));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        platform::PreferencesStore store(dir.Path() / platform::PreferencesStore::FileName);
        const auto text = store.GetString("GameSave");
        if (!text) continue;
        ++documentsSeen;
        const auto save = SaveDocument::Read(*text);  // throws on a torn document
        EXPECT_EQ(save.mainGame.backPackPNGBinary, PictureFor(save.gem)) << "round " << round;
    }
    EXPECT_GT(documentsSeen, 0);
}

}  // namespace
