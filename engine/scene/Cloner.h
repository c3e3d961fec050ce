#pragma once
// Deep copies of object trees for Instantiate. Internal to the scene layer.

#include <vector>

namespace Engine {

class Component;
class SceneObject;
struct CloneContext;

class Cloner {
public:
  // Clones source and everything below it. When counterpartOf is a component
  // of the source tree, *counterpart receives its copy.
  static SceneObject* Clone(const SceneObject* source, SceneObject* parent, bool worldPositionStays,
                            const Component* counterpartOf = nullptr, Component** counterpart = nullptr);

private:
  static SceneObject* CloneTree(const SceneObject* source, SceneObject* cloneParent, int sceneHandle,
                                CloneContext& ctx);
  static void CloneComponents(const SceneObject* source, SceneObject* clone, CloneContext& ctx);
  static void SetActiveInHierarchy(SceneObject* object, bool parentActive);
};

}  // namespace Engine
