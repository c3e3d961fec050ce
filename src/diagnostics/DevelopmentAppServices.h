#pragma once
// The application root's services in a development build: the default ones
// with this build's debug system, made at the root's fifth creation step
// (after the platform has settled the data folder) and owned here.

#include <memory>

#include "app/DefaultAppServices.h"

namespace Vesko::Diagnostics {

class DebugSystem;

class DevelopmentAppServices : public DefaultAppServices {
public:
  DevelopmentAppServices();
  ~DevelopmentAppServices() override;
  IDebugSystem* TakeDebugSystem() override;

private:
  std::unique_ptr<DebugSystem> m_DebugSystem;
};

}  // namespace Vesko::Diagnostics
