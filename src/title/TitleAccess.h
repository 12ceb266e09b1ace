// TitleAccess - what the title's managers reach outside their bundles: the
// process singleton's save and resource record. Valid once the process
// start-up has run (TitleMain waits for it before any manager is set up);
// asking before that is a programming error (std::logic_error). Main thread only.
#pragma once

namespace kro::Common {
class ResourcesData;
class SaveData;
}  // namespace kro::Common

namespace kro::Title {

[[nodiscard]] Common::SaveData& Save();
// nullptr when the start-up ran without a resource record (tests that need none).
[[nodiscard]] const Common::ResourcesData* ResourcesOrNull();
// Writes the whole save document.
void WriteSave();

}  // namespace kro::Title
