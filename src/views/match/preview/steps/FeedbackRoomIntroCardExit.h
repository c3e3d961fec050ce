#pragma once
// Flies the room's intro card into its preview slot over 0.5 s (ease-out):
// from the centre of its parent to the slot's position in the parent's
// space (read every frame, so a slot that moves is followed), turning to
// the slot's rotation and shrinking to 0.87890619. The end lands the card
// on the slot; rotation and scale stay as the last update left them, so a
// skipped flight only places the card. A missing card or slot is logged
// and the step does nothing.

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"

namespace Vesko::View {

class SuggestionCardView;
class SuggestionPreviewSlotView;

class FeedbackRoomIntroCardExit : public Feedback::IFeedback {
public:
  static constexpr const char* kLogChannel = "FeedbackRoomIntroCardExit";
  static constexpr float kDuration = 0.5f;
  // The single-precision value just below 0.87890625.
  static constexpr float kCardScale = 0.87890619f;

  FeedbackRoomIntroCardExit(SuggestionCardView* card, SuggestionPreviewSlotView* slot);

  void OnStart() override;
  void OnUpdate() override;
  void OnEnd() override;
  bool IsFinished() override { return m_Finished; }

private:
  // The slot's position in the card's parent space; false when either is gone.
  bool _Target(Engine::Vector3& target) const;

  Engine::Ref<SuggestionCardView> m_Card;
  Engine::Ref<SuggestionPreviewSlotView> m_Slot;
  Engine::Vector3 m_FromPosition{0.0f};
  Engine::Quaternion m_FromRotation{1.0f, 0.0f, 0.0f, 0.0f};
  Engine::Vector3 m_FromScale{1.0f};
  float m_Elapsed = 0.0f;
  bool m_Finished = false;
};

}  // namespace Vesko::View
