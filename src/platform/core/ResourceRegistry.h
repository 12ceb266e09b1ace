// ResourceRegistry - resource records loaded by name ("ResourcesData",
// "DebugSetting", templates).
//
// Content registers the records at process start; game code loads them by
// name and type. A record of another type than asked for loads as nullptr,
// like a missing one. Records live for the process (shared ownership).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace platform {

class ResourceRegistry {
public:
    template <class T>
    static void Register(const std::string& name, std::shared_ptr<T> record) {
        Put(name, std::type_index(typeid(T)), std::shared_ptr<void>(std::move(record)));
    }
    template <class T>
    [[nodiscard]] static T* Load(std::string_view name) {
        return static_cast<T*>(Get(name, std::type_index(typeid(T))));
    }
    static void Remove(std::string_view name);
    static void Clear();

private:
    static void Put(const std::string& name, std::type_index type, std::shared_ptr<void> record);
    static void* Get(std::string_view name, std::type_index type);
};

}  // namespace platform
