#pragma once
// The room service's real client, made with these settings.

#include <memory>

#include "net/rellix/IRellixClient.h"

namespace Qzt::Network::Rellix {

std::shared_ptr<IRellixClient> MakeRellixClient(const ClientSettings& settings);

}  // namespace Qzt::Network::Rellix
