#pragma once
// The root of the developer overlays (frame rate, loaded collections,
// quality levels, presence): the panels hang under its scene object. The
// system removes that object as soon as it is created, so a running game
// never shows them; the panels work wherever else they are placed.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Qzt::Profiling {

class ProfilingSystem : public Engine::Cloneable<ProfilingSystem> {
public:
  // Nothing registers a system here: always null.
  static ProfilingSystem* Instance() { return s_Instance.get(); }

  // Shows or hides the overlays.
  void EnableUI(bool state);

protected:
  void Awake() override;

private:
  static Engine::Ref<ProfilingSystem> s_Instance;
};

}  // namespace Qzt::Profiling
