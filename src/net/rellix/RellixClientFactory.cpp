/*
 * Builds the concrete client and puts the given settings into it; connecting is left to the
 * caller.
 */
#include "net/rellix/RellixClientFactory.h"

#include "net/rellix/client/RellixClient.h"

namespace Qzt::Network::Rellix {

std::shared_ptr<IRellixClient> MakeRellixClient(const ClientSettings& settings) {
  auto client = std::make_shared<RellixClient>();
  client->Settings() = settings;
  return client;
}

}  // namespace Qzt::Network::Rellix
