#pragma once
// The maker's games as the platform's server names them; every cloud save
// belongs to one of them. There is no value 7.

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

}  // namespace Orbix::Cloud::Shared::Domain::Values
