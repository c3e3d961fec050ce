/*
 * Reads the filter's shared mesh on each call, so drawing picks up swaps and never triggers a
 * copy.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

const Mesh* MeshRenderer::drawMesh() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  return filter ? filter->sharedMesh().get() : nullptr;
}

}  // namespace Engine
