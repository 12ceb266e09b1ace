#include "content/AssetsDirectory.h"

#include <cstdlib>

namespace kro::content {

std::filesystem::path AssetsDirectory() {
    if (const char* overridden = std::getenv("KRO_ASSETS"); overridden != nullptr && *overridden != '\0') {
        return overridden;
    }
    return KRO_ASSETS_DIR;
}

}  // namespace kro::content
