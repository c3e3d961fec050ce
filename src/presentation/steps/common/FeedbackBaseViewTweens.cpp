/*
 * Supplies one overload per value type, so that the view tween template's _ApplyProgress gets the
 * matching interpolation, chosen at compile time from the type of its two stored values.
 */
#include "presentation/steps/common/FeedbackBaseViewTweens.h"

#include "engine/math/Quat.h"
#include "engine/math/Vectors.h"

namespace Vesko::Feedback::Common {

Engine::Vector2 ViewTweenLerp(const Engine::Vector2& from, const Engine::Vector2& to, float progress) {
  return Engine::Vectors::Lerp(from, to, progress);
}
Engine::Vector3 ViewTweenLerp(const Engine::Vector3& from, const Engine::Vector3& to, float progress) {
  return Engine::Vectors::Lerp(from, to, progress);
}
Engine::Quaternion ViewTweenLerp(const Engine::Quaternion& from, const Engine::Quaternion& to, float progress) {
  return Engine::Quat::Lerp(from, to, progress);
}

}  // namespace Vesko::Feedback::Common
