/*
 * Fills the shared JSON type registry with the action classes, some directly and the rest through
 * one helper per family. A new action has to be added here or in one of those helpers before it
 * can be read by its type name.
 */
#include "game/actions/ActionTypes.h"

#include "engine/json/TypeRegistry.h"
#include "game/actions/ActionAddLobbyPlayer.h"
#include "game/actions/ActionDrawViriCard.h"
#include "game/actions/ActionEndTurn.h"
#include "game/actions/ActionMove.h"
#include "game/actions/ActionRollDice.h"
#include "game/actions/ActionSetPlayerAITakeover.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/ActionSetViriSheetDataForComparison.h"
#include "game/actions/ActionStartGame.h"
#include "game/actions/ActionStartTurn.h"
#include "game/actions/DeductionActionTypes.h"
#include "game/actions/DiceRollReplayData.h"
#include "game/actions/LobbyActionTypes.h"
#include "game/actions/LocalPlaySetupActions.h"
#include "game/actions/ViriCardChoiceActions.h"

namespace Vesko::Action {

void RegisterActionTypes() {
  // A local static is initialised once, even when several threads call at the same time, which
  // makes repeated calls harmless for helpers that have no guard of their own. No helper may call
  // RegisterActionTypes back, since re-entering the initialiser is undefined behaviour.
  static const bool registered = [] {
    auto& registry = Engine::Json::TypeRegistry::Instance();
    registry.Register<ActionAddLobbyPlayer>();
    registry.Register<ActionStartTurn>();
    registry.Register<ActionStartGame>();
    registry.Register<ActionRollDice>();
    registry.Register<ActionMove>();
    registry.Register<ActionEndTurn>();
    registry.Register<ActionSetPlayerAITakeover>();
    registry.Register<ActionDrawViriCard>();
    // Peers send it inside the roll.
    registry.Register<View::DiceRollReplayData>();
    RegisterSeatStateActionTypes();
    RegisterLobbyActionTypes();
    RegisterDeductionActionTypes();
    RegisterViriCardActionTypes();
    RegisterLocalPlaySetupActionTypes();
    PostGameAnalysis::RegisterPostGameAnalysisActionTypes();
    return true;
  }();
  (void)registered;
}

}  // namespace Vesko::Action
