/*
 * Puts the lobby action classes into the one shared JSON type registry, one call per class. A
 * further lobby action that has to be found through that registry needs its own line in this list.
 */
#include "game/actions/LobbyActionTypes.h"

#include "engine/json/TypeRegistry.h"
#include "game/actions/ActionAddLobbyPlayer.h"
#include "game/actions/ActionCloseLobby.h"
#include "game/actions/ActionCreateLobby.h"
#include "game/actions/ActionRemoveLobbyPlayer.h"
#include "game/actions/ActionReserveLobbySlot.h"
#include "game/actions/ActionSetLobbyPlayerState.h"
#include "game/actions/ActionSetLobbyPlayerSuspect.h"
#include "game/actions/LobbySettingActions.h"

namespace Vesko::Action {

void RegisterLobbyActionTypes() {
  // Held by reference, since the registrations must land in the shared instance and not in a copy.
  auto& r = Engine::Json::TypeRegistry::Instance();
  r.Register<ActionCreateLobby>();
  r.Register<ActionUpdateLobby>();
  r.Register<ActionReserveLobbySlot>();
  r.Register<ActionUnreserveLobbySlot>();
  r.Register<ActionAddLobbyPlayer>();
  r.Register<ActionRemoveLobbyPlayer>();
  r.Register<ActionSetLobbyPlayerState>();
  r.Register<ActionToggleLobbyReady>();
  r.Register<ActionSetLobbyPlayerSuspect>();
  r.Register<ActionSetLobbyPlayerCustomisationData>();
  r.Register<ActionSetLobbyPlayerViriSheetAssistantMode>();
  r.Register<ActionSetAIDifficulty>();
  // This class lives in Vesko, not Vesko::Action; the unqualified name is found through the
  // enclosing namespace.
  r.Register<ActionSetLobbyGameDifficulty>();
  r.Register<ActionSetLobbyStep>();
  r.Register<ActionSetRoomName>();
  r.Register<ActionStartLobbyCountdown>();
  r.Register<ActionCloseLobby>();
}

}  // namespace Vesko::Action
