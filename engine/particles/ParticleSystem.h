#pragma once
// ParticleSystem: emits and moves particles in world space; a
// ParticleSystemRenderer on the same object draws them.
//
// While it plays it emits rateOverTime particles a second and each burst's
// count when its time comes in each cycle of duration seconds (looping
// starts the cycle over; otherwise emission ends with the cycle). A new
// particle starts on the shape's arc and flies outward with a start
// lifetime, speed and size drawn from their ranges and the start colour;
// gravity (gravityModifier x 9.81 down) pulls it; it dies at the end of its
// lifetime. Frames advance it by scaled time x simulationSpeed.
//
// The shape: an arc of arc degrees (from the shape's +X towards +Y) on a
// circle of radius in the shape's XY plane, placed by the shape's
// position, rotation (Euler degrees) and scale in the object's space.
//
// Each system draws from its own generator; Play seeds it again (at its
// first step), so a system played with the same seed and frames makes the
// same particles.

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/particles/ParticleRandom.h"
#include "engine/scene/Component.h"

namespace Engine {

struct ParticleRange {
  float min = 1.0f;
  float max = 1.0f;
};

struct ParticleBurst {
  // Seconds into the cycle.
  float time = 0.0f;
  int count = 0;
};

struct ParticleShape {
  float radius = 1.0f;
  // Degrees, 0..360.
  float arc = 360.0f;
  Vector3 position{0.0f};
  Vector3 rotation{0.0f};
  Vector3 scale{1.0f};
};

struct Particle {
  Vector3 position{0.0f};
  Vector3 velocity{0.0f};
  Color color;
  float size = 1.0f;
  float lifetime = 1.0f;
  float age = 0.0f;
};

class ParticleSystem : public Cloneable<ParticleSystem> {
public:
  ParticleSystem() = default;
  // A copy has the settings, no particles, and plays on its own Awake.
  ParticleSystem(const ParticleSystem& other);

  float duration = 5.0f;
  bool looping = true;
  bool playOnAwake = true;
  ParticleRange startLifetime{5.0f, 5.0f};
  ParticleRange startSpeed{5.0f, 5.0f};
  ParticleRange startSize{1.0f, 1.0f};
  Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
  float gravityModifier = 0.0f;
  float simulationSpeed = 1.0f;
  float rateOverTime = 10.0f;
  std::vector<ParticleBurst> bursts;
  int maxParticles = 1000;
  ParticleShape shape;
  std::uint32_t seed = 1;

  // From the start of the cycle, with the generator seeded again; the
  // particles alive stay.
  void Play();
  // Ends emission; the particles alive live out their lifetime, unless
  // clear removes them at once.
  void Stop(bool clear = false);
  void Clear() { m_Particles.clear(); }
  // Emitting, or particles still alive.
  bool isPlaying() const { return m_Emitting || !m_Particles.empty(); }
  bool isEmitting() const { return m_Emitting; }
  int particleCount() const { return static_cast<int>(m_Particles.size()); }
  const std::vector<Particle>& particles() const { return m_Particles; }
  // Seconds into the current cycle.
  float time() const { return m_Time; }

  // Advances the system by dt seconds of its own time (simulationSpeed is
  // applied by the frame update, not here).
  void Simulate(float dt);

protected:
  void Awake() override;
  void Update() override;

private:
  void Emit(int count);

  std::vector<Particle> m_Particles;
  ParticleRandom m_Random;
  float m_Time = 0.0f;
  float m_EmitDebt = 0.0f;
  bool m_Emitting = false;
  bool m_SeedPending = false;
};

}  // namespace Engine
