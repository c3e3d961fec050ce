/*
 * Turns recorded note changes into feedback sequences that send one new-note event per change when
 * they are played. ForTarget picks the records that one owner's sheet holds for a target column
 * and nests a CellChain for each, so the order of the records and the order inside a record both
 * carry over.
 */
#include "views/match/presenter/NoteChangeSteps.h"

#include <utility>

#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/events/payloads/NewViriSheetNote.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/SequentialFeedback.h"

namespace Vesko::View::NoteChangeSteps {

std::shared_ptr<Feedback::SequentialFeedback> CellChain(Events::EventDispatcherRegistry* registry,
                                                        const ViriSheetChanges::NoteChangeAction& cellChanges,
                                                        bool automatic) {
  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  // The dispatcher below is reached through the registry, so this check has to come first; the
  // caller gets an empty sequence, not null.
  if (registry == nullptr) return steps;
  for (const auto& change : cellChanges.ChangesMade) {
    NewViriSheetNote note;
    note.PlayerId = change.TargetPlayer;
    note.CardIndex = cellChanges.CardIndex;
    note.Note = change.Note;
    note.Enable = change.Added;
    note.Automatic = automatic;
    steps->Add(Feedback::MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.ViriSheetNewNoteDispatcher,
                                                   std::move(note)));
  }
  return steps;
}

std::shared_ptr<Feedback::SequentialFeedback> ForTarget(Events::EventDispatcherRegistry* registry,
                                                        const std::string& owner, const ViriSheetChanges& changesDone,
                                                        const std::string& targetPlayer) {
  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  const ViriSheetChanges::ChangesByTarget& byTarget = changesDone.GetChanges(owner);
  // Looked up with find, since a target without records is a normal case that yields an empty
  // sequence.
  const auto it = byTarget.find(targetPlayer);
  if (it == byTarget.end()) return steps;
  for (const ViriSheetChanges::NoteChangeAction& action : it->second) steps->Add(CellChain(registry, action, true));
  return steps;
}

}  // namespace Vesko::View::NoteChangeSteps
