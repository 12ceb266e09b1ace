// GameMainUpdater - the per-frame driver of a scene's master system.
//
// The scene's entry behaviour adds it to its own object disabled on
// creation and enables it once the scene is built and faded in, so the
// master system never sees a half-built scene. While enabled, every frame it
// calls masterSystem->OnUpdate with the frame time. Two drivers exist: the
// framework's, typed by IUpdateSystem (template and battle scenes), and the
// backpack's, typed by its own master system (GameMainUpdaterOf<that type>).
// The driver does not own the master system.
#pragma once

#include "framework/SystemPhases.h"
#include "platform/core/Behaviour.h"

namespace Tessel {

template <class TMasterSystem>
class GameMainUpdaterOf
    : public platform::ClonedComponent<GameMainUpdaterOf<TMasterSystem>, platform::Behaviour> {
public:
    TMasterSystem* masterSystem = nullptr;

protected:
    void OnFrame(float deltaTime) override {
        if (masterSystem != nullptr) masterSystem->OnUpdate(deltaTime);
    }
};

using GameMainUpdater = GameMainUpdaterOf<IUpdateSystem>;

}  // namespace Tessel
