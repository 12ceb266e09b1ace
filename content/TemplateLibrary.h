// TemplateLibrary - the game's template trees (weapons, enemies, bullets,
// effects, pickups, UI rows) for the whole process.
//
// Content builders create each template once, detached from every scene, and
// store it here by a unique name; master records and scene builders point at
// the stored trees (non-owning SceneObject pointers stay valid for the
// process). Scenes copy templates with platform::Instantiate or their pools.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/SceneObject.h"

namespace kro::content {

class TemplateLibrary {
public:
    [[nodiscard]] static TemplateLibrary& Instance();

    // Stores a template under name and returns it; a second template with the same name replaces nothing and
    // throws.
    platform::SceneObject& Add(std::string name, std::unique_ptr<platform::SceneObject> root);
    // A new empty template named name, stored at once; build its tree afterwards.
    platform::SceneObject& Create(const std::string& name);
    [[nodiscard]] platform::SceneObject* Find(std::string_view name) const;
    // Like Find, but a missing template is a content error that names it.
    [[nodiscard]] platform::SceneObject& Get(std::string_view name) const;
    [[nodiscard]] bool Has(std::string_view name) const { return Find(name) != nullptr; }

private:
    std::map<std::string, std::unique_ptr<platform::SceneObject>, std::less<>> templates;
};

}  // namespace kro::content
