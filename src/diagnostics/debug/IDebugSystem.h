#pragma once
// The debug system as the application root sees it: a text describing the
// device for the start-up log, and a per-frame update. The debug system
// itself sits above the shell and installs itself through the root's
// services; a build without one has none (the root checks for null).

#include <string>

namespace Vesko::Diagnostics {

class IDebugSystem {
public:
  virtual ~IDebugSystem() = default;
  virtual std::string GetDeviceSpecificationText() const = 0;
  virtual void Update() = 0;
};

}  // namespace Vesko::Diagnostics
