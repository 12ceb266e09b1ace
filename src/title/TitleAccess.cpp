/*
 * Thin forwards to the process singleton, so callers get its live save by reference, not a copy.
 */
#include "title/TitleAccess.h"

#include "data/save/Singleton.h"

namespace kro::Title {

Common::SaveData& Save() {
    return Common::Singleton::Get().saveData;
}

const Common::ResourcesData* ResourcesOrNull() {
    return Common::Singleton::Get().resourceData;
}

void WriteSave() {
    Common::Singleton::Get().Save();
}

}  // namespace kro::Title
