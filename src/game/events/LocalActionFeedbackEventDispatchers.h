#pragma once
// The notes system's presentation group: the local actions' presentations
// are dispatch steps on these, queued in the notes system's own queue.

#include "game/events/FeedbackEventDispatcher.h"

// The local actions are declared by the notes system's work; only pointers are needed here.
namespace Vesko {
class LocalActionTakeNoteInViriSheet;
class LocalActionEraseNotesInViriSheet;
}  // namespace Vesko

namespace Vesko::Events::Feedback {

class LocalActionFeedbackEventDispatchers {
public:
#define VESKO_DISPATCHER_KIND FeedbackEventDispatcher
#define VESKO_DISPATCHER_LIST "game/events/lists/LocalActionFeedbackDispatchers.def"
#include "game/events/DispatcherGroup.inc"
};

}  // namespace Vesko::Events::Feedback
