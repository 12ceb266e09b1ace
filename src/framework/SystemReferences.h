// SystemReferences - the scene objects every game system reaches: its master
// system, the event and hook bundles, the entity manager and the shared
// state. Empty until the master system hands them out while it is built;
// none of them is owned by the system. Each scene's AGameSystem derives from
// this with its own bundle classes.
#pragma once

#include "framework/fwd.h"

namespace Tessel {

template <class MasterT, class EventT, class FunctionT, class StatT>
class SystemReferences {
public:
    MasterT* masterSystem = nullptr;
    EventT* gameEvent = nullptr;
    FunctionT* gameFunction = nullptr;
    EntityManager* entityManager = nullptr;
    StatT* gameStat = nullptr;
};

}  // namespace Tessel
