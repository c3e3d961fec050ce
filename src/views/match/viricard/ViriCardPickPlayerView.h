#pragma once
// The viri-card pick of a player: a list of players and a confirm button
// that turns on once a player is selected. Shown only on a device that
// presents the picking seat as a local human; the list and the button take
// presses only while that seat is in the pick-player state. A confirmed pick
// leaves as the ViriCardPlayerChosenDispatcher input event.

#include <string>
#include <vector>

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

class PlayerOptionPickerView;
class PlayerOptionView;

class ViriCardPickPlayerView : public Engine::Cloneable<ViriCardPickPlayerView, BaseView> {
public:
  static constexpr const char* kLogChannel = "ViriCardPickPlayerView";

  ViriCardPickPlayerView() = default;
  // Copies the settings; the copy listens to nothing and has no selection.
  ViriCardPickPlayerView(const ViriCardPickPlayerView& other);

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;
  // The base flag, passed on to the player list and the confirm button.
  void SetInteractable(bool interactable) override;

  void _OnPlayerOptionPressedEvent(PlayerOptionView* option);
  // Raises the selected player; nothing while not interactable or with no selection.
  void _OnConfirmPickButtonPressed();
  void _OnViriCardPickPlayerStateTransition(std::string playerId, bool entered);
  Feedback::FeedbackPtr _OnShowViriCardPickPlayerView(std::string pickingPlayerId, std::vector<std::string> playerIds);
  Feedback::FeedbackPtr _OnHideViriCardPickPlayerView();

  PlayerOptionView* SelectedPlayerOption() const { return m_SelectedPlayerOption.get(); }

  // Settings.
  Engine::Ref<PlayerOptionPickerView> m_PlayerPicker;
  Engine::Ref<UI::VeskoButton> m_ConfirmPickButton;

private:
  void _SetConfirmButtonOn(bool on);

  Events::EventDispatcherRegistry* m_Subscribed = nullptr;
  Engine::Ref<PlayerOptionView> m_SelectedPlayerOption;
  Engine::ListenerId m_ButtonListener = 0;
  Engine::ListenerId m_PickListener = 0;
};

}  // namespace Vesko::View
