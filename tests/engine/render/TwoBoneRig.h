#pragma once
// A two-bone rig built in code, as a GltfModel: a square bar two units
// tall standing on the origin, its lower half ("Lower" material) following
// the "Hip" bone, its upper half ("Upper") the "Knee" bone one unit up, the
// ring between them half and half. Its clip "bend" lifts the hip by 0.5 t
// and turns the knee about Z from 30 to 90 degrees over one second.
//
// The expected poses are written out by hand (HandPosed), not through the
// engine's matrices, so a test compares the engine against plain algebra.

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/render/geometry/GltfModel.h"

namespace Engine {
class Camera;
class SceneObject;
}

namespace Testing {

struct TwoBoneRig {
  static constexpr int kRig = 0, kHip = 1, kKnee = 2, kBar = 3;  // node indices
  static constexpr float kHalfWidth = 0.15f;
  static Engine::GltfModel Make();
  // The knee's turn at time t, in degrees.
  static float KneeDegrees(float t) { return 30.0f + 60.0f * t; }
  // Where a bar vertex (in the bind pose, with those hip and knee weights)
  // goes at time t.
  static Engine::Vector3 HandPosed(const Engine::Vector3& v, float hipWeight, float kneeWeight, float t);
  // The joint palette at time t, by hand.
  static std::vector<Engine::Matrix4x4> HandPalette(float t);
};

// A sun and the main camera (45 degrees, 5 units before the rig on -Z,
// looking at its middle); returns the camera.
Engine::Camera* MakeRigStage();

// The little clip sampling these tests need: linear (slerp for rotations)
// and step keys of every channel, set on the objects made for the nodes.
void SampleClip(const Engine::GltfAnimationClip& clip, float time, const std::vector<Engine::SceneObject*>& nodes);

}  // namespace Testing
