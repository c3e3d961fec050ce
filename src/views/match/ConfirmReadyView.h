#pragma once
// The ready button through which a human player confirms that the game may
// go on. It takes presses only while a seat this device presents as a local
// human is in the confirm-ready state; on a companion phone whose seat is
// not in that state it is made pressable as soon as it is shown. Showing it
// also gives a soft rumble. Its layout adjuster (initialised and cleaned up
// with the view) moves it out of the way as the viri sheet changes mode. A press is raised as the match's
// ConfirmReadySelectedDispatcher input event.

#include <cstdint>
#include <string>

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
class ViriSheetModeLayoutAdjuster;
}

namespace Vesko::View {

class ConfirmReadyView : public Engine::Cloneable<ConfirmReadyView, BaseView> {
public:
  static constexpr const char* kChannel = "ConfirmReadyView";

  ConfirmReadyView() = default;
  ConfirmReadyView(const ConfirmReadyView& other);

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;
  // Passes the flag on to the button.
  void SetInteractable(bool interactable) override;

  void _OnConfirmReadyStateTransitioned(std::string playerId, bool entered);
  Feedback::FeedbackPtr _OnShowConfirmReady(std::string playerId);
  Feedback::FeedbackPtr _OnHideConfirmReady();

  // Settings. The adjuster moves the view's rectangle, and the button with
  // it, as the viri sheet changes mode.
  Engine::Ref<UI::VeskoButton> m_ConfirmReadyButton;
  Engine::Ref<ViriSheetModeLayoutAdjuster> m_ViriSheetModeLayoutAdjuster;

private:
  void _OnConfirmReadyPressed();

  Events::EventDispatcherRegistry* m_Subscribed = nullptr;
  std::uint64_t m_Listener = 0;
};

}  // namespace Vesko::View
