#pragma once
// The local player's hand of cards on screen. It opens for browsing (the
// viri sheet's hand icon or the device-local show-hand input, played on the
// notes system's own step container, with the close button) or for a reply
// (raised by the presenter for a seat presented here as a human: the cards
// of the request are highlighted, the others darkened, and a click on a
// request card leaves through the reply's input dispatcher). Request cards
// are clickable only while the view is interactable, which the seat's reply
// state switches; a hovered clickable card is drawn above its neighbours.
// The opening and closing flights are the hand-view steps
// (views/match/hand/steps); this view builds, reuses and disposes the card
// widgets, one per container, in hand order.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "game/events/InputEventDispatcher.h"
#include "game/feedback/IFeedback.h"
#include "game/state/GameCardSet.h"
#include "views/base/BaseView.h"

namespace Engine {
class Transform;
}
namespace Vesko::Events {
class EventDispatcherRegistry;
class LocalEventDispatchers;
}  // namespace Vesko::Events
namespace Vesko::UI {
class Banner;
class VeskoButton;
}  // namespace Vesko::UI

namespace Vesko::View {

class SuggestionCardView;
class ViriSheetOwnerHandIndicator;

class PlayerHandView : public Engine::Cloneable<PlayerHandView, BaseView> {
public:
  static constexpr const char* kLogChannel = "PlayerHandView";

  using CardDispatcher = Events::Input::InputEventDispatcher<Data::GameCardId>;

  PlayerHandView() = default;
  // A copy (made from a template) holds the parts and no widgets.
  PlayerHandView(const PlayerHandView& other);

  // The template's parts: one container per hand position, the background
  // banner and the close button (optional).
  void SetParts(std::vector<Engine::Transform*> cardContainers, UI::Banner* backgroundBanner,
                UI::VeskoButton* closeButton);

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;
  // The base flag, then each widget's clickability.
  void SetInteractable(bool interactable) override;

  // [SECTION] Called by the hand-view steps when they start.
  // Builds the widgets for the player's hand: reused in order when they
  // exist, else made under the next container; with a request, the banner
  // takes the player's colour and the request cards are highlighted, the
  // others darkened. The close button is hidden. Each container is active
  // exactly when it holds a card. targetPlayer and showingToEveryone are
  // accepted for the viri-card form and not used.
  void FEEDBACK_START_Setup(const std::string& playerId, const std::string& targetPlayer, Data::GameCardSet request,
                            CardDispatcher* clickHandCardDispatcher, bool showingToEveryone);
  // Disposes every widget.
  void FEEDBACK_START_Cleanup();
  // Whether the widget can be clicked now: its card is requested and the
  // view is interactable.
  bool GetCardViewInteractableState(const SuggestionCardView& cardView) const;

  // A hovered widget's container is drawn last; otherwise it goes back to
  // its own place among the containers.
  void SetTopCard(SuggestionCardView* cardView, bool hovered);

  // The viri sheet's hand icon in the loaded scenes (inactive ones too);
  // null when there is none.
  static ViriSheetOwnerHandIndicator* GetViriSheetOwnerHandIndicator(Logic::GameContext& gameContext);

  const std::vector<Engine::Ref<SuggestionCardView>>& SuggestionCardViews() const { return m_SuggestionCardViews; }
  Data::GameCardSet Request() const { return m_Request; }
  UI::Banner* BackgroundBanner() const;
  UI::VeskoButton* CloseButton() const;
  const std::vector<Engine::Ref<Engine::Transform>>& CardContainers() const { return m_CardContainers; }

  // [SECTION] Handlers (public for the view's tests).
  void _OnInteractiveStateTransitioned(std::string playerId, bool entered);
  void _OnViriCardInteractiveStateTransitioned(std::string playerId, bool entered);
  Feedback::FeedbackPtr _OnShowPlayerHandForSuggestionReply(std::string playerId, Data::GameCardSet suggestion,
                                                            CardDispatcher* dispatcher);
  Feedback::FeedbackPtr _OnShowPlayerHandForViriCardsReply(std::string playerId, std::string targetPlayer,
                                                           Data::GameCardSet cards, CardDispatcher* dispatcher);
  Feedback::FeedbackPtr _OnHidePlayerHandAfterSuggestionReply();
  // Opens the hand for browsing, or closes it when it is shown; ignored
  // while the notes system's step container runs.
  void _OnTogglePlayerHandLocal(std::string playerId);
  // The close button; an input action bound to it does the same while the
  // button is shown and enabled.
  void _ToggleViriSheetPlayerHand();
  void _OnToggleViriSheetPlayerHand();

private:
  // The set-up, then the show for a reply (no close button).
  Feedback::FeedbackPtr _ShowForReply(Feedback::FeedbackPtr setup);
  void _UpdateInteractiveState();
  void _UnhookHover();

  std::vector<Engine::Ref<Engine::Transform>> m_CardContainers;
  Engine::Ref<UI::Banner> m_BackgroundBanner;
  Engine::Ref<UI::VeskoButton> m_CloseButton;
  std::vector<Engine::Ref<SuggestionCardView>> m_SuggestionCardViews;
  // The hovered-event listener of each widget, by position; 0 for none.
  std::vector<Engine::ListenerId> m_HoverListeners;
  Data::GameCardSet m_Request;
  // The player whose hand is shown (the close button closes it).
  std::string m_PlayerId;
  Engine::ListenerId m_CloseListener = 0;
  Events::EventDispatcherRegistry* m_Subscribed = nullptr;
  Events::LocalEventDispatchers* m_LocalSubscribed = nullptr;
};

}  // namespace Vesko::View
