/*
 * Turns the live particles of its object's ParticleSystem into a mesh of quads. LateUpdate marks
 * the vertices dirty, and OnPopulateMesh rebuilds them from the particles as they then are.
 */
#include "frontend/boot/TitleParticleGraphic.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/VertexHelper.h"

namespace Vesko {

void TitleParticleGraphic::LateUpdate() {
  const auto* particles = sceneObject()->GetComponent<Engine::ParticleSystem>();
  const bool has = particles && particles->particleCount() > 0;
  // Also asks for one rebuild after the last particle has gone; without it the final squares would
  // stay on the canvas.
  if (has || m_HadParticles) SetVerticesDirty();
  m_HadParticles = has;
}

void TitleParticleGraphic::OnPopulateMesh(Engine::UI::VertexHelper& vh) {
  vh.Clear();
  const auto* system = sceneObject()->GetComponent<Engine::ParticleSystem>();
  if (!system) return;
  const Engine::Transform* transform = sceneObject()->transform();
  for (const Engine::Particle& p : system->particles()) {
    const Engine::Vector3 at = transform->InverseTransformPoint(p.position);
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) continue;
    // A lifetime of zero or less counts as used up, which avoids the division and makes the square
    // fully transparent.
    const float life = p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f;
    Engine::Color colour = p.color * color();
    // Full strength up to two thirds of the life; at five sixths the factor is (1/6) * 3 = 0.5.
    colour.a *= std::clamp((1.0f - life) * 3.0f, 0.0f, 1.0f);
    const float h = p.size / 2.0f;
    // Particles skipped above add no vertices, so the indices start from the current count and not
    // from the particle's position in the list.
    const int first = vh.currentVertCount();
    vh.AddVert({at.x - h, at.y - h, 0.0f}, colour, Engine::Vector2(0.0f, 0.0f));
    vh.AddVert({at.x - h, at.y + h, 0.0f}, colour, Engine::Vector2(0.0f, 1.0f));
    vh.AddVert({at.x + h, at.y + h, 0.0f}, colour, Engine::Vector2(1.0f, 1.0f));
    vh.AddVert({at.x + h, at.y - h, 0.0f}, colour, Engine::Vector2(1.0f, 0.0f));
    vh.AddTriangle(first, first + 1, first + 2);
    vh.AddTriangle(first + 2, first + 3, first);
  }
}

}  // namespace Vesko
