/*
 * Presents one card as a pressable option with its picture, name and state marks.
 * FEEDBACK_SetupView looks the card up in the match deck and loads its picture and sound name; the
 * setters then store a flag each and redraw the marks through _Refresh. Pointer clicks and direct
 * presses both end in Press, which plays the sounds and then calls the callback given at setup.
 * The scale of the option's object is written both by the list's pulse and by pointer presses, so
 * the last write shows.
 */
#include "views/match/pickers/SuggestionCardOptionView.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>
#include <utility>

#include "app/ResourceManager.h"
#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/content/Card.h"
#include "game/content/ExtraCaseFile.h"
#include "game/content/VeskoDataStore.h"
#include "game/content/Weapon.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/utils/ULocalization.h"
#include "progression/CaseFiles.h"
#include "views/match/SuggestionCardView.h"
#include "ui/widgets/UISounds.h"
#include "ui/widgets/VeskoHover.h"
#include "views/match/pickers/IconPlayerAvatarView.h"

namespace Vesko::View {

namespace {
void SetActive(Engine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}
// LabelText returns a reference, so the text for a missing label has to outlive the call.
const std::string kNoText;
}  // namespace

// Takes over the scene references but not the card or the callback: a copy must go through
// FEEDBACK_SetupView before a press can reach anyone.
SuggestionCardOptionView::SuggestionCardOptionView(const SuggestionCardOptionView& other)
    : Cloneable(other),
      m_Option(other.m_Option),
      m_Label(other.m_Label),
      m_IconPlayerAvatarView(other.m_IconPlayerAvatarView),
      m_SelectedObject(other.m_SelectedObject),
      m_OptionFadeScenode(other.m_OptionFadeScenode),
      m_OptionFade(other.m_OptionFade),
      m_AccusationTargetScenode(other.m_AccusationTargetScenode),
      m_HoverImage(other.m_HoverImage),
      m_HoverCursor(other.m_HoverCursor) {}

// Any part may be null, as each use checks for it first.
void SuggestionCardOptionView::SetParts(const Parts& parts) {
  m_Option = parts.option;
  m_Label = parts.label;
  m_IconPlayerAvatarView = parts.heldByPlayerBadge;
  m_SelectedObject = parts.selectedObject;
  m_OptionFadeScenode = parts.optionFadeObject;
  m_OptionFade = parts.optionFade;
  m_AccusationTargetScenode = parts.accusationTargetObject;
  m_HoverImage = parts.hoverImage;
  m_HoverCursor = parts.hoverCursor;
}

// Selected, locked and held flags keep their values here and are merely redrawn, so a caller
// reusing an option has to set them again.
void SuggestionCardOptionView::FEEDBACK_SetupView(Data::GameCardId card, ClickCallback clickCallback) {
  m_ClickCallback = std::move(clickCallback);
  m_GameCardId = card;
  m_AudioName.clear();

  std::shared_ptr<DataStore::Card> record;
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  const DataStore::VeskoDataStore* dataStore = m_GameContext ? m_GameContext->GetDataStore() : nullptr;
  if (gameData && gameData->CardDeck() && dataStore) {
    // The deck lookup can throw for an id it does not know. That is treated like a missing record:
    // the option stays, with no picture and an empty label.
    try {
      record = gameData->CardDeck()->GetCardByGameCardId(*dataStore, card);
    } catch (const std::out_of_range&) {
      record = nullptr;
    }
  }
  if (!record) QztLogger::M::LogError(kLogChannel, "No card " + std::to_string(card.Value()) + " to show as an option");

  if (record && record->Category == DataStore::ECardCategory::Weapon) {
    // The category alone does not prove the type, so the cast is checked; a record of another type
    // just leaves the option without a sound of its own.
    if (const auto* weapon = dynamic_cast<const DataStore::Weapon*>(record.get())) m_AudioName = weapon->Sound;
  }
  if (record)
    _LoadPicture(record->UniqueId);
  else if (auto* picture = m_Option.get())
    picture->SetSprite(nullptr);

  if (auto* label = m_Label.get()) label->SetText(record ? U::GetLocalization(record->LocKey) : std::string());
  SetAccusationTargetEnabled(false);
  _Refresh();
  // Switched off directly, because SetFocused(false) returns early when the option is not focused
  // and would leave a visible hover image on.
  SetActive(m_HoverImage.get(), false);
  m_Focused = false;
}

// Uses the game context and the data store unchecked: the caller gets here only with a record, and
// finding one required both.
void SuggestionCardOptionView::_LoadPicture(const std::string& cardId) {
  auto* picture = m_Option.get();
  if (!picture) return;
  const DataStore::VeskoDataStore* dataStore = m_GameContext->GetDataStore();
  std::shared_ptr<DataStore::Card> card = dataStore->GetCardById(cardId);
  if (!card) {
    picture->SetSprite(nullptr);
    return;
  }
  std::shared_ptr<Engine::Sprite> sprite = SuggestionCardView::LoadCardPicture(*card, m_CaseFiles, kSpriteVariation);
  picture->SetSprite(sprite);
  // The overlay gets the same sprite as the picture, so the darkening has the shape of the card.
  if (auto* overlay = m_OptionFade.get()) overlay->SetSprite(sprite);
}

void SuggestionCardOptionView::SetSelected(bool selected) {
  m_Selected = selected;
  _Refresh();
}

void SuggestionCardOptionView::SetLocked(bool locked) {
  m_Locked = locked;
  _Refresh();
}

void SuggestionCardOptionView::SetHeldByPlayer(bool held, const Engine::Color& playerColor) {
  m_ShowHeldByPlayer = held;
  m_PlayerColor = playerColor;
  _Refresh();
}

void SuggestionCardOptionView::SetAccusationTargetEnabled(bool enabled) {
  m_AccusationTargetEnabled = enabled;
  SetActive(m_AccusationTargetScenode.get(), enabled);
}

void SuggestionCardOptionView::_Refresh() {
  SetActive(m_SelectedObject.get(), m_Selected);
  // The fade object is switched only if its image is set; without that image a locked option looks
  // unlocked, though the flag still holds.
  if (m_OptionFade.get()) SetActive(m_OptionFadeScenode.get(), m_Locked);
  if (auto* badge = m_IconPlayerAvatarView.get()) {
    badge->sceneObject()->SetActive(m_ShowHeldByPlayer);
    badge->SetPlayerColor(m_PlayerColor);
  }
}

// Called by the list for each step of its tween. A locked or selected option ignores it and keeps
// the scale it has.
void SuggestionCardOptionView::UpdatePulse(const Engine::Vector3& scale) {
  if (m_Locked || m_Selected) return;
  if (Engine::SceneObject* object = sceneObject()) object->transform()->SetLocalScale(scale);
}

const std::string& SuggestionCardOptionView::LabelText() const {
  const auto* label = m_Label.get();
  return label ? label->text() : kNoText;
}

void SuggestionCardOptionView::SetFocused(bool focused) {
  // Repeating the present state does nothing, so the hover sound plays once per gain of focus. The
  // image follows the focus even when the option accepts no input; only the sound depends on that.
  if (focused == m_Focused) return;
  m_Focused = focused;
  if (Engine::SceneObject* hover = m_HoverImage.get()) hover->SetActive(focused);
  if (focused && _AcceptsInput()) UI::PlayUISound(kHoverSound);
}

void SuggestionCardOptionView::OnPointerClick(Engine::UI::PointerEventData& /*eventData*/) { Press(); }

void SuggestionCardOptionView::Press() {
  if (!_AcceptsInput()) return;
  UI::PlayUISound(kClickSound);
  // A name of nothing but whitespace counts as no sound: for two spaces the search finds no other
  // character and returns npos.
  if (!m_AudioName.empty() && m_AudioName.find_first_not_of(" \t\r\n") != std::string::npos)
    UI::PlayUISound(m_AudioName);
  if (m_ClickCallback) {
    // The callback may dispose of this option (a reset of the list).
    ClickCallback callback = m_ClickCallback;
    // Has to stay the last step, since no member may be touched once the option could be gone. The
    // local copy keeps the function object alive even if Cleanup clears the member during the
    // call.
    callback(this);
  }
}

void SuggestionCardOptionView::OnPointerDown(Engine::UI::PointerEventData& /*eventData*/) {
  if (!_AcceptsInput()) return;
  if (Engine::SceneObject* object = sceneObject()) object->transform()->SetLocalScale(Engine::Vector3(kPressedScale));
}

void SuggestionCardOptionView::OnPointerUp(Engine::UI::PointerEventData& /*eventData*/) {
  if (!_AcceptsInput()) return;
  // Returns to the plain scale of 1, not to the scale the option had before the press.
  if (Engine::SceneObject* object = sceneObject()) object->transform()->SetLocalScale(Engine::Vector3(1.0f));
}

void SuggestionCardOptionView::OnPointerEnter(Engine::UI::PointerEventData& eventData) {
  if (!_AcceptsInput()) return;
  UI::PlayUISound(kHoverSound);
  if (auto* hover = m_HoverCursor.get()) hover->OnPointerEnter(eventData);
}

void SuggestionCardOptionView::OnPointerExit(Engine::UI::PointerEventData& eventData) {
  // Unlike entering, leaving is passed on without asking whether input is accepted, so a hover
  // that began earlier can still end after the option was disabled.
  if (auto* hover = m_HoverCursor.get()) hover->OnPointerExit(eventData);
}

void SuggestionCardOptionView::Cleanup() {
  BaseView::Cleanup();
  // The callback holds a pointer to its list, so it is dropped here; a later press then reaches
  // nobody.
  m_ClickCallback = nullptr;
  if (auto* picture = m_Option.get()) picture->SetSprite(nullptr);
}

// These accessors return null for a part that was not set.
Engine::SceneObject* SuggestionCardOptionView::SelectedObject() const { return m_SelectedObject.get(); }
Engine::SceneObject* SuggestionCardOptionView::OptionFadeObject() const { return m_OptionFadeScenode.get(); }
Engine::SceneObject* SuggestionCardOptionView::AccusationTargetObject() const {
  return m_AccusationTargetScenode.get();
}
IconPlayerAvatarView* SuggestionCardOptionView::HeldByPlayerBadge() const { return m_IconPlayerAvatarView.get(); }
Engine::UI::Image* SuggestionCardOptionView::Picture() const { return m_Option.get(); }

}  // namespace Vesko::View
