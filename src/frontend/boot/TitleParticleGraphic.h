#pragma once
// Draws the particles of the ParticleSystem on its own object as small
// squares on the canvas, each in the particle's colour fading out over the
// last third of its life; the mesh is rebuilt every frame the system has
// particles.

#include "engine/ui/core/MaskableGraphic.h"

namespace Vesko {

class TitleParticleGraphic : public Engine::Cloneable<TitleParticleGraphic, Engine::UI::MaskableGraphic> {
public:
  TitleParticleGraphic() = default;
  TitleParticleGraphic(const TitleParticleGraphic& other) = default;

protected:
  void LateUpdate() override;
  void OnPopulateMesh(Engine::UI::VertexHelper& vh) override;

private:
  bool m_HadParticles = false;
};

}  // namespace Vesko
