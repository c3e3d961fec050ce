#pragma once
// The application root's services with this build's debug system, made at
// the root's fifth creation step (after the platform has settled the data
// folder) and owned here. Every flavour's root gets it (the device text,
// screenshots, the diagnostics folder); the development flavour also starts
// its debug session right away: Init("Vesko") with the file sink and the
// on-screen log.

#include <memory>

#include "app/DefaultAppServices.h"
#include "diagnostics/DevelopmentTools.h"

namespace Qzt::Debugging {
class DebugSystem;
}

namespace Vesko::Diagnostics {

class DevelopmentAppServices : public DefaultAppServices {
public:
  static constexpr const char* kAssemblyName = "Vesko";

  explicit DevelopmentAppServices(EBuildFlavour flavour = ThisBuildFlavour());
  ~DevelopmentAppServices() override;
  IDebugSystem* TakeDebugSystem() override;

private:
  EBuildFlavour m_Flavour;
  std::unique_ptr<Qzt::Debugging::DebugSystem> m_DebugSystem;
};

}  // namespace Vesko::Diagnostics
