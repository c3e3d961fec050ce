#include "net/rellix/RellixClientFactory.h"

namespace Qzt::Network::Rellix {

// The real client is not in this build yet: the facade logs that it stays
// offline.
std::shared_ptr<IRellixClient> MakeRellixClient(const ClientSettings& /*settings*/) { return nullptr; }

}  // namespace Qzt::Network::Rellix
