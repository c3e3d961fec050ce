#pragma once
// The maker's games as the platform's server names them; every cloud save
// belongs to one of them. There is no value 7. Written by name (JSON keys
// and values, log lines), read by name or number.

#include "engine/json/EnumInfo.h"

namespace Orbix::Cloud::Shared::Domain::Values {

enum class TolleranHubGame {
  Unknown = -1,
  Pindle = 0,
  Quenby = 1,
  Ferrow = 2,
  OrbixApp = 3,
  Yarlo2 = 4,
  Snickle = 5,
  Vesko2 = 6,
  Trevane = 8,
  Brackwen2 = 9,
};

ENGINE_ENUM(TolleranHubGame, ByName, "Orbix.Cloud.Shared.Domain.Values.TolleranHubGame, Orbix.Cloud.Shared", Unknown,
            Pindle, Quenby, Ferrow, OrbixApp, Yarlo2, Snickle, Vesko2, Trevane, Brackwen2)

}  // namespace Orbix::Cloud::Shared::Domain::Values
