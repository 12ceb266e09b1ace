/*
 * Maps scene names to the builders registered for them, in one table shared by the whole program.
 * Load does not consult that table: it hands the name to the running engine, or logs an error and
 * returns when there is none.
 */
#include "platform/core/SceneLoader.h"

#include <map>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {
namespace {
// Built on first call, so registering during static initialisation works; std::less<> permits
// string_view lookups without a temporary string.
std::map<std::string, SceneLoader::Builder, std::less<>>& Builders() {
    static std::map<std::string, SceneLoader::Builder, std::less<>> builders;
    return builders;
}
}  // namespace

void SceneLoader::Register(const std::string& sceneName, Builder builder) {
    Builders().insert_or_assign(sceneName, std::move(builder));
}

bool SceneLoader::Has(std::string_view sceneName) {
    return Find(sceneName) != nullptr;
}

// The pointer survives other registrations, since map nodes do not move, but not Clear().
const SceneLoader::Builder* SceneLoader::Find(std::string_view sceneName) {
    const auto found = Builders().find(sceneName);
    return found == Builders().end() ? nullptr : &found->second;
}

std::vector<std::string> SceneLoader::Names() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Builders()) names.push_back(name);
    return names;
}

void SceneLoader::Clear() {
    Builders().clear();
}

void SceneLoader::Load(std::string_view sceneName) {
    Engine* engine = Engine::Instance();
    if (engine == nullptr) {
        Log::Error("SceneLoader: no engine is running; cannot load \"" + std::string(sceneName) + "\"");
        return;
    }
    engine->RequestLoad(sceneName);
}

}  // namespace platform
