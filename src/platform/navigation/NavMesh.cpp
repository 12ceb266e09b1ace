/*
 * Answers static mesh queries through the current scene's NavWorld, or with an empty hit when
 * there is none.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/navigation/NavWorld.h"

namespace platform {

NavHit NavMesh::NearestPoint(const Vec3& source, float maxDistance, int areaMask) {
    const NavWorld* world = NavWorld::Current();
    return world != nullptr ? world->NearestPoint(source, maxDistance, areaMask) : NavHit{};
}

}  // namespace platform
