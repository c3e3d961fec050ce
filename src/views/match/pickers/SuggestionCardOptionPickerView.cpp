/*
 * Rebuilds a list of card options for one deck category and keeps track of which one is selected.
 * Each rebuild disposes of the old options first, then gives every new one its card, its marks and
 * a callback that leads back to the list's event. A single tween drives the pulse of all options
 * by walking the current list, so options made while it runs join in. SetInteractable reaches only
 * the options present when it is called, so it belongs after a rebuild.
 */
#include "views/match/pickers/SuggestionCardOptionPickerView.h"

#include "core/logging/M.h"
#include "engine/json/EnumInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UPlayers.h"
#include "views/base/ViewFactory.h"
#include "views/match/pickers/SuggestionCardOptionView.h"
#include "vocabulary/LocKeys.h"

namespace Vesko::View {

// Options, selection, running tween and case files are not taken over: the copy starts with an
// empty list and needs its own SetCaseFiles call.
SuggestionCardOptionPickerView::SuggestionCardOptionPickerView(const SuggestionCardOptionPickerView& other)
    : Cloneable(other),
      m_Content(other.m_Content),
      m_SuggestionCategoryHeader(other.m_SuggestionCategoryHeader),
      m_SuggestionCategoryNameLabel(other.m_SuggestionCategoryNameLabel) {}

void SuggestionCardOptionPickerView::SetParts(Engine::UI::RectTransform* content, Engine::SceneObject* categoryHeader,
                                              Engine::UI::TextLabel* categoryNameLabel) {
  m_Content = content;
  m_SuggestionCategoryHeader = categoryHeader;
  m_SuggestionCategoryNameLabel = categoryNameLabel;
}

// Categories without a prompt of their own fall back to the enumerator's name, so the header label
// still gets some text.
std::string SuggestionCardOptionPickerView::GetLocKey(DataStore::ECardCategory category) {
  switch (category) {
    case DataStore::ECardCategory::Suspect:
      return LocKeys::GeneralInGame::TEXT_CHOOSE_SUSPECT_SUGGEST;
    case DataStore::ECardCategory::Weapon:
      return LocKeys::GeneralInGame::TEXT_CHOOSE_WEAPON_SUGGEST;
    case DataStore::ECardCategory::Room:
      return LocKeys::GeneralInGame::TEXT_CHOOSE_ROOM_SUGGEST;
    default:
      return Engine::Json::EnumToString(category);
  }
}

void SuggestionCardOptionPickerView::FEEDBACK_SetupView(const std::string& pickingPlayerId,
                                                        DataStore::ECardCategory category,
                                                        Data::GameCardSet pickedCards, Data::GameCardSet lockedCards) {
  if (!m_GameContext) {
    QztLogger::M::LogError(kLogChannel, "Cannot list card options before the view is initialised");
    return;
  }
  const Data::GameData* gameData = m_GameContext->GetGameData();
  const auto player = gameData ? gameData->GetPlayerById(pickingPlayerId) : nullptr;
  // An unknown player counts as having an empty hand: the cards are still listed, but none shows
  // the badge.
  const Data::GameCardSet hand = player ? player->CardHand() : Data::GameCardSet();
  const Engine::Color playerColor = U::GetPlayerColorForPlayerId(*m_GameContext, pickingPlayerId);

  // Comes after the context check, so a call made too early leaves the present list untouched. It
  // also clears the old selection, which would otherwise point at a disposed option.
  FEEDBACK_ResetView();

  if (auto* content = m_Content.get()) {
    const Engine::Vector2 position = content->anchoredPosition();
    // Only the height depends on the category; the horizontal position stays as laid out.
    content->SetAnchoredPosition({position.x, category == DataStore::ECardCategory::Room ? kRoomContentY : 0.0f});
  }

  const Data::GameCardDeck::Category* deckCategory =
      gameData && gameData->CardDeck() ? gameData->CardDeck()->GetCategory(category) : nullptr;
  if (!deckCategory) QztLogger::M::LogError(kLogChannel, "The match deck has no category to list");
  if (m_SuggestionCardOptionViews.empty() && deckCategory) {
    Engine::Transform* parent = m_Content.get() ? m_Content->sceneObject()->transform() : nullptr;
    for (std::int64_t value : deckCategory->CardSet.Unpack()) {
      const Data::GameCardId card(value);
      auto* option = ViewFactory::CreateView<SuggestionCardOptionView>(*m_GameContext, parent);
      if (!option) {
        QztLogger::M::LogError(kLogChannel, "No card option template to list the cards with");
        break;
      }
      // Must come before the option's setup, which loads the picture with these case files.
      option->SetCaseFiles(m_CaseFiles);
      option->FEEDBACK_SetupView(card, [this](SuggestionCardOptionView* clicked) { _OnOptionClicked(clicked); });
      // The marks are set after the option's setup, which does not touch these flags itself. An
      // empty set marks nothing.
      option->SetSelected(!pickedCards.Empty() && pickedCards.Contains(card));
      option->SetLocked(!lockedCards.Empty() && lockedCards.Contains(card));
      option->SetHeldByPlayer(!hand.Empty() && hand.Contains(card), playerColor);
      // If several listed cards are already picked, all are marked but the last one is remembered
      // as the selection.
      if (option->IsSelected()) m_SelectedOptionView = option;
      m_SuggestionCardOptionViews.push_back(option);
    }
  }

  // The reset above hid the header, so it is shown again here, even when no option could be made.
  if (auto* header = m_SuggestionCategoryHeader.get()) header->SetActive(true);
  if (auto* label = m_SuggestionCategoryNameLabel.get()) label->SetText(U::GetLocalization(GetLocKey(category)));
}

void SuggestionCardOptionPickerView::FEEDBACK_ResetView() {
  // The pulse callback walks this vector, so disposed options must leave it at once.
  for (SuggestionCardOptionView* option : m_SuggestionCardOptionViews) ViewFactory::DisposeView(option);
  m_SuggestionCardOptionViews.clear();
  m_SelectedOptionView = nullptr;
  if (auto* header = m_SuggestionCategoryHeader.get()) header->SetActive(false);
}

// Null just clears the selection. Passing the option that is already selected unmarks and marks it
// again, so it ends up selected.
void SuggestionCardOptionPickerView::SetSelectedOptionView(SuggestionCardOptionView* option) {
  if (auto* previous = m_SelectedOptionView.get()) previous->SetSelected(false);
  if (option) option->SetSelected(true);
  m_SelectedOptionView = option;
}

SuggestionCardOptionView* SuggestionCardOptionPickerView::SelectedOptionView() const {
  return m_SelectedOptionView.get();
}

void SuggestionCardOptionPickerView::SetInteractable(bool interactable) {
  BaseView::SetInteractable(interactable);
  for (SuggestionCardOptionView* option : m_SuggestionCardOptionViews) option->SetInteractable(interactable);
  _UpdateInteractiveState();
}

void SuggestionCardOptionPickerView::_OnOptionClicked(SuggestionCardOptionView* option) {
  QztLogger::M::Log(kLogChannel, "Selected option with id " + std::to_string(option->GameCardId().Value()));
  SuggestionCardOptionSelectedEvent.Invoke(option);
}

// The old tween is stopped first in either case, so repeated calls with true never leave two
// pulses running on the same options.
void SuggestionCardOptionPickerView::_UpdateInteractiveState() {
  _StopPulse();
  Engine::SceneObject* object = sceneObject();
  if (!m_Interactable || !object) return;
  // The tween hangs on the list's own object, but its callback hands the scale to the options,
  // from 1 to 1.05 and back. Each option decides for itself whether to follow.
  m_PulseTweenId = Engine::Tween::Glidex::Value(
                       object,
                       [this](const Engine::Vector3& scale) {
                         for (SuggestionCardOptionView* option : m_SuggestionCardOptionViews)
                           option->UpdatePulse(scale);
                       },
                       Engine::Vector3(1.0f), Engine::Vector3(kPulseScale), kPulseDuration)
                       .SetLoopPingPong()
                       .Id();
}

// Cancels by scene object and not by the stored id, so it needs no valid id and can be called when
// nothing is running.
void SuggestionCardOptionPickerView::_StopPulse() {
  if (Engine::SceneObject* object = sceneObject()) Engine::Tween::Glidex::Cancel(object);
  m_PulseTweenId = -1;
}

bool SuggestionCardOptionPickerView::IsPulsing() const {
  return m_PulseTweenId >= 0 && Engine::Tween::Glidex::IsTweening(m_PulseTweenId);
}

// The tween's callback captures this view, so it must not outlive it.
void SuggestionCardOptionPickerView::OnDestroy() { _StopPulse(); }

}  // namespace Vesko::View
