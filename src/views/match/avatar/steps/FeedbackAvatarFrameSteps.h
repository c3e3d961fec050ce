#pragma once
// The steps that change one player's avatar frame: the reply indicator, the
// key token counter and its visibility, the player-out look, the cross-play
// icon, the viri-card location badge, and the active-player slide of the
// frame's content. Each holds the frame weakly and does nothing once it is
// gone. All but the slide are finished at once.

#include <string>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"
#include "game/feedback/IFeedback.h"

namespace Vesko::View {
class AvatarFrameView;
}

namespace Vesko::Feedback {

// The shared shape of the instant frame steps.
class FeedbackAvatarFrameStep : public Feedback {
protected:
  explicit FeedbackAvatarFrameStep(View::AvatarFrameView* avatarFrameView) : m_AvatarFrameView(avatarFrameView) {}
  Engine::Ref<View::AvatarFrameView> m_AvatarFrameView;
};

// Start: FEEDBACK_ShowReply(reply).
class FeedbackAvatarFrameViewShowReply : public FeedbackAvatarFrameStep {
public:
  FeedbackAvatarFrameViewShowReply(View::AvatarFrameView* avatarFrameView, bool reply)
      : FeedbackAvatarFrameStep(avatarFrameView), m_Reply(reply) {}
  void OnStart() override;

private:
  bool m_Reply;
};

// Start: FEEDBACK_HideReply().
class FeedbackAvatarFrameViewHideReply : public FeedbackAvatarFrameStep {
public:
  explicit FeedbackAvatarFrameViewHideReply(View::AvatarFrameView* avatarFrameView)
      : FeedbackAvatarFrameStep(avatarFrameView) {}
  void OnStart() override;
};

// Start: FEEDBACK_SetKeyQuestionValue(value).
class FeedbackAvatarFrameViewSetKeyQuestionValue : public FeedbackAvatarFrameStep {
public:
  FeedbackAvatarFrameViewSetKeyQuestionValue(View::AvatarFrameView* avatarFrameView, int value)
      : FeedbackAvatarFrameStep(avatarFrameView), m_Value(value) {}
  void OnStart() override;

private:
  int m_Value;
};

// Start: FEEDBACK_SetKeyQuestionSetVisible(state).
class FeedbackAvatarFrameViewSetKeyQuestionTokenVisibility : public FeedbackAvatarFrameStep {
public:
  FeedbackAvatarFrameViewSetKeyQuestionTokenVisibility(View::AvatarFrameView* avatarFrameView, bool state)
      : FeedbackAvatarFrameStep(avatarFrameView), m_State(state) {}
  void OnStart() override;

private:
  bool m_State;
};

// Start: FEEDBACK_SetPlayerOut().
class FeedbackAvatarFrameViewSetPlayerOut : public FeedbackAvatarFrameStep {
public:
  explicit FeedbackAvatarFrameViewSetPlayerOut(View::AvatarFrameView* view) : FeedbackAvatarFrameStep(view) {}
  void OnStart() override;
};

// End: UpdateCrossPlayIndicator().
class FeedbackUpdateCrossPlayIndicator : public FeedbackAvatarFrameStep {
public:
  explicit FeedbackUpdateCrossPlayIndicator(View::AvatarFrameView* avatarFrameView)
      : FeedbackAvatarFrameStep(avatarFrameView) {}
  void OnEnd() override;
};

// End: Feedback_ShowViriCardChosenLocation(chosenLocation).
class FeedbackShowViriCardChosenLocationOnAvatarFrame : public FeedbackAvatarFrameStep {
public:
  FeedbackShowViriCardChosenLocationOnAvatarFrame(View::AvatarFrameView* avatarFrameView, std::string chosenLocation)
      : FeedbackAvatarFrameStep(avatarFrameView), m_ChosenLocation(std::move(chosenLocation)) {}
  void OnEnd() override;

private:
  std::string m_ChosenLocation;
};

// End: Feedback_HideViriCardChosenLocation().
class FeedbackHideViriCardChosenLocationOnAvatarFrame : public FeedbackAvatarFrameStep {
public:
  explicit FeedbackHideViriCardChosenLocationOnAvatarFrame(View::AvatarFrameView* avatarFrameView)
      : FeedbackAvatarFrameStep(avatarFrameView) {}
  void OnEnd() override;
};

// The active player's frame content slides down by the settings'
// ActiveStateContentOffset, (0, 0) to (0, -offset), over StateChangeDuration
// eased out; losing the active state it slides back from (0, -offset) to
// (0, -1). The first update shows the start; the end sets the end position.
class FeedbackAvatarFrameViewSetActivePlayer : public IFeedback {
public:
  FeedbackAvatarFrameViewSetActivePlayer(View::AvatarFrameView* avatarFrameView, bool activePlayer);

  void OnStart() override;
  void OnUpdate() override;
  void OnEnd() override;
  bool IsFinished() override { return m_Finished; }

  const Engine::Vector2& From() const { return m_From; }
  const Engine::Vector2& To() const { return m_To; }
  float Duration() const { return m_Duration; }

private:
  Engine::Ref<View::AvatarFrameView> m_AvatarFrameView;
  Engine::Vector2 m_From{0.0f, 0.0f};
  Engine::Vector2 m_To{0.0f, 0.0f};
  float m_Duration = 0.0f;
  float m_Elapsed = 0.0f;
  bool m_Finished = false;
};

}  // namespace Vesko::Feedback
