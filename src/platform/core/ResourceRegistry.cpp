/*
 * Keeps one table from name to a type-erased record plus its type, which Get compares before
 * handing out the raw pointer.
 */
#include "platform/core/ResourceRegistry.h"

#include <map>

namespace platform {
namespace {
struct Entry {
    std::type_index type;
    std::shared_ptr<void> record;
};
std::map<std::string, Entry, std::less<>>& Table() {
    static std::map<std::string, Entry, std::less<>> table;
    return table;
}
}  // namespace

void ResourceRegistry::Put(const std::string& name, std::type_index type, std::shared_ptr<void> record) {
    // An existing name is overwritten even by another type, and the table's share in the old
    // record is released.
    Table().insert_or_assign(name, Entry{type, std::move(record)});
}

void* ResourceRegistry::Get(std::string_view name, std::type_index type) {
    const auto found = Table().find(name);
    // Types must match exactly: asking for a base class of the registered type yields nullptr.
    if (found == Table().end() || found->second.type != type) return nullptr;
    return found->second.record.get();
}

void ResourceRegistry::Remove(std::string_view name) {
    if (auto found = Table().find(name); found != Table().end()) Table().erase(found);
}

void ResourceRegistry::Clear() {
    Table().clear();
}

}  // namespace platform
