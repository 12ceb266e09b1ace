/*
 * Owns the template trees in a map from name to root. The class has no way to remove or replace an
 * entry, so a reference from Add or Get holds as long as the library does.
 */
#include "content/TemplateLibrary.h"

#include <stdexcept>

namespace kro::content {

TemplateLibrary& TemplateLibrary::Instance() {
    static TemplateLibrary library;
    return library;
}

platform::SceneObject& TemplateLibrary::Add(std::string name, std::unique_ptr<platform::SceneObject> root) {
    if (templates.contains(name)) throw std::logic_error("template \"" + name + "\" is defined twice");
    // Taken before root is moved from; the move hands over the pointer and leaves the object where
    // it is.
    platform::SceneObject& ref = *root;
    templates.emplace(std::move(name), std::move(root));
    return ref;
}

platform::SceneObject& TemplateLibrary::Create(const std::string& name) {
    return Add(name, platform::SceneObject::CreateDetached(name));
}

platform::SceneObject* TemplateLibrary::Find(std::string_view name) const {
    // The map's less<> compares a string_view directly, without building a std::string.
    const auto found = templates.find(name);
    return found == templates.end() ? nullptr : found->second.get();
}

platform::SceneObject& TemplateLibrary::Get(std::string_view name) const {
    if (platform::SceneObject* found = Find(name)) return *found;
    throw std::out_of_range("no template named \"" + std::string(name) + "\"");
}

}  // namespace kro::content
