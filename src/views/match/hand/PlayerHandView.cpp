/*
 * Shows a player's hand as a row of card widgets, either to answer a request by clicking a card or
 * just to browse. The show handlers build a queue that sets the cards up and then shows them, and
 * the hide handler one that hides them and then cleans up; the local toggle builds either,
 * depending on whether the view is visible. State transitions of a human seat switch the
 * interactable flag. That flag and the stored request together decide which cards can be clicked,
 * focused by keys or raised by the pointer. Init has to come before the rest, and Cleanup undoes
 * its subscriptions.
 */
#include "views/match/hand/PlayerHandView.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "core/logging/M.h"
#include "engine/runtime/Time.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/math/Quat.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/content/ViriCard.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/LocalEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/events/payloads/EFTUEStep.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/local/LocalDataSystemLogic.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UPlayers.h"
#include "presentation/widgets/Banner.h"
#include "ui/controls/VeskoButton.h"
#include "views/base/PromptMarker.h"
#include "views/base/ViewFactory.h"
#include "views/base/ViewInputBinding.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/SuggestionCardViewInputHandler.h"
#include "views/match/SuggestionCardViewTemplate.h"
#include "views/match/hand/PlayerHandViewTemplate.h"
#include "views/match/hand/steps/FeedbackHandViewHideHand.h"
#include "views/match/hand/steps/FeedbackHandViewInstantSteps.h"
#include "views/match/hand/steps/FeedbackHandViewShowHand.h"
#include "views/virisheet/ViriSheetOwnerHandIndicator.h"

namespace Vesko::View {

// A copy takes over the references to the parts but not the request, the card widgets or this
// class's subscriptions, so it has to go through its own Init before it reacts to events.
PlayerHandView::PlayerHandView(const PlayerHandView& other)
    : Engine::Cloneable<PlayerHandView, BaseView>(other),
      m_CardContainers(other.m_CardContainers),
      m_BackgroundBanner(other.m_BackgroundBanner),
      m_CloseButton(other.m_CloseButton) {}

// Defined here, where ViewInputBinding and PromptMarker are complete types, which destroying a
// unique_ptr to them needs.
PlayerHandView::~PlayerHandView() = default;

void PlayerHandView::SetParts(std::vector<Engine::Transform*> cardContainers, UI::Banner* backgroundBanner,
                              UI::VeskoButton* closeButton) {
  // Cleared first so that a second call replaces the containers instead of adding to them. Their
  // order matters: card i of the hand goes into container i.
  m_CardContainers.clear();
  for (Engine::Transform* container : cardContainers) m_CardContainers.emplace_back(container);
  m_BackgroundBanner = backgroundBanner;
  m_CloseButton = closeButton;
}

UI::Banner* PlayerHandView::BackgroundBanner() const { return m_BackgroundBanner.get(); }
UI::VeskoButton* PlayerHandView::CloseButton() const { return m_CloseButton.get(); }

void PlayerHandView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  if (UI::VeskoButton* close = m_CloseButton.get())
    m_CloseListener = close->onClick().Add([this] { _ToggleViriSheetPlayerHand(); });
  // The registry is kept so that Cleanup unsubscribes from the very one subscribed to here.
  // Without it the view logs the error and carries on, and the browsing toggle below can still be
  // hooked up.
  m_Subscribed = gameContext.GetEventDispatcher();
  if (m_Subscribed) {
    auto& states = m_Subscribed->StateDispatchers;
    states.PickSuggestionReplyStateDispatcher.Subscribe<&PlayerHandView::_OnInteractiveStateTransitioned>(this);
    states.ViriCardRespondStateDispatcher.Subscribe<&PlayerHandView::_OnInteractiveStateTransitioned>(this);
    states.ViriCardPickCardStateDispatcher.Subscribe<&PlayerHandView::_OnViriCardInteractiveStateTransitioned>(this);
    auto& views = m_Subscribed->ViewFeedbackDispatchers;
    views.ShowPlayerHandViewForReplyDispatcher.Subscribe<&PlayerHandView::_OnShowPlayerHandForSuggestionReply>(this);
    views.ShowPlayerHandViewForViriCardDispatcher.Subscribe<&PlayerHandView::_OnShowPlayerHandForViriCardsReply>(
        this);
    views.HidePlayerHandView.Subscribe<&PlayerHandView::_OnHidePlayerHandAfterSuggestionReply>(this);
  } else {
    QztLogger::M::LogError(kLogChannel, "No dispatchers to listen to");
  }
  m_Keys = std::make_unique<ViewInputBinding>();
  m_Keys->Bind(UI::Input::EInputAction::Submit, [this] { PressFocused(); });
  m_Prompt = std::make_unique<PromptMarker>("Reply");
  if (LocalDataSystemLogic* notes = gameContext.GetLocalDataSystemLogic()) {
    m_LocalSubscribed = &notes->EventDispatchersRegistry();
    auto& local = m_LocalSubscribed->LocalInputEventDispatchers;
    // Showing and closing both lead to the same toggle, which picks the direction from the view's
    // visibility and not from the event that arrived.
    local.ShowPlayerHandDispatcher.Subscribe<&PlayerHandView::_OnTogglePlayerHandLocal>(this);
    local.ClosePlayerHandDispatcher.Subscribe<&PlayerHandView::_OnTogglePlayerHandLocal>(this);
  }
}

void PlayerHandView::Cleanup() {
  // Zero stands for no listener. Resetting the token, and the two registry pointers below, means a
  // second call finds nothing left to remove.
  if (m_CloseListener != 0) {
    if (UI::VeskoButton* close = m_CloseButton.get()) close->onClick().Remove(m_CloseListener);
    m_CloseListener = 0;
  }
  if (m_Subscribed) {
    auto& states = m_Subscribed->StateDispatchers;
    states.PickSuggestionReplyStateDispatcher.Unsubscribe<&PlayerHandView::_OnInteractiveStateTransitioned>(this);
    states.ViriCardRespondStateDispatcher.Unsubscribe<&PlayerHandView::_OnInteractiveStateTransitioned>(this);
    states.ViriCardPickCardStateDispatcher.Unsubscribe<&PlayerHandView::_OnViriCardInteractiveStateTransitioned>(
        this);
    auto& views = m_Subscribed->ViewFeedbackDispatchers;
    views.ShowPlayerHandViewForReplyDispatcher.Unsubscribe<&PlayerHandView::_OnShowPlayerHandForSuggestionReply>(
        this);
    views.ShowPlayerHandViewForViriCardDispatcher.Unsubscribe<&PlayerHandView::_OnShowPlayerHandForViriCardsReply>(
        this);
    views.HidePlayerHandView.Unsubscribe<&PlayerHandView::_OnHidePlayerHandAfterSuggestionReply>(this);
    m_Subscribed = nullptr;
  }
  if (m_LocalSubscribed) {
    auto& local = m_LocalSubscribed->LocalInputEventDispatchers;
    local.ShowPlayerHandDispatcher.Unsubscribe<&PlayerHandView::_OnTogglePlayerHandLocal>(this);
    local.ClosePlayerHandDispatcher.Unsubscribe<&PlayerHandView::_OnTogglePlayerHandLocal>(this);
    m_LocalSubscribed = nullptr;
  }
  // Hover listeners capture this view, so they have to leave the card handlers before the view
  // stops being usable.
  _UnhookHover();
  BaseView::Cleanup();
  m_Keys.reset();
  m_Prompt.reset();
}

void PlayerHandView::SetInteractable(bool interactable) {
  BaseView::SetInteractable(interactable);
  // The base call comes first because the card states are worked out from the flag it sets. The
  // cards follow before the input, since the focus and the prompt depend on which cards can be
  // clicked.
  _UpdateInteractiveState();
  _RefreshInput();
}

void PlayerHandView::SetVisible(bool visible) {
  BaseView::SetVisible(visible);
  // Visibility is one of the conditions for answering, so hiding the hand also switches off its
  // keys and prompt.
  _RefreshInput();
}

void PlayerHandView::Update() {
  if (m_Prompt && m_Prompt->Shown()) {
    // The cards the reply can show, each at its middle.
    PromptTargets::List targets;
    for (SuggestionCardView* card : _ClickableCards())
      PromptTargets::Add(targets, PromptTargets::AtComponent(card->CardId(), card));
    // The middles are worked out again in each update while the prompt is shown, so the targets
    // follow cards that move or stop being clickable.
    m_Prompt->UpdateTargets(std::move(targets));
  }
  if (!m_Keys || !m_Keys->Active()) return;
  // Unscaled frame time keeps the navigation independent of the game's time scale. Vertical steps
  // are ignored, as the cards lie in one row.
  const ViewInputBinding::Step step = m_Keys->PollNavigate(Engine::Time::unscaledDeltaTime());
  if (step.x != 0) MoveFocus(step.x);
}

// [SECTION] Keys and gamepad

void PlayerHandView::_RefreshInput() {
  // Browsing has an empty request, so it never counts as answering and gets neither keys nor a
  // prompt, even while the hand is visible.
  const bool answering = m_GameContext && Visible() && Interactable() && !m_Request.Empty();
  if (m_Keys) m_Keys->SetActive(answering);
  // An index of -1 matches no card, so the refresh that follows takes the highlight off the card
  // that had it.
  if (!answering && m_FocusedCard >= 0) {
    m_FocusedCard = -1;
    _ShowFocus();
  }
  if (m_Prompt) m_Prompt->Update(answering, [this] { return m_PromptText; });
}

// The focus index counts positions in this filtered list, not in the hand. With five cards of
// which the second and fourth are requested, focus 1 means the fourth card. The list is empty
// while the view is not interactable.
std::vector<SuggestionCardView*> PlayerHandView::_ClickableCards() const {
  std::vector<SuggestionCardView*> cards;
  for (const auto& widget : m_SuggestionCardViews)
    if (SuggestionCardView* card = widget.get(); card && GetCardViewInteractableState(*card)) cards.push_back(card);
  return cards;
}

void PlayerHandView::MoveFocus(int delta) {
  const std::vector<SuggestionCardView*> cards = _ClickableCards();
  if (cards.empty()) {
    m_FocusedCard = -1;
    return;
  }
  const int count = static_cast<int>(cards.size());
  // With no valid focus the first step lands on card 0, whichever its direction. After that the
  // focus stops at the ends and does not wrap: with three cards, a step of +1 from index 2 stays
  // at 2.
  m_FocusedCard = m_FocusedCard < 0 || m_FocusedCard >= count ? 0 : std::clamp(m_FocusedCard + delta, 0, count - 1);
  _ShowFocus();
}

void PlayerHandView::_ShowFocus() {
  const std::vector<SuggestionCardView*> cards = _ClickableCards();
  // The whole hand is walked, not just the clickable cards, so that a card which has lost the
  // focus or can no longer be clicked drops its highlight and returns to its place in the row.
  for (const auto& widget : m_SuggestionCardViews) {
    SuggestionCardView* card = widget.get();
    if (!card) continue;
    const auto at = std::find(cards.begin(), cards.end(), card);
    const bool focused = at != cards.end() && static_cast<int>(at - cards.begin()) == m_FocusedCard;
    const SuggestionCardViewInputHandler* input = card->InputHandler();
    // A card under the pointer keeps its own look.
    if (input && input->Hovered()) continue;
    card->SetHighlightState(card, focused);
    SetTopCard(card, focused);
  }
}

void PlayerHandView::PressFocused() {
  const std::vector<SuggestionCardView*> cards = _ClickableCards();
  // With one card to show there is nothing to choose: the submit shows it.
  const int index = cards.size() == 1 ? 0 : m_FocusedCard;
  // With several cards and no focus yet the index is -1, so a submit does nothing until the player
  // has moved to a card. An index beyond a list that has since shrunk is refused as well.
  if (index < 0 || index >= static_cast<int>(cards.size())) return;
  // Going through the card's own input handler lets a key press take the handler's click path, so
  // this view need not raise the card event itself.
  if (SuggestionCardViewInputHandler* input = cards[index]->InputHandler()) input->Click();
}

// Picks the words in order of precedence: a named target wins, then a viri card shown to everyone,
// then the plain reply. The context is used unchecked, so the caller must have tested it, as the
// setup does.
std::string PlayerHandView::_ReplyPrompt(const std::string& targetPlayer, bool showingToEveryone) const {
  const Logic::GameContext& context = *m_GameContext;
  const Data::GameData* gameData = context.GetGameData();
  const auto current = gameData ? gameData->GetCurrentPlayer() : nullptr;
  // The asker is the current player, not the one whose hand is shown. Without game data or a
  // current player the name is empty and the text is still built.
  const std::string asker = current ? U::GetColorizedPlayerName(context, current->PlayerId()) : std::string();
  if (!targetPlayer.empty()) return U::GetLocalizationWithParams(kShowToTerm, {U::GetColorizedPlayerName(context, targetPlayer)});
  if (showingToEveryone) {
    // A viri card: every seat shows one to all, or the drawer asks for one.
    const auto& viriCard = gameData ? gameData->LatestViriCard() : nullptr;
    if (viriCard && viriCard->Target == DataStore::EViriCardTarget::AllPlayers)
      return U::GetLocalization(kShowToEveryoneTerm);
    return U::GetLocalizationWithParams(kShowToTerm, {asker});
  }
  return U::GetLocalizationWithParams(kReplyTerm, {asker});
}

void PlayerHandView::_LayOutContainers(std::size_t count) {
  const std::vector<float> centres =
      PlayerHandViewTemplate::CardCentres(static_cast<int>(count), SuggestionCardViewTemplate::kWidth);
  // Stops at the smaller of the card count and the number of containers. Containers past the count
  // keep their position; the setup deactivates them.
  for (std::size_t i = 0; i < count && i < m_CardContainers.size(); ++i) {
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(m_CardContainers[i].get());
    if (!rect) continue;
    // Just the horizontal place depends on the number of cards; the height set in the scene is
    // kept.
    rect->SetAnchoredPosition({centres[i], rect->anchoredPosition().y});
  }
}

// [SECTION] Set-up and clean-up

void PlayerHandView::FEEDBACK_START_Setup(const std::string& playerId, const std::string& targetPlayer,
                                          Data::GameCardSet request, CardDispatcher* clickHandCardDispatcher,
                                          bool showingToEveryone) {
  if (!m_GameContext) {
    QztLogger::M::LogError(kLogChannel, "The hand view was set up before it was initialised");
    return;
  }
  // These outlive the setup: the request is read whenever clickable cards are worked out, and the
  // id is what the close button's toggle passes on. The focus is dropped because its index
  // belonged to the previous set of clickable cards.
  m_Request = request;
  m_PlayerId = playerId;
  m_FocusedCard = -1;
  // A reply names who asks and what to do; browsing shows no words.
  m_PromptText = request.Empty() ? std::string() : _ReplyPrompt(targetPlayer, showingToEveryone);
  if (UI::Banner* banner = m_BackgroundBanner.get()) banner->SetText(m_PromptText);
  if (!request.Empty())
    if (UI::Banner* banner = m_BackgroundBanner.get())
      banner->SetColor(U::GetPlayerColorForPlayerId(*m_GameContext, playerId));
  // Every setup that gets this far hides the close button, and nothing in this function shows it
  // again. While it is inactive, _OnToggleViriSheetPlayerHand does nothing.
  if (UI::VeskoButton* close = m_CloseButton.get()) close->sceneObject()->SetActive(false);

  const Data::GameData* gameData = m_GameContext->GetGameData();
  const auto player = gameData ? gameData->GetPlayerById(playerId) : nullptr;
  const Data::GameCardDeck* deck = gameData ? gameData->CardDeck().get() : nullptr;
  const DataStore::VeskoDataStore* dataStore = m_GameContext->GetDataStore();
  if (!player || !deck || !dataStore) {
    QztLogger::M::LogError(kLogChannel, "No hand to show for player \"" + playerId + "\"");
    return;
  }
  const std::string cardBack = U::GetCardBackId(*m_GameContext, playerId);
  std::size_t index = 0;
  for (const std::int64_t value : player->CardHand().Unpack()) {
    const Data::GameCardId card(value);
    // Widgets from an earlier setup are reused by position. Going from four cards to six reuses
    // four and creates two; going from six to four reuses four and disposes of two below. A slot
    // whose widget has been destroyed counts as missing.
    SuggestionCardView* widget = index < m_SuggestionCardViews.size() ? m_SuggestionCardViews[index].get() : nullptr;
    if (!widget) {
      Engine::Transform* container =
          index < m_CardContainers.size() ? m_CardContainers[index].get() : nullptr;
      if (!container) {
        QztLogger::M::LogError(kLogChannel, "No container for card " + std::to_string(index + 1) + " of the hand");
        // Cards beyond the last container are not shown. The index then still equals the number of
        // widgets filled, which the trimming below relies on.
        break;
      }
      widget = ViewFactory::CreateView<SuggestionCardView>(*m_GameContext, container);
      if (!widget) break;
      // A dead slot is refilled in place and only a new position is appended, which keeps widget i
      // in container i.
      if (index < m_SuggestionCardViews.size())
        m_SuggestionCardViews[index] = widget;
      else
        m_SuggestionCardViews.emplace_back(widget);
    }
    // Browsing shows the widget's own look; a reply marks what may be shown.
    widget->SetInteractableStyle(request.Empty()          ? EInteractableStyle::None
                                 : request.Contains(card) ? EInteractableStyle::HighlightInteractable
                                                          : EInteractableStyle::DarkenNonInteractable);
    widget->Setup(*dataStore, *deck, card, cardBack);
    widget->SetEventDispatcher(clickHandCardDispatcher);
    // A reused widget may still be shifted or turned within its container, so both are put back to
    // neutral.
    widget->sceneObject()->transform()->SetLocalPosition(Engine::Vector3(0.0f));
    widget->sceneObject()->transform()->SetLocalRotation(Engine::Quat::Identity());
    ++index;
  }
  // Widgets left over from a larger hand would show cards the player does not hold.
  _UnhookHover();
  // The hover listeners had to go before this loop: they are matched to widgets by index, and a
  // widget already popped could no longer be reached to remove its listener.
  while (m_SuggestionCardViews.size() > index) {
    if (SuggestionCardView* surplus = m_SuggestionCardViews.back().get()) ViewFactory::DisposeView(surplus);
    m_SuggestionCardViews.pop_back();
  }
  // The centres depend on how many cards there are, so the row is laid out after the surplus has
  // gone.
  _LayOutContainers(m_SuggestionCardViews.size());
  // Widget i lives in container i; a disposed one may linger as a child
  // until the frame ends.
  for (std::size_t i = 0; i < m_CardContainers.size(); ++i)
    if (Engine::Transform* live = m_CardContainers[i].get())
      live->sceneObject()->SetActive(i < m_SuggestionCardViews.size());
  // Hooks the hover up again for the final set of widgets and gives new cards the current
  // interactable flag, which may have been set before they existed.
  _UpdateInteractiveState();
}

void PlayerHandView::FEEDBACK_START_Cleanup() {
  _UnhookHover();
  // The list is moved out before anything is disposed of, so code that runs during a disposal
  // finds the view already without cards.
  const auto widgets = std::move(m_SuggestionCardViews);
  m_SuggestionCardViews.clear();
  for (const auto& widget : widgets)
    if (SuggestionCardView* live = widget.get()) ViewFactory::DisposeView(live);
}

// Both conditions must hold. A card outside the request stays unclickable even during the player's
// turn to answer, and an empty request makes the whole hand unclickable.
bool PlayerHandView::GetCardViewInteractableState(const SuggestionCardView& cardView) const {
  return m_Interactable && m_Request.Contains(cardView.GameCardId());
}

void PlayerHandView::_UpdateInteractiveState() {
  // New entries start at 0, meaning no listener, and existing tokens are kept. A shrinking list
  // would lose tokens here, so the setup and the clean-up unhook the listeners before they remove
  // widgets.
  m_HoverListeners.resize(m_SuggestionCardViews.size(), 0);
  for (std::size_t i = 0; i < m_SuggestionCardViews.size(); ++i) {
    SuggestionCardView* widget = m_SuggestionCardViews[i].get();
    if (!widget) continue;
    const bool interactable = GetCardViewInteractableState(*widget);
    widget->SetInteractable(interactable);
    SuggestionCardViewInputHandler* input = widget->InputHandler();
    if (!input) continue;
    // The old listener is removed before one may be added, so repeated calls leave at most one on
    // a card. A card that cannot be clicked gets none and goes back to its place, in case it was
    // raised when the state changed.
    if (m_HoverListeners[i] != 0) input->OnSuggestionCardHovered.Remove(m_HoverListeners[i]);
    m_HoverListeners[i] = 0;
    if (interactable)
      m_HoverListeners[i] = input->OnSuggestionCardHovered.Add(
          [this](SuggestionCardView* hovered, bool state) { SetTopCard(hovered, state); });
    else
      SetTopCard(widget, false);
  }
}

void PlayerHandView::_UnhookHover() {
  // The two lists can differ in length, for instance when the setup has just added widgets that
  // have no listener entry yet, so both bounds are checked. Call this while the indices still
  // match.
  for (std::size_t i = 0; i < m_HoverListeners.size() && i < m_SuggestionCardViews.size(); ++i) {
    SuggestionCardView* widget = m_SuggestionCardViews[i].get();
    SuggestionCardViewInputHandler* input = widget ? widget->InputHandler() : nullptr;
    if (input && m_HoverListeners[i] != 0) input->OnSuggestionCardHovered.Remove(m_HoverListeners[i]);
  }
  m_HoverListeners.clear();
}

// Raises or restores the card's container, because the containers, not the cards, are the siblings
// in the row. With five of them, raising container 1 gives the order 0, 2, 3, 4, 1, and restoring
// it to index 1 gives 0 to 4 again. This relies on the containers being the first children of one
// parent, in list order.
void PlayerHandView::SetTopCard(SuggestionCardView* cardView, bool hovered) {
  if (!cardView) return;
  Engine::Transform* container = cardView->sceneObject()->transform()->parent();
  for (std::size_t i = 0; i < m_CardContainers.size(); ++i) {
    if (m_CardContainers[i].get() != container) continue;
    if (hovered)
      container->SetAsLastSibling();
    else
      container->SetSiblingIndex(static_cast<int>(i));
    return;
  }
}

ViriSheetOwnerHandIndicator* PlayerHandView::GetViriSheetOwnerHandIndicator(Logic::GameContext& /*gameContext*/) {
  // Searched for at each call and not kept, so the steps get the indicator that exists when their
  // queue is built.
  return Engine::FindObjectOfType<ViriSheetOwnerHandIndicator>(true);
}

// [SECTION] Handlers

void PlayerHandView::_OnInteractiveStateTransitioned(std::string playerId, bool entered) {
  // Transitions of other seats are ignored, so one of them leaving its state cannot switch off the
  // cards of a human seat that is still answering.
  if (m_GameContext && U::IsHumanFeedbackType(*m_GameContext, playerId)) SetInteractable(entered);
}

void PlayerHandView::_OnViriCardInteractiveStateTransitioned(std::string playerId, bool entered) {
  if (!m_GameContext || !U::IsHumanFeedbackType(*m_GameContext, playerId)) return;
  const Data::GameData* gameData = m_GameContext->GetGameData();
  // Mixing the getter's result with nullptr makes the conditional yield a temporary, and binding
  // it to a const reference keeps it alive until the function returns.
  const auto& viriCard = gameData ? gameData->LatestViriCard() : nullptr;
  // Only a RevealSingle card whose target is not Player passes. The test applies to leaving as
  // well as entering, so the latest viri card must still qualify when the state ends for the
  // interaction to be switched off.
  if (!viriCard || viriCard->Type != DataStore::EViriCardType::RevealSingle ||
      viriCard->Target == DataStore::EViriCardTarget::Player)
    return;
  _OnInteractiveStateTransitioned(std::move(playerId), entered);
}

Feedback::FeedbackPtr PlayerHandView::_ShowForReply(Feedback::FeedbackPtr setup) {
  auto queue = std::make_shared<Feedback::SequentialFeedback>();
  // The setup is queued first because the show step needs the cards in place. The show step's last
  // argument is true for a reply and false for browsing.
  queue->Add(std::move(setup));
  queue->Add(std::make_shared<Feedback::FeedbackHandViewShowHand>(
      this, GetViriSheetOwnerHandIndicator(*m_GameContext), true));
  return queue;
}

Feedback::FeedbackPtr PlayerHandView::_OnShowPlayerHandForSuggestionReply(std::string playerId,
                                                                          Data::GameCardSet suggestion,
                                                                          CardDispatcher* dispatcher) {
  // For a seat not presented as human there is no feedback at all, so its hand is not opened on
  // this device.
  if (!m_GameContext || !U::IsHumanFeedbackType(*m_GameContext, playerId)) return nullptr;
  return _ShowForReply(std::make_shared<Feedback::FeedbackHandViewSetup>(this, playerId, suggestion, dispatcher));
}

Feedback::FeedbackPtr PlayerHandView::_OnShowPlayerHandForViriCardsReply(std::string playerId,
                                                                         std::string targetPlayer,
                                                                         Data::GameCardSet cards,
                                                                         CardDispatcher* dispatcher) {
  if (!m_GameContext || !U::IsHumanFeedbackType(*m_GameContext, playerId)) return nullptr;
  // An empty target id means nobody was named, and it is handed on as an empty optional so the
  // setup step need not test the string.
  std::optional<std::string> target;
  if (!targetPlayer.empty()) target = targetPlayer;
  return _ShowForReply(std::make_shared<Feedback::FeedbackHandViewSetup>(this, playerId, target, cards, dispatcher));
}

Feedback::FeedbackPtr PlayerHandView::_OnHidePlayerHandAfterSuggestionReply() {
  if (!m_GameContext || !m_Subscribed) return nullptr;
  auto queue = std::make_shared<Feedback::SequentialFeedback>();
  // The tutorial step goes first, then the hand, and the widgets are disposed of last so that they
  // still exist while the hide step runs.
  queue->Add(Feedback::MakeFeedbackDispatchEvent(m_Subscribed->ViewFeedbackDispatchers.FTUEHideDispatcher,
                                                 EFTUEStep::SHOWING_CARD));
  queue->Add(std::make_shared<Feedback::FeedbackHandViewHideHand>(this, GetViriSheetOwnerHandIndicator(*m_GameContext)));
  queue->Add(std::make_shared<Feedback::FeedbackHandViewCleanup>(this));
  return queue;
}

void PlayerHandView::_OnTogglePlayerHandLocal(std::string playerId) {
  LocalDataSystemLogic* notes = m_GameContext ? m_GameContext->GetLocalDataSystemLogic() : nullptr;
  if (!notes) {
    QztLogger::M::LogError(kLogChannel, "No notes system to open the hand on");
    return;
  }
  // A toggle that arrives while feedback is running is dropped, not queued. The direction is
  // chosen now but carried out later, so a second queue could be built on a visibility that the
  // first is about to change.
  if (notes->IsAsyncFeedbackRunning()) return;
  ViriSheetOwnerHandIndicator* indicator = GetViriSheetOwnerHandIndicator(*m_GameContext);
  auto queue = std::make_shared<Feedback::SequentialFeedback>();
  if (Visible()) {
    queue->Add(std::make_shared<Feedback::FeedbackHandViewHideHand>(this, indicator));
    queue->Add(std::make_shared<Feedback::FeedbackHandViewCleanup>(this));
  } else {
    // The empty request and the null dispatcher are what make this browsing: no prompt, no
    // darkened cards and nothing to click.
    queue->Add(std::make_shared<Feedback::FeedbackHandViewSetup>(this, playerId, Data::GameCardSet(), nullptr));
    queue->Add(std::make_shared<Feedback::FeedbackHandViewShowHand>(this, indicator, false));
  }
  // The queue is handed to the notes system, not returned, and that same system's running check
  // above keeps two toggles from overlapping.
  notes->AddAsyncFeedback(std::move(queue));
}

// The id comes from the last setup. While the hand is visible the toggle hides it without reading
// the id.
void PlayerHandView::_ToggleViriSheetPlayerHand() { _OnTogglePlayerHandLocal(m_PlayerId); }

void PlayerHandView::_OnToggleViriSheetPlayerHand() {
  const UI::VeskoButton* close = m_CloseButton.get();
  // Acts as a press of the close button, but only while the button is active in the scene and
  // enabled, so this route cannot close a hand whose button is hidden.
  if (close && close->sceneObject()->activeInHierarchy() && close->isActiveAndEnabled()) _ToggleViriSheetPlayerHand();
}

}  // namespace Vesko::View
