/*
 * Registers the actions around suggesting, answering, questioning, accusing and ending the game.
 */
#include "game/actions/DeductionActionTypes.h"

#include "engine/json/TypeRegistry.h"
#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionEndGame.h"
#include "game/actions/ActionFollowUpQuestion.h"
#include "game/actions/ActionPickFollowUpQuestionPlayer.h"
#include "game/actions/ActionSuggest.h"
#include "game/actions/ActionSuggestionReply.h"

namespace Vesko::Action {

// There is no guard against repetition here; RegisterActionTypes provides it by running this
// inside its one-time initialiser.
void RegisterDeductionActionTypes() {
  auto& registry = Engine::Json::TypeRegistry::Instance();
  registry.Register<ActionSuggest>();
  registry.Register<ActionSuggestionReply>();
  registry.Register<ActionFollowUpQuestion>();
  registry.Register<ActionPickFollowUpQuestionPlayer>();
  registry.Register<ActionAccuse>();
  registry.Register<ActionEndGame>();
}

}  // namespace Vesko::Action
