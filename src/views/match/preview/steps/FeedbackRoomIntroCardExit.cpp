/*
 * Moves the intro card by hand, frame by frame, from the centre of its parent to the slot. OnStart
 * records the starting pose, OnUpdate blends from it towards a target that _Target works out anew,
 * and OnEnd places the card on the slot even if the updates were cut short.
 */
#include "views/match/preview/steps/FeedbackRoomIntroCardExit.h"

#include <algorithm>

#include "core/logging/M.h"
#include "engine/math/Quat.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/feedback/FeedbackUtils.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/preview/SuggestionPreviewSlotView.h"

namespace Vesko::View {

FeedbackRoomIntroCardExit::FeedbackRoomIntroCardExit(SuggestionCardView* card, SuggestionPreviewSlotView* slot)
    : m_Card(card), m_Slot(slot) {}

bool FeedbackRoomIntroCardExit::_Target(Engine::Vector3& target) const {
  const SuggestionCardView* card = m_Card.get();
  const SuggestionPreviewSlotView* slot = m_Slot.get();
  if (!card || !slot) return false;
  const Engine::Vector3 world = slot->sceneObject()->transform()->position();
  const Engine::Transform* parent = card->sceneObject()->transform()->parent();
  target = parent ? parent->InverseTransformPoint(world) : world;
  return true;
}

void FeedbackRoomIntroCardExit::OnStart() {
  SuggestionCardView* card = m_Card.get();
  if (!card || !m_Slot.get()) {
    QztLogger::M::LogError(kLogChannel, card ? "No preview slot to fly the room's intro card into"
                                             : "No room intro card to fly into its slot");
    m_Finished = true;
    return;
  }
  Engine::Transform* transform = card->sceneObject()->transform();
  // The card is put at its parent's origin before the pose is recorded, so the flight starts there
  // wherever the card stood. Rotation and scale start from their present values.
  transform->SetLocalPosition(Engine::Vector3(0.0f));
  m_FromPosition = transform->localPosition();
  m_FromRotation = transform->localRotation();
  m_FromScale = transform->localScale();
  m_Elapsed = 0.0f;
}

void FeedbackRoomIntroCardExit::OnUpdate() {
  if (m_Finished) return;
  Engine::Vector3 target;
  // A card or slot destroyed in flight ends the step here. The lines below rely on this check when
  // they use both references without testing them.
  if (!_Target(target)) {
    m_Finished = true;
    return;
  }
  const float t = std::clamp(m_Elapsed / kDuration, 0.0f, 1.0f);
  const float e = Feedback::FeedbackUtils::GetEasingFunction(Feedback::EEasing::EaseOut)(t);
  const float clamped = std::clamp(e, 0.0f, 1.0f);
  Engine::Transform* transform = m_Card.get()->sceneObject()->transform();
  transform->SetLocalPosition(m_FromPosition + (target - m_FromPosition) * clamped);
  transform->SetLocalRotation(
      Engine::Quat::Slerp(m_FromRotation, m_Slot.get()->sceneObject()->transform()->localRotation(), e));
  transform->SetLocalScale(m_FromScale + (Engine::Vector3(kCardScale) - m_FromScale) * clamped);
  // Time is added after the pose is applied, so the first update shows the start and the step
  // finishes only once the full pose has been set. With frames of 0.25 s, three updates run, at t
  // = 0, 0.5 and 1.
  if (t >= 1.0f)
    m_Finished = true;
  else
    m_Elapsed += Engine::Time::deltaTime();
}

void FeedbackRoomIntroCardExit::OnEnd() {
  Engine::Vector3 target;
  if (_Target(target)) m_Card.get()->sceneObject()->transform()->SetLocalPosition(target);
  m_Finished = true;
}

}  // namespace Vesko::View
