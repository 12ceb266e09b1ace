/*
 * Creates a uniquely named folder under the system's temporary path and deletes the whole tree
 * when the object goes.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace kro::testing {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kro-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the pattern holds the real name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
    path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace kro::testing
