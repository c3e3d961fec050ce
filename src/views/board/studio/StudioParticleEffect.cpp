/*
 * Drives one particle system's speed, scale, height and colour for a studio view. Remember saves
 * the authored values, which Apply overwrites, so it has to run before an Apply with different
 * ones; callers then pass the saved values back to restore the authored look. Without a particle
 * system both do nothing.
 */
#include "views/board/studio/StudioParticleEffect.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Vesko::View {

void StudioParticleEffect::SetParticleSystem(Engine::ParticleSystem* particles) { m_ParticleSystem = particles; }

Engine::ParticleSystem* StudioParticleEffect::ParticleSystem() const { return m_ParticleSystem.get(); }

void StudioParticleEffect::Remember() {
  Engine::ParticleSystem* particles = m_ParticleSystem.get();
  if (particles == nullptr) return;
  m_OriginalY = particles->transform()->localPosition().y;
  m_OriginalScale = particles->transform()->localScale().x;
  m_OriginalSimulation = particles->simulationSpeed;
}

// At w = 0.5 a channel of 0.2 becomes 0.2 + 0.8 * 0.5 = 0.6; w = 0 keeps the colour and w = 1
// gives opaque white.
Engine::Color StudioParticleEffect::Lighten(const Engine::Color& colour, float w) {
  const float t = std::clamp(w, 0.0f, 1.0f);
  return Engine::Color(colour.r + (1.0f - colour.r) * t, colour.g + (1.0f - colour.g) * t,
                       colour.b + (1.0f - colour.b) * t, colour.a + (1.0f - colour.a) * t);
}

void StudioParticleEffect::Apply(float simulationSpeed, float scale, float height, const Engine::Color& colour,
                                 float lightening) {
  Engine::ParticleSystem* particles = m_ParticleSystem.get();
  if (particles == nullptr) return;
  // The material is fetched once and kept for later calls; without a renderer the start colour is
  // still set.
  if (!m_MaterialInstance) {
    if (auto* renderer = particles->GetComponent<Engine::ParticleSystemRenderer>())
      m_MaterialInstance = renderer->material();
  }
  const Engine::Color lightened = Lighten(colour, lightening);
  // The particles keep their own start alpha in both branches; the lightened alpha reaches the
  // material tint alone.
  const float startAlpha = particles->startColor.a;
  if (m_SetMaterialTintColour) {
    particles->startColor = Engine::Color(1.0f, 1.0f, 1.0f, startAlpha);
    if (m_MaterialInstance) m_MaterialInstance->SetColor(kTintColourProperty, lightened);
  } else {
    particles->startColor = Engine::Color(lightened.r, lightened.g, lightened.b, startAlpha);
    // The tint goes back to white here, so the colour is carried by the particles alone.
    if (m_MaterialInstance) m_MaterialInstance->SetColor(kTintColourProperty, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
  }
  particles->simulationSpeed = simulationSpeed;
  Engine::Transform* place = particles->transform();
  // Only y changes; the authored x and z stay.
  Engine::Vector3 position = place->localPosition();
  position.y = height;
  place->SetLocalPosition(position);
  place->SetLocalScale(Engine::Vector3(scale));
  if (!particles->sceneObject()->activeSelf()) particles->sceneObject()->SetActive(true);
}

}  // namespace Vesko::View
