#pragma once
// The title screens' background particles fitted to the window: the tuning
// describes the emitter at 16:9, and a window of another aspect moves and
// scales the emitter by how far it strays (weighted by the bias) and gives
// the particles a longer or shorter life.

#include "engine/math/MathTypes.h"

namespace Engine {
class ParticleSystem;
}

namespace Vesko {

struct TitleParticleTuning {
  // How strongly the emitter follows the aspect (clamped to 0..1).
  float adjustBias = 0.5f;
  // Seconds at 16:9.
  float referenceLifetime = 8.0f;
  // Degrees.
  float referenceArc = 100.0f;
  Engine::Vector3 referencePosition{0.0f, 2160.0f, 0.0f};
};

// Sets the shape's arc, rotation, position and scale and the start lifetime
// for a window of width x height pixels, then stops and plays the system.
void FitTitleParticles(Engine::ParticleSystem& particles, const TitleParticleTuning& tuning, int width, int height);

}  // namespace Vesko
