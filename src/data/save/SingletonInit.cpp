#include "data/master/ResourcesData.h"
#include "data/save/Singleton.h"
#include "framework/ECSDefinition.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/core/ResourceRegistry.h"

namespace kro::Common {

platform::Sequence Singleton::Init() {
    if (instance != nullptr) co_return;
    platform::FrameClock::SetTargetFrameRate(60);
    Singleton& singleton = Create();
    Tessel::ECSDefinition::Init();
    platform::Log::Info("Singleton is Initialized.");
    // Records are registered up front, so the load is complete at once and no frame is waited.
    singleton.resourceData = platform::ResourceRegistry::Load<ResourcesData>(ResourceDataPath);
    singleton.LoadSave();
    singleton.Initialized();
}

}  // namespace kro::Common
