/*
 * Each accessor looks up the current singleton on every call and keeps no copy of the pointer.
 */
#include "battle/BattleResourcesAccess.h"

#include <stdexcept>

#include "battle/BattleResources.h"
#include "data/master/ResourcesData.h"
#include "data/save/Singleton.h"

namespace kro::Battle {

const kro::Common::ResourcesData& ResourcesDataOf() {
    const kro::Common::Singleton* singleton = kro::Common::Singleton::Current();
    // A missing singleton and missing resource data share one error, so the message names both.
    if (singleton == nullptr || singleton->resourceData == nullptr) {
        throw std::logic_error(
            "the battle needs the process start-up (Singleton::Init) and its \"ResourcesData\"");
    }
    return *singleton->resourceData;
}

// Goes through ResourcesDataOf, so its start-up error can also come from here.
const BattleResources& Resources() {
    const kro::Common::ResourcesData& data = ResourcesDataOf();
    if (!data.battle) {
        throw std::logic_error("\"ResourcesData\" has no battle record");
    }
    return *data.battle;
}

// Needs only the singleton, so it works even without resource data.
kro::Common::SaveData& SaveDataOf() {
    kro::Common::Singleton* singleton = kro::Common::Singleton::Current();
    if (singleton == nullptr) {
        throw std::logic_error("the battle needs the process start-up (Singleton::Init)");
    }
    return singleton->saveData;
}

void WriteSave() {
    kro::Common::Singleton::Get().Save();
}

}  // namespace kro::Battle
