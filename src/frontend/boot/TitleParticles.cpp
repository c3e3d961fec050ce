/*
 * Derives an emitter's placement and particle lifetime from the window's aspect and restarts the
 * system with them.
 */
#include "frontend/boot/TitleParticles.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/ParticleSystem.h"

namespace Vesko {

namespace {

constexpr float kReferenceAspect = 1.7777778f;

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

void FitTitleParticles(Engine::ParticleSystem& particles, const TitleParticleTuning& tuning, int width, int height) {
  // A height of zero is treated as the reference aspect, which leaves the factor at 1 and the
  // lifetime unchanged.
  const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : kReferenceAspect;
  const float delta = aspect - kReferenceAspect;
  particles.shape.arc = tuning.referenceArc;
  particles.shape.rotation = Engine::Vector3(0.0f, 0.0f, -particles.shape.arc / 2.0f - 90.0f);
  // With the default tuning, 2560 x 1080 has a delta of about 0.593, so t is 0.296, the factor 1 +
  // 0.333 * 0.296 = 1.099 and the lifetime 8 + 0.593 * 4 = 10.37 seconds.
  const float t = Clamp01(std::fabs(delta) * Clamp01(tuning.adjustBias));
  const float factor = 1.0f + (aspect / kReferenceAspect - 1.0f) * t;
  particles.shape.position = factor * tuning.referencePosition;
  particles.shape.scale = Engine::Vector3(factor);
  const float lifetime = tuning.referenceLifetime + delta * (tuning.referenceLifetime * 0.5f);
  particles.startLifetime = Engine::ParticleRange{lifetime, lifetime};
  particles.Stop();
  particles.Play();
}

}  // namespace Vesko
