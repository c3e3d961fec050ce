#pragma once
// Animator: plays an AnimatorController's states on its object's tree.
// Each layer is in one state (its default until told otherwise) and may be
// cross-fading out of another; the first layer is the base and each later
// one replaces, by its weight, what its own clips animate. A state with a
// motion-time parameter stands at that parameter's value as normalised
// time; the others run on the scaled clock at their speed, looping or
// holding their last pose. Events fire as ClipPlayer's do, for the state
// each layer is in.
//
//   animator->SetController(AnimatorController::LoadFile(path, clips));
//   animator->Play(AnimationHash("suspect_weapon_stab"), 0, 0.0f);
//   animator->SetFloat(AnimationHash("MotionTime"), 0.5f);
//
// A state not in the controller is logged and the layer stays as it was.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationDriver.h"
#include "engine/animation/AnimationEventPass.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/IAnimator.h"

namespace Engine {

struct AnimatorStateInfo {
  std::int32_t nameHash = 0;
  std::int32_t fullPathHash = 0;
  std::string name;
  float normalizedTime = 0.0f;
  // Seconds of the state's clip.
  float length = 0.0f;
  bool loop = false;
};

class Animator : public Cloneable<Animator, AnimationDriver>, public IAnimator {
public:
  // Scales every layer's clock.
  float speed = 1.0f;

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return m_Controller; }

  // --- IAnimator ---
  void Play(std::string_view stateName) override;
  void Play(std::int32_t stateHash) override { Play(stateHash, -1, 0.0f); }
  void CrossFade(std::string_view stateName, float normalizedTransitionDuration) override;
  void SetFloat(std::int32_t parameterHash, float value) override;
  float GetFloat(std::int32_t parameterHash) const override;
  std::int32_t CurrentStateHash() const override { return m_LastEntered; }
  std::vector<AnimationClipInfo> GetClips() const override;

  // Enters the state (by its name's or "<layer>.<name>" hash) in that layer
  // (-1: the first layer that has it) at that normalised time.
  void Play(std::int32_t stateHash, int layer, float normalizedTime);
  // Blends into the state over that fraction of its length.
  void CrossFade(std::int32_t stateHash, float normalizedTransitionDuration, int layer = -1, float normalizedTime = 0.0f);
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  int layerCount() const;
  std::string GetLayerName(int layer) const;
  // -1 for no such layer.
  int GetLayerIndex(std::string_view name) const;
  float GetLayerWeight(int layer) const;
  // The base layer's weight is always 1.
  void SetLayerWeight(int layer, float weight);

  AnimatorStateInfo GetCurrentStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  // The weight of the state being entered during a cross-fade (the state
  // left has the rest); 1 outside one.
  float GetTransitionWeight(int layer) const;

  // Advances by that many seconds and writes the pose now.
  void Evaluate(float deltaSeconds) { Animate(deltaSeconds); }

protected:
  void Animate(float deltaSeconds) override;

private:
  struct StatePlay {
    int state = -1;
    // Seconds; grows past the length for a looping state.
    float time = 0.0f;
    AnimationEventPass pass;
  };
  struct LayerPlay {
    StatePlay current;
    StatePlay leaving;
    float fade = 0.0f;
    float fadeDuration = 0.0f;
    float weight = 1.0f;
    bool entered = false;
  };

  const AnimatorState* StateOf(int layer, int state) const;
  bool Enter(std::int32_t hash, int layer, float normalizedTime, float transition, std::string_view name);
  void Advance(int layer, StatePlay& play, float delta, std::vector<AnimationEvent>* due);
  float SampleTime(const AnimatorState& state, const StatePlay& play) const;
  float NormalizedTime(const AnimatorState& state, const StatePlay& play) const;

  std::shared_ptr<const AnimatorController> m_Controller;
  std::vector<std::shared_ptr<AnimationClip>> m_Clips;
  std::vector<std::pair<std::string, std::vector<AnimationEvent>>> m_Due;
  std::vector<LayerPlay> m_Layers;
  std::unordered_map<std::int32_t, float> m_Parameters;
  std::int32_t m_LastEntered = 0;
  AnimationEventSender m_Sender;
  AnimationPose m_LayerPose;
  AnimationPose m_Pose;
};

}  // namespace Engine
