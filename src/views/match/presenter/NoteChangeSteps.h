#pragma once
// The steps that replay recorded viri-sheet note changes as the sheet's
// note animations, shared by both match presenters: one note dispatch per
// change of a cell's record, and the records of one sheet owner on one
// target column in order.

#include <memory>
#include <string>

#include "game/state/ViriSheetChanges.h"

namespace Vesko::Events {
class EventDispatcherRegistry;
}
namespace Vesko::Feedback {
class SequentialFeedback;
}

namespace Vesko::View::NoteChangeSteps {

// A ViriSheetNewNoteDispatcher step per entry of the record, in order, each
// marked automatic or not; empty without a registry.
std::shared_ptr<Feedback::SequentialFeedback> CellChain(Events::EventDispatcherRegistry* registry,
                                                        const ViriSheetChanges::NoteChangeAction& cellChanges,
                                                        bool automatic);

// The cell chains (automatic) of every record the owner's sheet got on the
// target column, in order; empty when there are none.
std::shared_ptr<Feedback::SequentialFeedback> ForTarget(Events::EventDispatcherRegistry* registry,
                                                        const std::string& owner, const ViriSheetChanges& changesDone,
                                                        const std::string& targetPlayer);

}  // namespace Vesko::View::NoteChangeSteps
