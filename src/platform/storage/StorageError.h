// StorageError - a failure of the local storage: the data directory cannot be
// made, the preferences store cannot be opened, read or written. The message
// names the file and what went wrong.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class StorageError : public std::runtime_error {
public:
    explicit StorageError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform
