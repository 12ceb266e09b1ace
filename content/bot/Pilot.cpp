#include "content/bot/Pilot.h"

#include <map>

namespace kro::bot {
namespace {
std::map<std::string, PilotFactory, std::less<>>& Factories() {
    static std::map<std::string, PilotFactory, std::less<>> factories;
    return factories;
}
}  // namespace

void RegisterPilot(const std::string& sceneName, PilotFactory factory) {
    Factories().insert_or_assign(sceneName, std::move(factory));
}

std::unique_ptr<Pilot> CreatePilot(std::string_view sceneName) {
    const auto found = Factories().find(sceneName);
    return found == Factories().end() ? nullptr : found->second();
}

}  // namespace kro::bot
