/*
 * Runs the step in which a human player picks one card from a horizontal row and confirms it with
 * a button. Show and hide events return feedback sequences for the dispatcher's side to play,
 * while a state event switches input on or off. Hovering a card reveals the button, and clicking
 * it dispatches the selected card id as an input event. Init must run before any of this works,
 * and Cleanup undoes its subscriptions. Update has to be called regularly, because it advances the
 * feedback queued by hovering and refreshes the prompt.
 */
#include "views/match/viricard/ViriCardPickCardView.h"

#include <memory>

#include "core/logging/M.h"
#include "engine/json/EnumInfo.h"
#include "engine/scene/SceneObject.h"
#include "game/content/ViriCard.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/utils/UPlayers.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "ui/controls/VeskoButton.h"
#include "views/base/PromptMarker.h"
#include "views/match/ConfirmReadyView.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/cardrow/HorizontalCardLayout.h"
#include "views/match/cardrow/steps/FeedbackHorizontalCardLayoutSteps.h"
#include "views/match/viricard/ViriCardView.h"

namespace Vesko::View {

using Feedback::Common::FeedbackViewSetVisible;

// Copies only the links to the row, button and confirm view. Subscriptions, listener ids, the
// feedback controller and the prompt are not carried over, so a clone needs its own Init before it
// reacts to anything.
ViriCardPickCardView::ViriCardPickCardView(const ViriCardPickCardView& other)
    : Cloneable(other),
      m_CardLayout(other.m_CardLayout),
      m_ConfirmationButton(other.m_ConfirmationButton),
      m_ConfirmReadyView(other.m_ConfirmReadyView) {}

ViriCardPickCardView::ViriCardPickCardView() = default;
ViriCardPickCardView::~ViriCardPickCardView() = default;

void ViriCardPickCardView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  // Kept as a member so that Cleanup unsubscribes from the same dispatcher that was subscribed to
  // here. It also serves as the "initialised" test in ConfirmCardPick.
  m_Subscribed = gameContext.GetEventDispatcher();
  if (m_Subscribed) {
    m_Subscribed->StateDispatchers.ViriCardPickCardStateDispatcher
        .Subscribe<&ViriCardPickCardView::_OnViriCardPickCardStateTransition>(this);
    m_Subscribed->ViewFeedbackDispatchers.ShowViriCardPickCardView
        .Subscribe<&ViriCardPickCardView::_OnShowViriCardPickCardView>(this);
    m_Subscribed->ViewFeedbackDispatchers.HideViriCardPickCardView
        .Subscribe<&ViriCardPickCardView::_OnHideViriCardPickCardView>(this);
  } else {
    QztLogger::M::LogError(kLogChannel, "No dispatchers to listen to");
  }
  if (UI::VeskoButton* button = m_ConfirmationButton.get()) {
    // Hidden until OnCardHovered receives a card, so there is nothing to confirm at the start.
    button->sceneObject()->SetActive(false);
    m_ButtonListener = button->onClick().Add([this] { ConfirmCardPick(); });
  } else {
    QztLogger::M::LogError(kLogChannel, "The card pick has no confirmation button");
  }
  if (HorizontalCardLayout* layout = m_CardLayout.get()) {
    // The lambda captures a raw this, so the returned id must be stored for Cleanup to remove the
    // listener before the view goes away.
    m_HoverListener = layout->OnNewCardHovered.Add([this](SuggestionCardView* card) { OnCardHovered(card); });
  } else {
    QztLogger::M::LogError(kLogChannel, "The card pick has no card row");
  }
}

void ViriCardPickCardView::Cleanup() {
  if (m_Subscribed) {
    m_Subscribed->StateDispatchers.ViriCardPickCardStateDispatcher
        .Unsubscribe<&ViriCardPickCardView::_OnViriCardPickCardStateTransition>(this);
    m_Subscribed->ViewFeedbackDispatchers.ShowViriCardPickCardView
        .Unsubscribe<&ViriCardPickCardView::_OnShowViriCardPickCardView>(this);
    m_Subscribed->ViewFeedbackDispatchers.HideViriCardPickCardView
        .Unsubscribe<&ViriCardPickCardView::_OnHideViriCardPickCardView>(this);
    m_Subscribed = nullptr;
  }
  // An id of 0 means no listener is registered. Resetting to 0 after removal, like nulling
  // m_Subscribed, makes a repeated Cleanup skip these steps.
  if (m_ButtonListener != 0) {
    if (UI::VeskoButton* button = m_ConfirmationButton.get()) button->onClick().Remove(m_ButtonListener);
    m_ButtonListener = 0;
  }
  if (m_HoverListener != 0) {
    if (HorizontalCardLayout* layout = m_CardLayout.get()) layout->OnNewCardHovered.Remove(m_HoverListener);
    m_HoverListener = 0;
  }
  BaseView::Cleanup();
}

// Passes the flag on to the row so cards and view stay in step. The button is left alone, since
// its state follows hovering.
void ViriCardPickCardView::SetInteractable(bool interactable) {
  BaseView::SetInteractable(interactable);
  if (HorizontalCardLayout* layout = m_CardLayout.get()) layout->SetInteractable(interactable);
}

void ViriCardPickCardView::Update() {
  // Runs before and regardless of the ready check, so queued feedback keeps advancing while the
  // view is hidden or locked.
  m_FeedbackController.OnUpdate();
  if (!m_Prompt) m_Prompt = std::make_unique<PromptMarker>(kPromptName);
  const HorizontalCardLayout* layout = m_CardLayout.get();
  // Both lambdas below dereference m_GameContext, and the second also layout, without checks of
  // their own. They may therefore run only when this is true.
  const bool ready = m_GameContext && Visible() && Interactable() && layout && !layout->SpawnedCards().empty();
  m_Prompt->Update(
      ready,
      [this] {
        const Data::GameData* gameData = m_GameContext->GetGameData();
        // Mixing the card pointer with nullptr yields a temporary, whose lifetime the const
        // reference extends to the end of the scope.
        const auto& card = gameData ? gameData->LatestViriCard() : nullptr;
        return card ? ViriCardView::DescriptionFor(*card) : std::string();
      },
      [layout] {
        PromptTargets::List targets;
        for (const auto& card : layout->SpawnedCards())
          if (const SuggestionCardView* live = card.get())
            PromptTargets::Add(targets, PromptTargets::AtComponent(live->CardId(), live));
        return targets;
      });
}

Feedback::FeedbackPtr ViriCardPickCardView::_OnShowViriCardPickCardView(std::string pickingPlayerId,
                                                                        DataStore::EViriCardTarget category) {
  // For a player who doesn't count as human here, no feedback is returned and the view stays as it
  // is.
  if (!m_GameContext || !U::IsHumanFeedbackType(*m_GameContext, pickingPlayerId)) return nullptr;
  DataStore::ECardCategory cardCategory = DataStore::ECardCategory::Count;
  switch (category) {
    case DataStore::EViriCardTarget::Suspect:
      cardCategory = DataStore::ECardCategory::Suspect;
      break;
    case DataStore::EViriCardTarget::Weapon:
      cardCategory = DataStore::ECardCategory::Weapon;
      break;
    case DataStore::EViriCardTarget::Location:
      cardCategory = DataStore::ECardCategory::Room;
      break;
    // Leaves before a sequence exists, so an unmapped category never makes the view visible with
    // an unfilled row.
    default:
      QztLogger::M::LogErrorF(kLogChannel, "Unexpected category supplied: {0}", Engine::Json::EnumToString(category));
      return nullptr;
  }
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  // Added first so the view is already visible when the row's own show feedback follows.
  sequence->Add(std::make_shared<FeedbackViewSetVisible>(this, true));
  if (HorizontalCardLayout* layout = m_CardLayout.get()) {
    if (auto show = layout->CreateShowFeedback(cardCategory, Data::GameCardSet())) sequence->Add(show);
  }
  return sequence;
}

Feedback::FeedbackPtr ViriCardPickCardView::_OnHideViriCardPickCardView() {
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(std::make_shared<FeedbackViewSetVisible>(this, false));
  sequence->Add(std::make_shared<Feedback::FeedbackResetHorizontalCardLayout>(m_CardLayout.get()));
  return sequence;
}

void ViriCardPickCardView::_OnViriCardPickCardStateTransition(std::string playerId, bool entered) {
  if (!m_GameContext || !U::IsHumanFeedbackType(*m_GameContext, playerId)) return;
  const Data::GameData* gameData = m_GameContext->GetGameData();
  const auto& card = gameData ? gameData->LatestViriCard() : nullptr;
  // Other card types also pass through this state event, but only RevealChoice may change this
  // view's input.
  if (!card || card->Type != DataStore::EViriCardType::RevealChoice) return;
  SetInteractable(entered);
}

// A null card means nothing is hovered any more: the button is hidden and disabled, and the method
// stops. With a card, the button appears even if the later context or player checks fail.
void ViriCardPickCardView::OnCardHovered(SuggestionCardView* card) {
  const bool hovered = card != nullptr;
  if (UI::VeskoButton* button = m_ConfirmationButton.get()) {
    button->sceneObject()->SetActive(hovered);
    button->SetInteractable(hovered);
  }
  if (!hovered || !m_GameContext) return;
  ConfirmReadyView* confirmReady = m_ConfirmReadyView.get();
  const LocalGameData* local = m_GameContext->GetLocalGameData();
  if (!confirmReady || !local || !local->LocalPlayerId()) return;
  // The confirm view's handler is called directly rather than through an event, so its feedback
  // must be queued here for Update to play. A null result is skipped.
  if (auto show = confirmReady->_OnShowConfirmReady(*local->LocalPlayerId())) m_FeedbackController.Add(show);
}

void ViriCardPickCardView::ConfirmCardPick() {
  HorizontalCardLayout* layout = m_CardLayout.get();
  if (!m_Subscribed || !layout || !Interactable()) return;
  const Data::GameCardId selected = layout->GetSelectedCardId();
  // Ids -1 and 0 both count as no selection. For example, 7 is dispatched, while 0 returns without
  // an event.
  if (selected == Data::GameCardId(-1) || selected.Value() == 0) return;
  m_Subscribed->InputDispachers.ViriCardChosenDispatcher.Dispatch(selected);
}

}  // namespace Vesko::View
