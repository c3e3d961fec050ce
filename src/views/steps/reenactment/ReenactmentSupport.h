#pragma once
// What the reenactment steps share: entering a figure's state at a point
// of its motion, and destroying a replaced model's scene object.

#include <cstdint>

#include "engine/scene/IAnimator.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Vesko::Feedback {

inline constexpr const char* kReenactmentLogChannel = "FeedbackReenactment";

// Enters the state (none for -1) and sets the parameter; nothing without an
// animator.
inline void EnterAt(Engine::IAnimator* animator, std::int32_t stateHash, std::int32_t parameterHash, float value) {
  if (!animator) return;
  if (stateHash != -1) animator->Play(stateHash);
  animator->SetFloat(parameterHash, value);
}

// The object is destroyed at the end of the frame, unless it is gone or is
// the one kept.
inline void DestroyReplaced(const Engine::Ref<Engine::SceneObject>& replaced, const Engine::SceneObject* kept) {
  Engine::SceneObject* object = replaced.get();
  if (object && object != kept) Engine::Object::Destroy(object);
}

}  // namespace Vesko::Feedback
