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
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "game/events/InputEventDispatcher.h"
#include "game/feedback/IFeedback.h"
#include "game/state/GameCardSet.h"
#include "views/base/BaseView.h"
#include "views/base/PromptMarker.h"
#include "views/base/ViewInputBinding.h"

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
  // The reply's prompt: who asks and what to do.
  static constexpr const char* kReplyTerm = "GeneralInGame/Text/ReplyShowCard";
  static constexpr const char* kShowToTerm = "GeneralInGame/Text/ShowCardTo";
  static constexpr const char* kShowToEveryoneTerm = "GeneralInGame/Text/ShowCardEveryone";

  using CardDispatcher = Events::Input::InputEventDispatcher<Data::GameCardId>;

  PlayerHandView() = default;
  // A copy (made from a template) holds the parts and no widgets.
  PlayerHandView(const PlayerHandView& other);
  ~PlayerHandView() override;

  // The template's parts: one container per hand position, the background
  // banner and the close button (optional).
  void SetParts(std::vector<Engine::Transform*> cardContainers, UI::Banner* backgroundBanner,
                UI::VeskoButton* closeButton);

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;
  // The base flag, then each widget's clickability.
  void SetInteractable(bool interactable) override;
  // A reply answers its keys and buttons while it is shown and clickable.
  void SetVisible(bool visible) override;
  // Reads the UI's Navigate while a reply answers.
  void Update() override;

  // [SECTION] Keys and gamepad of a reply
  // Moves the focus among the clickable cards (right is +1); the first push
  // lands on the first one. -1: none.
  void MoveFocus(int delta);
  int FocusedCard() const { return m_FocusedCard; }
  // The UI's submit: the focused card is shown, as a click shows it.
  void PressFocused();
  // The words over a reply's cards (empty while browsing).
  const std::string& PromptText() const { return m_PromptText; }

  // [SECTION] Called by the hand-view steps when they start.
  // Builds the widgets for the player's hand: reused in order when they
  // exist, else made under the next container; with a request, the banner
  // takes the player's colour and the request cards are highlighted, the
  // others darkened, and the banner's words name who asks and what to do
  // (the target player, everyone, or the seat whose turn it is). The close
  // button is hidden. The containers in use stand side by side in the middle
  // of the row, each active exactly when it holds a card.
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
  // The request's cards stand side by side in the middle of the row.
  void _LayOutContainers(std::size_t count);
  std::string _ReplyPrompt(const std::string& targetPlayer, bool showingToEveryone) const;
  void _RefreshInput();
  void _ShowFocus();
  std::vector<SuggestionCardView*> _ClickableCards() const;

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
  std::unique_ptr<ViewInputBinding> m_Keys;
  std::unique_ptr<PromptMarker> m_Prompt;
  std::string m_PromptText;
  int m_FocusedCard = -1;
};

}  // namespace Vesko::View
