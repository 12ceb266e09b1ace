// Resources() - the battle's tuning record of the process, as the singleton
// holds it (ResourcesData::battle). Valid once the process start-up has run;
// asking before that, or with content that has no battle record, is a
// programming error (std::logic_error naming what is missing).
#pragma once

namespace kro::Common {
class ResourcesData;
class SaveData;
}  // namespace kro::Common

namespace kro::Battle {

class BattleResources;

[[nodiscard]] const BattleResources& Resources();
[[nodiscard]] const kro::Common::ResourcesData& ResourcesDataOf();
[[nodiscard]] kro::Common::SaveData& SaveDataOf();
// Writes the whole save document (Singleton::Save).
void WriteSave();

}  // namespace kro::Battle
