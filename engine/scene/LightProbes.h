#pragma once
// LightProbes: the rebuild of the light-probe network after scenes were
// loaded or unloaded. This engine bakes no probes, so the rebuild is a
// stand-in that completes on the next frame (the frame loop advances it
// with the scene operations), as an asynchronous rebuild would.
//
//   LightProbes::tetrahedralizationCompleted().AddListener(onDone);
//   LightProbes::TetrahedralizeAsync();

#include "engine/runtime/Event.h"

namespace Engine {

class LightProbes {
public:
  // Asks for a rebuild; asking again before it completes joins that one.
  static void TetrahedralizeAsync();
  static bool IsTetrahedralizing();
  // Raised once per completed rebuild.
  static Event<>& tetrahedralizationCompleted();

  // Completes a rebuild asked for on an earlier frame (SceneManager's
  // UpdateAsyncOperations calls it).
  static void Update();
  static void ResetForTests();
};

}  // namespace Engine
