#pragma once
// The two buttons offered to a seat this device presents as a human at the
// end of its turn: end the turn, or accuse. Shown for such a seat only;
// pressable only while that seat is in the turn-end choice; a press raises
// the matching input event. While the choice is open (shown and pressable)
// End Turn is the UI selection, so that the keys and the gamepad reach both
// buttons through the UI's navigation and submit; each opening logs
// "[VQA: PROMPT EndTurn] " and the buttons' words on kPromptLogChannel,
// the buttons as its targets "EndTurn" and "Accuse".

#include <cstdint>
#include <string>

#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"
#include "views/base/BaseView.h"
#include "views/base/PromptMarker.h"

namespace Vesko::Events {
class EventDispatcherRegistry;
}
namespace Vesko::UI {
class VeskoButton;
}

namespace Vesko::View {

class TurnEndOptionsView : public Engine::Cloneable<TurnEndOptionsView, BaseView> {
public:
  static constexpr const char* kPromptLogChannel = "VQA";

  TurnEndOptionsView() = default;
  // A copy listens to nothing yet.
  TurnEndOptionsView(const TurnEndOptionsView& other);

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;
  void SetInteractable(bool interactable) override;
  void SetVisible(bool visible) override;

  void _OnPickTurnEndOptionStateTransitioned(std::string playerId, bool entered);
  Feedback::FeedbackPtr _OnShowTurnEndOptions(std::string playerId);
  Feedback::FeedbackPtr _HideTurnEndOptions();

  Engine::Ref<UI::VeskoButton> m_EndTurnButton;
  Engine::Ref<UI::VeskoButton> m_AccusationButton;

protected:
  void Update() override;

private:
  void _OnEndTurnClicked();
  void _OnAccusationClicked();
  void _UpdatePrompt();

  Events::EventDispatcherRegistry* m_Subscribed = nullptr;
  std::uint64_t m_EndTurnListener = 0;
  std::uint64_t m_AccusationListener = 0;
  bool m_Prompting = false;
  PromptMarker m_Prompt{"EndTurn"};
};

}  // namespace Vesko::View
