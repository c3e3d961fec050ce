#pragma once
// The check of a network that was given none: every received message is
// refused, with an error on the log. A network fails closed, since peers
// are not trusted; an accept-all check is something a caller asks for.

#include <string>

#include "game/host/IGameMessageValidator.h"

namespace Vesko::Host {

class RefusingMessageValidator final : public IGameMessageValidator {
public:
  // The refusals go on the log channel of the network that holds it.
  explicit RefusingMessageValidator(std::string logChannel) : m_LogChannel(std::move(logChannel)) {}

  bool AcceptAction(const Logic::GameContext& context, const Qzt::Network::NetworkMessage& message,
                    const Action::BaseAction& action) override;
  bool AcceptGameData(const Logic::GameContext& context, const Qzt::Network::NetworkMessage& message,
                      const Data::GameData& gameData) override;

private:
  std::string m_LogChannel;
};

}  // namespace Vesko::Host
