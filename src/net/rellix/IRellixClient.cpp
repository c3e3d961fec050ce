#include "net/rellix/IRellixClient.h"

namespace Qzt::Network::Rellix {

// The service's causes 0 to 17 are the library's, by number and name.
std::string ToString(EServiceDisconnectCause cause) {
  if (cause == EServiceDisconnectCause::ApplicationQuit) return "ApplicationQuit";
  return Qzt::Network::ToString(static_cast<EDisconnectCause>(cause));
}

}  // namespace Qzt::Network::Rellix
