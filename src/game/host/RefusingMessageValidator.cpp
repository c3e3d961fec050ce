/*
 * Turns down actions and game states alike: an error line names the sender's actor number, then
 * the caller gets false.
 */
#include "game/host/RefusingMessageValidator.h"

#include "core/logging/M.h"
#include "game/actions/BaseAction.h"
#include "game/host/room/IMultiplayerController.h"

namespace Vesko::Host {

// The context is not consulted, so the answer cannot depend on the state of the match or on who
// sent the message.
bool RefusingMessageValidator::AcceptAction(const Logic::GameContext& /*context*/,
                                            const Qzt::Network::NetworkMessage& message,
                                            const Action::BaseAction& action) {
  QztLogger::M::LogErrorF(m_LogChannel, "Refused {0} from actor {1}: this network was given no message validator",
                          action.ToString(), message.SenderActorNumber);
  return false;
}

bool RefusingMessageValidator::AcceptGameData(const Logic::GameContext& /*context*/,
                                              const Qzt::Network::NetworkMessage& message,
                                              const Data::GameData& /*gameData*/) {
  // Only the sender is logged here; the refused state itself is left out, whereas a refused action
  // is logged with its text.
  QztLogger::M::LogErrorF(m_LogChannel,
                          "Refused a game state from actor {0}: this network was given no message validator",
                          message.SenderActorNumber);
  return false;
}

}  // namespace Vesko::Host
