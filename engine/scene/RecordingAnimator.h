#pragma once
// The animator's stand-in: a component that keeps the state it was sent
// to, its float parameters and every call in order, over a controller of
// named clips of given lengths (content sets them). It animates nothing.
//
//   auto* animator = object->AddComponent<RecordingAnimator>();
//   animator->clips = {{"Token_Start", 0.8f}};
//   animator->Describe();  // {"CrossFade Token_Start 0.2", ...}

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/IAnimator.h"

namespace Engine {

class RecordingAnimator : public Cloneable<RecordingAnimator>, public IAnimator {
public:
  enum class ECall { Play, CrossFade, SetFloat };
  struct Call {
    ECall kind = ECall::Play;
    // The state's hash (Play, CrossFade) or the parameter's (SetFloat).
    std::int32_t hash = 0;
    // CrossFade: the transition; SetFloat: the value.
    float value = 0.0f;
  };

  // The controller's clips.
  std::vector<AnimationClipInfo> clips;

  RecordingAnimator() = default;
  // A copy has the clips and the names, not the calls or the state.
  RecordingAnimator(const RecordingAnimator& other);

  void Play(std::string_view stateName) override;
  void Play(std::int32_t stateHash) override;
  void CrossFade(std::string_view stateName, float normalizedTransitionDuration) override;
  void SetFloat(std::int32_t parameterHash, float value) override;
  float GetFloat(std::int32_t parameterHash) const override;
  std::int32_t CurrentStateHash() const override { return m_CurrentState; }
  std::vector<AnimationClipInfo> GetClips() const override { return clips; }

  const std::vector<Call>& Calls() const { return m_Calls; }
  void ClearCalls() { m_Calls.clear(); }
  // Makes a name readable in Describe (the names given to Play and
  // CrossFade are known already).
  void KnowName(std::string_view name);
  // One line a call: "Play <state>", "CrossFade <state> <transition>",
  // "SetFloat <parameter> <value>"; a hash whose name is unknown reads
  // "#<hash>", numbers are written as %g.
  std::vector<std::string> Describe() const;
  // The name a hash stands for, else "#<hash>".
  std::string NameOf(std::int32_t hash) const;

private:
  std::int32_t _Know(std::string_view name);

  std::vector<Call> m_Calls;
  std::unordered_map<std::int32_t, float> m_Parameters;
  std::unordered_map<std::int32_t, std::string> m_Names;
  std::int32_t m_CurrentState = 0;
};

}  // namespace Engine
