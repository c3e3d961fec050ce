#pragma once
// MeshRenderer: draws the mesh of the MeshFilter on its object.

#include "engine/render/Renderer.h"

namespace Engine {

class MeshRenderer : public Cloneable<MeshRenderer, Renderer> {
public:
  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer&) = default;

  const Mesh* drawMesh() const override;
};

}  // namespace Engine
