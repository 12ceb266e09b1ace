// A temporary folder for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>

namespace kro::testing {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    [[nodiscard]] const std::filesystem::path& Path() const noexcept { return path; }

private:
    std::filesystem::path path;
};

}  // namespace kro::testing
