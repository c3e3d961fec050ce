#pragma once
// Enters an animator state when it starts: by its full name (the layer's
// name, ".", the state's), or by hash when no name was given. Finished at
// once; nothing happens without an animator.

#include <cstdint>
#include <string>

#include "engine/scene/IAnimator.h"
#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"

namespace Vesko::Feedback {

class FeedbackPlayState : public Feedback {
public:
  FeedbackPlayState(Engine::IAnimator* animator, const std::string& stateName, const std::string& layerName)
      : m_Animator(animator), m_State(layerName + "." + stateName) {}
  FeedbackPlayState(Engine::IAnimator* animator, std::int32_t stateHash) : m_Animator(animator), m_StateHash(stateHash) {}

  void OnStart() override {
    Engine::IAnimator* animator = m_Animator.get();
    if (!animator) return;
    if (!m_State.empty()) {
      animator->Play(m_State);
    } else {
      animator->Play(m_StateHash);
    }
  }

private:
  Engine::Ref<Engine::IAnimator> m_Animator;
  std::string m_State;
  std::int32_t m_StateHash = 0;
};

}  // namespace Vesko::Feedback
