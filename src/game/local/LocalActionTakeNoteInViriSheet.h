#pragma once
// Sets or clears one note of this device's manual notes, as the player's
// input asked. An envelope tick keeps one ticked card per category: it is
// refused while the seat's automatic notes already tick a card of that
// category in the envelope, and otherwise clears the earlier manual ticks
// of the category by consequences of its own, in card order (a card that
// already held the tick is among them, so ticking it again unticks it).
// What changed is kept for the presenters, which show exactly that.

#include "game/events/payloads/NewViriSheetNote.h"
#include "game/local/LocalAction.h"
#include "game/state/ViriSheetNotesManager.h"

namespace Vesko {

class LocalActionTakeNoteInViriSheet : public LocalAction {
public:
  using NoteChangeAction = Data::ViriSheetNotesManager::NoteChangeAction;

  explicit LocalActionTakeNoteInViriSheet(View::NewViriSheetNote newViriSheetNote)
      : m_NewViriSheetNote(std::move(newViriSheetNote)) {}

  void Do(const DataStore::VeskoDataStore* dataStore, LocalGameData& localGameData,
          const Data::GameData& readonlyGameData) override;
  void Undo(const DataStore::VeskoDataStore* /*dataStore*/, LocalGameData& /*localGameData*/) override {}
  // A dispatch of this action on the take-note presentation dispatcher.
  Feedback::FeedbackPtr CreateFeedback(Events::Feedback::LocalActionFeedbackEventDispatchers& dispatchers) override;
  Feedback::FeedbackPtr UndoFeedback(Events::Feedback::LocalActionFeedbackEventDispatchers& dispatchers) override;
  std::string ToString() const override;

  const View::NewViriSheetNote& NewViriSheetNote() const { return m_NewViriSheetNote; }
  // No owner and no changes when nothing was written.
  const NoteChangeAction& ChangesDone() const { return m_ChangesDone; }

private:
  // Whether the envelope rule lets the tick be written; adds the clearing consequences.
  bool _ApplyEnvelopeRule(const Data::ViriSheetNotes& notes, const LocalGameData& localGameData,
                          const Data::GameData& readonlyGameData);

  View::NewViriSheetNote m_NewViriSheetNote;
  NoteChangeAction m_ChangesDone{{}, {}, 0};
};

}  // namespace Vesko
