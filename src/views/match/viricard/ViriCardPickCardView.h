#pragma once
// The viri-card pick of a card to reveal: a horizontal row of the cards of
// the category the drawn card names, and a confirmation button that turns
// on once a card is clicked. Shown only on a device that presents the
// picking seat as a local human; clickable only while that seat is in the
// pick-card state for a drawn card of type RevealChoice. The pick leaves as
// the ViriCardChosenDispatcher input event. The confirm-ready view it shows
// beside the row plays on the view's own controller, ticked every frame.
// While its row answers the local person it logs the prompt
// "[VQA: PROMPT ViriCardPickCard] <the drawn card's words>" and the row's
// cards as its targets.

#include <memory>
#include <string>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "game/content/EViriCardTarget.h"
#include "game/feedback/FeedbackController.h"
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
class PromptMarker;
class HorizontalCardLayout;
class SuggestionCardView;

class ViriCardPickCardView : public Engine::Cloneable<ViriCardPickCardView, BaseView> {
public:
  static constexpr const char* kLogChannel = "ViriCardPickCardView";

  ViriCardPickCardView();
  // Copies the settings; the copy listens to nothing and has its own controller.
  ViriCardPickCardView(const ViriCardPickCardView& other);
  ~ViriCardPickCardView() override;

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;
  // The base flag, passed on to the card row.
  void SetInteractable(bool interactable) override;
  // Ticks the view's own controller and keeps the prompt line.
  void Update() override;
  static constexpr const char* kPromptName = "ViriCardPickCard";

  Feedback::FeedbackPtr _OnShowViriCardPickCardView(std::string pickingPlayerId, DataStore::EViriCardTarget category);
  Feedback::FeedbackPtr _OnHideViriCardPickCardView();
  void _OnViriCardPickCardStateTransition(std::string playerId, bool entered);
  void OnCardHovered(SuggestionCardView* card);
  // Raises the row's selected card; nothing while not interactable or with
  // no card selected.
  void ConfirmCardPick();

  Feedback::FeedbackController& OwnFeedback() { return m_FeedbackController; }

  // Settings.
  Engine::Ref<HorizontalCardLayout> m_CardLayout;
  Engine::Ref<UI::VeskoButton> m_ConfirmationButton;
  Engine::Ref<ConfirmReadyView> m_ConfirmReadyView;

private:
  Events::EventDispatcherRegistry* m_Subscribed = nullptr;
  Feedback::FeedbackController m_FeedbackController;
  Engine::ListenerId m_ButtonListener = 0;
  Engine::ListenerId m_HoverListener = 0;
  std::unique_ptr<PromptMarker> m_Prompt;
};

}  // namespace Vesko::View
