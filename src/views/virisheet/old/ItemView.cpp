/*
 * Builds and updates one card row: Init fills in the card name, listens for mode changes and makes
 * the cells, and later calls route a note either to the row's own envelope mark or to the given
 * player's cell. Mode changes come from the sheet's manual event and from the dispatcher, and both
 * use ConstructChangeModeFeedback. A tap changes nothing in the row itself; it raises the shared
 * event, and the mark moves when a note comes back through ChangePlayerNotes or BulkInsertNotes.
 */
#include "views/virisheet/old/ItemView.h"

#include "core/logging/M.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/content/Card.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/ParallelFeedback.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/settings/ViriSheetFeedbackSettings.h"
#include "presentation/steps/common/FeedbackChangeFontSize.h"
#include "views/steps/virisheet/FeedbackChangePortraitSize.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ViriSheetNotes.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UPlayers.h"
#include "presentation/steps/ui/FeedbackSceneObjectSteps.h"
#include "views/steps/virisheet/FeedbackViriSheetSetItemState.h"
#include "views/virisheet/ItemPlayerHypothesisView.h"
#include "views/virisheet/old/ViriSheetViewOld.h"

namespace Vesko::View {

using Data::EViriSheetNote;

namespace {
void SetActive(Engine::SceneObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}
}  // namespace

Engine::Event<ItemView*, const View::ViriSheetItemHypothesisChange&>& ItemView::ViriSheetItemHypothesisChange() {
  // One event for the whole process, so a listener subscribes once for all rows; the ItemView
  // argument tells which row was tapped.
  static Engine::Event<ItemView*, const View::ViriSheetItemHypothesisChange&> event;
  return event;
}

void ItemView::Init(Logic::GameContext& gameContext, const std::string& ownerId, int cardIndex, bool isOwned,
                    int numPlayers) {
  m_GameContext = &gameContext;
  m_CardIndex = cardIndex;
  const Data::GameData* gameData = gameContext.GetGameData();
  const DataStore::VeskoDataStore* store = gameContext.GetDataStore();
  if (gameData != nullptr && gameData->CardDeck() && store != nullptr) {
    try {
      // Card ids are single bits: index 4 becomes 1 << 4 = 16. The 64-bit one keeps indexes past
      // 31 from overflowing the shift.
      const Data::GameCardId cardId(std::int64_t{1} << cardIndex);
      if (const auto card = gameData->CardDeck()->GetCardByGameCardId(*store, cardId)) {
        if (Engine::UI::TextLabel* label = m_ItemName.get()) label->SetText(U::GetLocalization(card->LocKey));
        sceneObject()->SetName(card->Name);
      }
    } catch (const std::exception& error) {
      // A failed lookup costs the row its name only; the rest of Init still runs.
      QztLogger::M::LogErrorF(kLogChannel, "No card {0} in the match's deck: {1}", cardIndex, error.what());
    }
  }
  SetActive(m_FullRowLine.get(), false);
  SetActive(m_ItemLine.get(), false);
  SetActive(m_Circle.get(), false);
  SetActive(m_RowHighlight.get(), false);
  if (Engine::UI::Image* owner = m_OwnerImage.get()) {
    owner->sceneObject()->SetActive(isOwned);
    owner->SetColor(U::GetPlayerColorForPlayerId(gameContext, ownerId));
  }

  // Drops the hooks of an earlier Init, so a row that is set up again does not answer each mode
  // change twice.
  _Unsubscribe();
  if (ViriSheetViewOld* sheet = GetComponentInParent<ViriSheetViewOld>(true)) {
    m_ViriSheetView = sheet;
    sheet->OnManualModeChangeRequested.Add(this, &ItemView::ViriSheetModeChanging);
  }
  if (Events::EventDispatcherRegistry* registry = gameContext.GetEventDispatcher()) {
    registry->ViewFeedbackDispatchers.ViriSheetChangeModeDispatcher.Subscribe<&ItemView::ConstructChangeModeFeedback>(this);
    // The registry itself is kept, so unsubscribing does not go through the context; it must still
    // exist when _Unsubscribe runs.
    m_Subscribed = registry;
  }

  for (const auto& entry : m_ItemPlayerHypotheses)
    if (ItemPlayerHypothesisView* cell = entry.second.get()) Engine::Object::Destroy(cell->sceneObject());
  m_ItemPlayerHypotheses.clear();
  // Without game data or a template the row ends up with no cells, since the old ones are already
  // gone.
  if (gameData == nullptr || !m_CellTemplate) return;
  const auto seats = ViriSheetViewOld::SeatsAfterOwner(*gameData, ownerId);
  // Stops at the shorter of the seat list and numPlayers - 1, as the owner has no cell: 5 players
  // give at most 4.
  for (std::size_t i = 0; i < seats.size() && static_cast<int>(i) < numPlayers - 1; ++i) {
    Engine::SceneObject* parent = m_HypothesisContainer ? m_HypothesisContainer->sceneObject() : sceneObject();
    ItemPlayerHypothesisView* cell = Engine::Instantiate(m_CellTemplate.get(), parent);
    if (cell == nullptr) continue;
    cell->sceneObject()->SetActive(true);
    cell->Init(gameContext, ownerId, cardIndex, seats[i]->PlayerId());
    m_ItemPlayerHypotheses.emplace_back(seats[i]->PlayerId(), cell);
  }
}

ItemPlayerHypothesisView* ItemView::Cell(const std::string& playerId) const {
  // A linear search, because the vector keeps the creation order that
  // FEEDBACK_ChangeContentSizeAndPosition relies on.
  for (const auto& entry : m_ItemPlayerHypotheses)
    if (entry.first == playerId) return entry.second.get();
  return nullptr;
}

void ItemView::ChangePlayerNotes(const std::string& playerId, EViriSheetNote newNote, bool enable, bool automatic) {
  if (playerId == Data::ViriSheetNotes::EnvelopeId) {
    // The lock covers automatic notes as well: after an automatic cross, a later tick is dropped
    // whether manual or automatic.
    if (m_IsAutomatic) return;
    ChangeDisplayedNotes(newNote, automatic);
    m_IsAutomatic = automatic;
    return;
  }
  if (ItemPlayerHypothesisView* cell = Cell(playerId)) {
    cell->ChangePlayerNotes(newNote, enable, automatic);
    return;
  }
  QztLogger::M::LogErrorF(kLogChannel, "Row {0} has no cell for player {1}", m_CardIndex, playerId);
}

void ItemView::BulkInsertNotes(const std::string& playerId, Utils::BitSet32 notes, bool automatic) {
  if (playerId == Data::ViriSheetNotes::EnvelopeId) {
    if (m_IsAutomatic) return;
    // The whole bit set is read as a single note, so a combination that equals neither Tick nor
    // Cross shows no mark.
    ChangeDisplayedNotes(static_cast<EViriSheetNote>(notes.RawValue()), automatic);
    m_IsAutomatic = automatic;
    return;
  }
  if (ItemPlayerHypothesisView* cell = Cell(playerId)) cell->BulkInsertPlayerNotes(notes, automatic);
  else QztLogger::M::LogErrorF(kLogChannel, "Row {0} has no cell for player {1}", m_CardIndex, playerId);
}

void ItemView::ChangeDisplayedNotes(EViriSheetNote note, bool automatic) {
  // All three marks go off first, so at most one is on afterwards.
  SetActive(m_FullRowLine.get(), false);
  SetActive(m_ItemLine.get(), false);
  SetActive(m_Circle.get(), false);
  if (note == EViriSheetNote::Tick) {
    SetActive(m_Circle.get(), true);
  } else if (note == EViriSheetNote::Cross) {
    SetActive(automatic ? m_FullRowLine.get() : m_ItemLine.get(), true);
  } else {
    // Other notes are stored as None, which makes the next tap ask for a tick.
    note = EViriSheetNote::None;
  }
  m_DisplayedNote = note;
}

Feedback::FeedbackPtr ItemView::ConstructChangePlayerNotesFeedback(const std::string& playerId, EViriSheetNote note,
                                                                   bool enable, bool automatic) {
  // Only builds the step; the row is not changed by this call.
  return std::make_shared<Feedback::FeedbackViriSheetSetItemState>(this, playerId, note, enable, automatic);
}

Feedback::FeedbackPtr ItemView::ChangeRowHighlightState(bool state) {
  return std::make_shared<Feedback::FeedbackScenodeChangeState>(m_RowHighlight.get(), state);
}

Feedback::FeedbackPtr ItemView::ChangeCellHighlightState(const std::string& playerId, bool state) {
  ItemPlayerHypothesisView* cell = Cell(playerId);
  // Null for a player with no cell, so callers have to allow for that.
  return cell != nullptr ? cell->SetCellHighlightState(state) : nullptr;
}

Feedback::FeedbackPtr ItemView::ChangeColumnHighlightState(const std::string& playerId, bool state) {
  // Covers this row's part of the column only; a full column takes one call per row.
  ItemPlayerHypothesisView* cell = Cell(playerId);
  return cell != nullptr ? cell->SetRowHighlightState(state) : nullptr;
}

EViriSheetNote ItemView::GetPlayerCurrentNotesOnItem(const std::string& playerId) const {
  const ItemPlayerHypothesisView* cell = Cell(playerId);
  return cell != nullptr ? cell->GetPlayerCurrentNotes() : EViriSheetNote::None;
}

void ItemView::FEEDBACK_ChangeContentSizeAndPosition(const ViriSheet::CellPositionAndSize& header,
                                                     const std::vector<ViriSheet::CellPositionAndSize>& cells) {
  if (Engine::UI::RectTransform* name = m_ItemNameContainer.get()) {
    name->SetAnchoredPosition(header.Position);
    name->SetSizeDelta({header.Width, header.Height});
  }
  // Cells are matched by index and the shorter list decides: 4 sizes for 3 cells leave the fourth
  // unused. A missing cell is skipped without shifting the others.
  for (std::size_t i = 0; i < cells.size() && i < m_ItemPlayerHypotheses.size(); ++i) {
    ItemPlayerHypothesisView* cell = m_ItemPlayerHypotheses[i].second.get();
    auto* rect = cell != nullptr ? cell->GetComponent<Engine::UI::RectTransform>() : nullptr;
    if (rect == nullptr) continue;
    rect->SetAnchoredPosition(cells[i].Position);
    rect->SetSizeDelta({cells[i].Width, cells[i].Height});
  }
}

void ItemView::FEEDBACK_SetPortraitSize(float newWidth) {
  if (Engine::UI::Image* owner = m_OwnerImage.get())
    if (auto* rect = owner->GetComponent<Engine::UI::RectTransform>())
      rect->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Horizontal, newWidth);
}

// Runs from both Init and OnDestroy. Clearing the two references makes a repeated call do nothing.
void ItemView::_Unsubscribe() {
  if (ViriSheetViewOld* sheet = m_ViriSheetView.get()) sheet->OnManualModeChangeRequested.Remove(this, &ItemView::ViriSheetModeChanging);
  m_ViriSheetView = nullptr;
  if (m_Subscribed != nullptr)
    m_Subscribed->ViewFeedbackDispatchers.ViriSheetChangeModeDispatcher.Unsubscribe<&ItemView::ConstructChangeModeFeedback>(this);
  m_Subscribed = nullptr;
}

// Without this the sheet's event and the dispatcher would still be bound to a destroyed row.
void ItemView::OnDestroy() { _Unsubscribe(); }

void ItemView::ViriSheetModeChanging(EViriSheetMode mode, Feedback::ParallelFeedback& toPlay) {
  toPlay.Add(ConstructChangeModeFeedback(mode));
}

Feedback::FeedbackPtr ItemView::ConstructChangeModeFeedback(EViriSheetMode mode) {
  auto parallel = std::make_shared<Feedback::ParallelFeedback>();
  // An empty group instead of null, so callers can add the result unchecked.
  if (mode == EViriSheetMode::None) return parallel;
  parallel->Add(ConstructPortraitFeedback(mode));
  // Null when the row has no name label.
  if (auto font = ConstructFontSizeFeedback(mode)) parallel->Add(std::move(font));
  return parallel;
}

Feedback::FeedbackPtr ItemView::ConstructPortraitFeedback(EViriSheetMode mode) {
  const auto settings = Feedback::Settings::FeedbackAnimationSettings::GetSettingsOrDefaults<
      Feedback::Settings::ViriSheetFeedbackSettings>();
  // x is the width for Hide, z for Edit and y for the remaining modes.
  const float target = mode == EViriSheetMode::Hide   ? settings->PortraitSizeModes.x
                       : mode == EViriSheetMode::Edit ? settings->PortraitSizeModes.z
                                                      : settings->PortraitSizeModes.y;
  // The start width is measured at build time, so a change that interrupts another starts from the
  // width reached so far; it is 0 without a marker.
  const auto* rect = m_OwnerImage ? m_OwnerImage->GetComponent<Engine::UI::RectTransform>() : nullptr;
  return std::make_shared<Feedback::FeedbackChangePortraitSize>(this, rect != nullptr ? rect->rect().width : 0.0f, target);
}

Feedback::FeedbackPtr ItemView::ConstructFontSizeFeedback(EViriSheetMode mode) {
  if (!m_ItemName) return nullptr;
  const auto settings = Feedback::Settings::FeedbackAnimationSettings::GetSettingsOrDefaults<
      Feedback::Settings::ViriSheetFeedbackSettings>();
  const Engine::Vector4& size = settings->FontSize;
  // FontSize holds two low and high pairs: z and w for Edit, x and y for the other visible modes.
  // Hide takes both ends to 0.
  const float low = mode == EViriSheetMode::Hide ? 0.0f : mode == EViriSheetMode::Edit ? size.z : size.x;
  const float high = mode == EViriSheetMode::Hide ? 0.0f : mode == EViriSheetMode::Edit ? size.w : size.y;
  return std::make_shared<Feedback::Common::FeedbackChangeFontSize>(m_ItemName.get(), low, high,
                                                                    settings->TimeToTransionBetweenStates);
}

void ItemView::OnPointerClick(Engine::UI::PointerEventData& /*eventData*/) { Tap(); }

void ItemView::Tap() {
  // Inside this class the static method of the same name hides the payload type, hence the View::
  // prefix.
  View::ViriSheetItemHypothesisChange change;
  change.PlayerItCorrespondsTo = Data::ViriSheetNotes::EnvelopeId;
  change.CardIndex = m_CardIndex;
  // Picked from what is displayed, not from what was last asked, so two taps before a listener
  // answers ask for the same note.
  change.NewNote = m_DisplayedNote == EViriSheetNote::Tick   ? EViriSheetNote::Cross
                   : m_DisplayedNote == EViriSheetNote::None ? EViriSheetNote::Tick
                                                             : EViriSheetNote::None;
  ViriSheetItemHypothesisChange().Invoke(this, change);
}

}  // namespace Vesko::View
