#pragma once
// The notice shown after a wrong accusation in games with other people
// (the presenter raises its event only there). It names the accusing
// player; outside LocalPlay it stays until the hide event, in a LocalPlay
// game it also hides itself m_TimeToHideInLocalPlay seconds after its
// auto-close step has run, on a step queue of its own that it ticks each
// frame.

#include <string>

#include "engine/scene/Ref.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/IFeedback.h"
#include "views/base/BaseView.h"
#include "views/match/IPostWrongAccusationView.h"

namespace Engine::UI {
class TextLabel;
}

namespace Vesko::View {

class PostWrongAccusationView : public Engine::Cloneable<PostWrongAccusationView, BaseView>,
                                public IPostWrongAccusationView {
public:
  static constexpr const char* kLogChannel = "PostWrongAccusationView";
  static constexpr const char* kNoticeTerm = "GeneralInGame/Text/IncorrectAccusation4";

  PostWrongAccusationView() = default;
  PostWrongAccusationView(const PostWrongAccusationView& other);

  void SetLabel(Engine::UI::TextLabel* label) { m_Label = label; }
  void SetTimeToHideInLocalPlay(float seconds) { m_TimeToHideInLocalPlay = seconds; }

  // Subscribes the notice and the hide handler; the auto-hide is on in
  // LocalPlay games only.
  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;

  void FEEDBACK_BeginAutoClose() override;

  // The countdown and the view's own queue, only with auto-hide.
  void Update() override;

  bool AutoHide() const { return m_AutoHide; }
  bool TimeRunning() const { return m_TimeRunning; }

  // The handlers (public for the view's tests).
  Feedback::FeedbackPtr _OnWrongAccusation(const std::string& accusingPlayerId);
  Feedback::FeedbackPtr _OnHide();

private:
  Engine::Ref<Engine::UI::TextLabel> m_Label;
  float m_TimeToHideInLocalPlay = 3.0f;
  bool m_AutoHide = false;
  float m_TimeToClose = 0.0f;
  bool m_TimeRunning = false;
  Feedback::FeedbackController m_FeedbackController;
};

}  // namespace Vesko::View
