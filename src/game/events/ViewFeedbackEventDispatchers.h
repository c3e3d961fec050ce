#pragma once
// The match's view-feedback group: presentation instructions from the
// presenters, the presentation steps and the views to the views. Every one
// is raised through a dispatch step, and its handlers return a step or null.
// Object payloads are shared pointers that live as long as the match.

#include <memory>
#include <string>
#include <vector>

#include "core/datastore/OrderedMap.h"
#include "engine/math/Color.h"
#include "game/content/ECardCategory.h"
#include "game/content/EViriCardTarget.h"
#include "game/events/FeedbackEventDispatcher.h"
#include "game/events/InputEventDispatcher.h"
#include "game/events/payloads/ECutscene.h"
#include "game/events/payloads/EFTUEStep.h"
#include "game/events/payloads/EInteractionType.h"
#include "game/events/payloads/ERequestViewPosition.h"
#include "game/events/payloads/ETurnBannerPosition.h"
#include "game/events/payloads/EVignetteEdge.h"
#include "game/events/payloads/EViriSheetMode.h"
#include "game/events/payloads/HighlightCellArgs.h"
#include "game/events/payloads/HighlightColumnsArgs.h"
#include "game/events/payloads/HighlightRowsArgs.h"
#include "game/events/payloads/NewViriSheetNote.h"
#include "game/state/GameCardId.h"
#include "game/state/GameCardSet.h"
#include "game/utils/Coord.h"

// Carried by pointer; the views' work fills them in.
namespace Vesko::View {
class PlayerView;
class SuggestionCardView;
}  // namespace Vesko::View
namespace Vesko::Data {
class ViriSheetNotes;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::Events::Feedback {

class ViewFeedbackEventDispatchers {
public:
#define VESKO_DISPATCHER_KIND FeedbackEventDispatcher
#define VESKO_DISPATCHER_LIST "game/events/lists/ViewFeedbackDispatchers.def"
#include "game/events/DispatcherGroup.inc"
};

}  // namespace Vesko::Events::Feedback
