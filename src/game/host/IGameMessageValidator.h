#pragma once
// The check a received match message passes after it was decoded and before
// the match runs it: whether the peer that sent it may send it (its seat,
// its role in the room). A refused message is logged and dropped. This
// base accepts everything (tools and tests that feed their own messages);
// the match's facade uses the game's receive validator by default.

#include <string>

namespace Qzt::Network {
class NetworkMessage;
}
namespace Vesko::Action {
class BaseAction;
}
namespace Vesko::Data {
class GameData;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko {

class IGameMessageValidator {
public:
  virtual ~IGameMessageValidator() = default;
  // A code-0 action.
  virtual bool AcceptAction(const Logic::GameContext& /*context*/, const Qzt::Network::NetworkMessage& /*message*/,
                            const Action::BaseAction& /*action*/) {
    return true;
  }
  // A code-1 whole game state.
  virtual bool AcceptGameData(const Logic::GameContext& /*context*/, const Qzt::Network::NetworkMessage& /*message*/,
                              const Data::GameData& /*gameData*/) {
    return true;
  }
  // While the messages that came before a member's arrival are handled,
  // that member counts as absent: they were sent to the room as it was then
  // (the master may have driven the member's seat). Empty: nobody.
  virtual void SetArrivingMember(const std::string& /*userId*/) {}
};

}  // namespace Vesko
