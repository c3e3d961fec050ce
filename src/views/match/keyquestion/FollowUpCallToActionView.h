#pragma once
// The banner that announces a key question: for the asking player an
// invitation to ask it with a description line, on a banner of the default
// height; for everybody else only the key-question title, on a taller
// banner. It opens as the match's BeginFollowUpFlow presentation event and
// closes on HideFollowUpCallToAction, and also as soon as the local player
// picks the target, on the view's own controller (ticked every frame) so
// that it does not wait for the match's queue. Timings come from
// FollowUpCallToActionFeedbackSettings.

#include <string>

#include "engine/scene/Ref.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/IFeedback.h"
#include "views/base/BaseView.h"

namespace Engine::UI {
class TextLabel;
}
namespace Vesko::Events {
class EventDispatcherRegistry;
}

namespace Vesko::View {

class IInformationBannerView;

class FollowUpCallToActionView : public Engine::Cloneable<FollowUpCallToActionView, BaseView> {
public:
  static constexpr const char* kLogChannel = "FollowUpCallToActionView";
  static constexpr const char* kAskTitleTerm = "GeneralInGame/Text/AskKeyQuestion";
  static constexpr const char* kTitleTerm = "GeneralInGame/Text/KeyQuestion";
  static constexpr const char* kDescriptionTerm = "GeneralInGame/Text/KeyQuestionDescription";
  // The description's one parameter: the rich-text renderer's first inline sprite.
  static constexpr const char* kDescriptionSprite = "<sprite=0>";

  FollowUpCallToActionView() = default;
  // Copies the settings; the copy listens to nothing and has its own controller.
  FollowUpCallToActionView(const FollowUpCallToActionView& other);

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;
  // Ticks the view's own controller.
  void Update() override;

  // Sets the labels and the banner's height for the asker (activePlayer) or
  // the others at once; the steps open the banner and fade the labels in.
  Feedback::FeedbackPtr CreateShowFeedback(bool activePlayer);
  Feedback::FeedbackPtr CreateHideFeedback();
  // The target was picked: closes the banner on the view's own controller
  // (only while it is shown: the controller is not ticked while the view is
  // off, and a closing left queued would close the next showing).
  void HideView(std::string targetPlayer);

  Feedback::FeedbackController& OwnFeedback() { return m_InternalFeedbackController; }

  // Settings. The banner belongs to the same template and outlives the view.
  Engine::Ref<IInformationBannerView> m_BannerView;
  Engine::Ref<Engine::UI::TextLabel> m_Title;
  Engine::Ref<Engine::UI::TextLabel> m_Text;
  float m_SmallerBannerHeight = 480.0f;
  float m_DefaultBannerHeight = 220.0f;

private:
  Feedback::FeedbackPtr _OnHideFollowUpCallToAction() { return CreateHideFeedback(); }

  Events::EventDispatcherRegistry* m_Subscribed = nullptr;
  Feedback::FeedbackController m_InternalFeedbackController;
};

}  // namespace Vesko::View
