/*
 * Steps the particles by explicit time slices. Update scales the frame time and calls Simulate,
 * which moves and retires the living particles first and then walks the emission clock, calling
 * Emit for each slice of a cycle. Play only resets the clock and marks the generator for seeding;
 * the draws happen in Emit, so their order decides what a seed produces.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Quat.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

constexpr float kGravity = 9.81f;

float Draw(ParticleRandom& random, const ParticleRange& range) { return random.Range(range.min, range.max); }

}  // namespace

// Lists the settings by hand and leaves the run state at its defaults. A new setting must be added
// here, or clones lose it.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Cloneable<ParticleSystem>(other),
      duration(other.duration),
      looping(other.looping),
      playOnAwake(other.playOnAwake),
      startLifetime(other.startLifetime),
      startSpeed(other.startSpeed),
      startSize(other.startSize),
      startColor(other.startColor),
      gravityModifier(other.gravityModifier),
      simulationSpeed(other.simulationSpeed),
      rateOverTime(other.rateOverTime),
      bursts(other.bursts),
      maxParticles(other.maxParticles),
      shape(other.shape),
      seed(other.seed) {}

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  // Seeded at the first step, so a seed set right after AddComponent (whose
  // Awake plays) counts.
  m_SeedPending = true;
  m_Time = 0.0f;
  m_EmitDebt = 0.0f;
  m_Emitting = true;
}

void ParticleSystem::Stop(bool clear) {
  m_Emitting = false;
  if (clear) Clear();
}

void ParticleSystem::Update() {
  // Still true after emission ends while particles live, so the last ones keep moving and aging.
  if (isPlaying()) Simulate(Time::deltaTime() * simulationSpeed);
}

void ParticleSystem::Simulate(float dt) {
  // Written as a negation so that NaN is rejected along with zero and negative steps.
  if (!(dt > 0.0f) || !std::isfinite(dt)) return;
  const Vector3 pull(0.0f, -kGravity * gravityModifier, 0.0f);
  for (Particle& p : m_Particles) {
    // Velocity changes before position: from rest with gravityModifier 1 and dt 0.1, it becomes
    // -0.981 and the particle drops 0.0981 in the same step.
    p.velocity += pull * dt;
    p.position += p.velocity * dt;
    p.age += dt;
  }
  std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!m_Emitting) return;
  if (m_SeedPending) {
    m_Random.Seed(seed);
    m_SeedPending = false;
  }

  const float cycle = std::max(duration, 1e-3f);
  float from = m_Time;
  float remaining = dt;
  // A long step can span several cycles: each gets its bursts.
  while (remaining > 0.0f && m_Emitting) {
    const float span = std::min(remaining, cycle - from);
    const float to = from + span;
    int count = 0;
    for (const ParticleBurst& burst : bursts)
      if (burst.time >= from && burst.time < to) count += burst.count;
    // The fraction carries over: at rate 10, a step of 0.25 s adds 2.5, emits 2 and keeps 0.5, and
    // the next one emits 3.
    m_EmitDebt += std::max(0.0f, rateOverTime) * span;
    const auto steady = static_cast<int>(std::floor(m_EmitDebt));
    m_EmitDebt -= static_cast<float>(steady);
    Emit(count + steady);
    remaining -= span;
    from = to;
    if (from >= cycle) {
      if (looping) {
        from = 0.0f;
      } else {
        m_Emitting = false;
        from = cycle;
      }
    }
  }
  m_Time = from;
}

void ParticleSystem::Emit(int count) {
  // Particles above the cap are dropped, not postponed: with 990 alive and a cap of 1000, a
  // request for 25 makes 10.
  count = std::min(count, std::max(0, maxParticles) - particleCount());
  if (count <= 0) return;
  const Matrix4x4 shapeMatrix = glm::translate(Matrix4x4(1.0f), shape.position) *
                                glm::mat4_cast(Quat::Euler(shape.rotation)) * glm::scale(Matrix4x4(1.0f), shape.scale);
  const Matrix4x4 toWorld = transform()->localToWorldMatrix() * shapeMatrix;
  const float arc = glm::radians(std::clamp(shape.arc, 0.0f, 360.0f));
  for (int i = 0; i < count; ++i) {
    Particle p;
    const float angle = arc * m_Random.Value();
    const Vector3 outward(std::cos(angle), std::sin(angle), 0.0f);
    p.position = Vector3(toWorld * Vector4(outward * shape.radius, 1.0f));
    // With w = 0 the translation is left out, so only rotation and scale turn the direction. If
    // the scale flattens it to nothing, the unscaled outward vector is used instead of dividing by
    // zero.
    const Vector3 direction = Vector3(toWorld * Vector4(outward, 0.0f));
    const float length = glm::length(direction);
    p.velocity = (length > 1e-6f ? direction / length : outward) * Draw(m_Random, startSpeed);
    p.lifetime = std::max(1e-3f, Draw(m_Random, startLifetime));
    p.size = std::max(0.0f, Draw(m_Random, startSize));
    p.color = startColor;
    m_Particles.push_back(p);
  }
}

}  // namespace Engine
