// Declarations of the engine core's classes, for headers that only pass them around.
#pragma once

namespace platform {

class Behaviour;
class CloneMap;
class Engine;
class ObjectComponent;
class ResourceRegistry;
class Scene;
class SceneLoader;
class SceneObject;
class SceneService;
class Sequence;
class SequenceRunner;
class Transform;

}  // namespace platform
