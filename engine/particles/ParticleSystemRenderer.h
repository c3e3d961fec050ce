#pragma once
// ParticleSystemRenderer: draws the particles of the ParticleSystem on its
// object as quads of each particle's size and colour (vertex colours) that
// face the camera. Before each rendered frame the quads are built facing
// the main camera (else the first camera there is); they are in world
// space. Its material is typically "Particles/Alpha Blended", which
// multiplies by "_TintColor".

#include <memory>

#include "engine/render/Renderer.h"

namespace Engine {

class Camera;
class Mesh;

class ParticleSystemRenderer : public Cloneable<ParticleSystemRenderer, Renderer> {
public:
  ParticleSystemRenderer();
  // A copy builds its own quads.
  ParticleSystemRenderer(const ParticleSystemRenderer& other);
  ~ParticleSystemRenderer() override;

  const Mesh* drawMesh() const override;
  Matrix4x4 drawMatrix() const override { return Matrix4x4(1.0f); }

  // Rebuilds the quads facing that camera (none: facing down the world's
  // +Z).
  void BuildQuads(const Camera* facing);
  // Rebuilds every enabled particle renderer's quads for the frame.
  static void BuildAll();

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  std::shared_ptr<Mesh> m_Mesh;
};

}  // namespace Engine
