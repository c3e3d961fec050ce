#pragma once
// The particle effect under a studio model: its speed, size, height and
// colour, set for the suspect or token shown (or for the empty studio).
// The colour goes either into the particles' start colour or, for effects
// whose material tints them, into the material's "_TintColor" with white
// particles. Not a component: the studio views own one each.

#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Material;
class ParticleSystem;
}  // namespace Engine

namespace Vesko::View {

class StudioParticleEffect {
public:
  static constexpr const char* kTintColourProperty = "_TintColor";

  void SetParticleSystem(Engine::ParticleSystem* particles);
  Engine::ParticleSystem* ParticleSystem() const;
  void SetMaterialTintColour(bool tint) { m_SetMaterialTintColour = tint; }

  // Remembers the effect's own local height, x scale and speed.
  void Remember();
  float OriginalHeight() const { return m_OriginalY; }
  float OriginalScale() const { return m_OriginalScale; }
  float OriginalSimulation() const { return m_OriginalSimulation; }

  // Each channel c + (1 - c) * w, alpha too, w clamped to [0, 1].
  static Engine::Color Lighten(const Engine::Color& colour, float w);
  // Sets the effect (see the header comment) and activates its object.
  void Apply(float simulationSpeed, float scale, float height, const Engine::Color& colour, float lightening);

private:
  Engine::Ref<Engine::ParticleSystem> m_ParticleSystem;
  bool m_SetMaterialTintColour = false;
  std::shared_ptr<Engine::Material> m_MaterialInstance;
  float m_OriginalY = 0.0f;
  float m_OriginalScale = 1.0f;
  float m_OriginalSimulation = 1.0f;
};

}  // namespace Vesko::View
