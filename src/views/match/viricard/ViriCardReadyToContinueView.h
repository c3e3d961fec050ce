#pragma once
// The ready-to-continue button after a drawn viri card's consequences have
// been shown, with the confirm-ready view beside it. Shown only on a device
// that presents the seat as a local human; the button takes presses only
// while that seat is in the view-consequences state. A press leaves as the
// ViriCardReadyToContinueSelectedDispatcher input event.

#include <string>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"
#include "views/base/BaseView.h"

namespace Vesko::Events {
class EventDispatcherRegistry;
}
namespace Vesko::UI {
class VeskoButton;
}

namespace Vesko::View {

class ConfirmReadyView;

class ViriCardReadyToContinueView : public Engine::Cloneable<ViriCardReadyToContinueView, BaseView> {
public:
  static constexpr const char* kLogChannel = "ViriCardReadyToContinueView";

  ViriCardReadyToContinueView() = default;
  // Copies the settings; the copy listens to nothing.
  ViriCardReadyToContinueView(const ViriCardReadyToContinueView& other);

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;
  // The view and its Ready answer together: Ready takes no press before the
  // seat looks at the card's consequences (the view shows a moment before).
  void SetInteractable(bool interactable) override;

  void _OnViriCardViewConsequencesStateTransitioned(std::string playerId, bool entered);
  Feedback::FeedbackPtr _OnShowViriCardReadyToContinue(std::string playerId);
  Feedback::FeedbackPtr _OnHideViriCardReadyToContinue();

  // Settings.
  Engine::Ref<UI::VeskoButton> m_ConfirmReadyButton;
  Engine::Ref<ConfirmReadyView> m_ConfirmReadyView;

private:
  void _OnReadyPressed();

  Events::EventDispatcherRegistry* m_Subscribed = nullptr;
  Engine::ListenerId m_ButtonListener = 0;
};

}  // namespace Vesko::View
