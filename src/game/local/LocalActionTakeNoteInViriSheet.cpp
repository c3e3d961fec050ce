/*
 * Writes or clears one manual note in the local notes and keeps the manager's report of the change
 * for the presentation events. Clearing goes straight to the manager; setting first passes the
 * envelope rule when the note is an envelope tick, and needs the content store. The rule itself
 * only reads the notes and adds clearing actions as consequences, which go through this same Do
 * after the new tick is written.
 */
#include "game/local/LocalActionTakeNoteInViriSheet.h"

#include "core/logging/M.h"
#include "game/events/LocalActionFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"

namespace Vesko {

namespace {
constexpr const char* kChannel = "LocalActionTakeNoteInViriSheet";
}

void LocalActionTakeNoteInViriSheet::Do(const DataStore::VeskoDataStore* dataStore, LocalGameData& localGameData,
                                        const Data::GameData& readonlyGameData) {
  Data::ViriSheetNotes* notes = localGameData.LocalViriSheetNotes().get();
  if (!notes) {
    QztLogger::M::LogError(kChannel, "No local notes to write in: " + ToString());
    return;
  }
  const auto& n = m_NewViriSheetNote;
  // Clearing returns before the envelope rule, so the consequences that rule adds, which all have
  // Enable false, cannot add further ones.
  if (!n.Enable) {
    m_ChangesDone = Data::ViriSheetNotesManager::RemoveNote(*notes, n.PlayerId, n.CardIndex, n.Note);
    return;
  }
  if (n.PlayerId == Data::ViriSheetNotes::EnvelopeId && n.Note == Data::EViriSheetNote::Tick &&
      !_ApplyEnvelopeRule(*notes, localGameData, readonlyGameData))
    return;
  if (!dataStore) {
    QztLogger::M::LogError(kChannel, "No content to write the note under: " + ToString());
    return;
  }
  m_ChangesDone = Data::ViriSheetNotesManager::WriteNote(*dataStore, *notes, n.PlayerId, n.CardIndex, n.Note);
}

bool LocalActionTakeNoteInViriSheet::_ApplyEnvelopeRule(const Data::ViriSheetNotes& notes,
                                                        const LocalGameData& localGameData,
                                                        const Data::GameData& readonlyGameData) {
  const auto& deck = readonlyGameData.CardDeck();
  const int cardIndex = m_NewViriSheetNote.CardIndex;
  // The range test comes before the shift because a negative or too large shift count is
  // undefined. Card index 5, for example, becomes the one-bit id 1 << 5 = 32, which the deck looks
  // up.
  const Data::GameCardDeck::Category* category =
      deck && cardIndex >= 0 && cardIndex < Data::GameCardDeck::kMaxCards
          ? deck->GetCategoryForCardId(Data::GameCardId(std::int64_t{1} << cardIndex))
          : nullptr;
  if (!category) {
    QztLogger::M::LogError(kChannel, "The envelope tick names no card of the deck: " + ToString());
    return false;
  }
  std::vector<int> categoryCards;
  category->CardSet.UnpackIndicesInto(categoryCards);

  // A card of the category the seat's automatic notes put in the envelope settles it.
  const auto seat = localGameData.LocalPlayerId() ? readonlyGameData.GetPlayerById(*localGameData.LocalPlayerId())
                                                  : nullptr;
  // With no local seat, no such player or no automatic notes this stays null, and only the manual
  // ticks matter then.
  const Data::ViriSheetNotes* automatic = seat ? seat->AssistedViriSheetNotes().get() : nullptr;
  if (const auto* automaticEnvelope = automatic ? automatic->GetEnvelopeInfo() : nullptr)
    for (const int card : categoryCards)
      if (automaticEnvelope->CellHas(card, Data::EViriSheetNote::Tick)) return false;

  // Read before the new tick is written, so only earlier ticks are found. With cards 3, 4 and 5 in
  // the category and 3 ticked, ticking 4 writes 4 and then clears 3.
  if (const auto* envelope = notes.GetEnvelopeInfo())
    for (const int card : categoryCards)
      if (envelope->CellHas(card, Data::EViriSheetNote::Tick))
        _AddConsequence(std::make_shared<LocalActionTakeNoteInViriSheet>(View::NewViriSheetNote{
            Data::ViriSheetNotes::EnvelopeId, card, Data::EViriSheetNote::Tick, false, false}));
  return true;
}

Feedback::FeedbackPtr LocalActionTakeNoteInViriSheet::CreateFeedback(
    Events::Feedback::LocalActionFeedbackEventDispatchers& dispatchers) {
  return Feedback::MakeFeedbackDispatchEvent(dispatchers.TakeNoteInViriSheetItemDispatcher, this);
}

Feedback::FeedbackPtr LocalActionTakeNoteInViriSheet::UndoFeedback(
    Events::Feedback::LocalActionFeedbackEventDispatchers& dispatchers) {
  return Feedback::MakeFeedbackDispatchEvent(dispatchers.UndoTakeNoteInViriSheetItemDispatcher, this);
}

std::string LocalActionTakeNoteInViriSheet::ToString() const {
  const auto& n = m_NewViriSheetNote;
  return "LocalActionTakeNoteInViriSheet: " + n.PlayerId + " card " + std::to_string(n.CardIndex) + " note " +
         std::to_string(Data::ToBits(n.Note)) + (n.Enable ? " set" : " cleared");
}

}  // namespace Vesko
