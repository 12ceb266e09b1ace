// Declarations of the navigation module's classes, for headers that only pass them around.
#pragma once

namespace platform {

class NavAgent;
class NavMesh;
class NavSurface;
class NavWorld;
struct NavHit;

}  // namespace platform
