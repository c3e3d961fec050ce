/*
 * Creates the debug system on first request, and in the development flavour starts its session
 * with both log sinks.
 */
#include "diagnostics/DevelopmentAppServices.h"

#include "diagnostics/debug/DebugSystem.h"
#include "diagnostics/debug/FileLogHandler.h"
#include "diagnostics/debug/UILogHandler.h"

namespace Vesko::Diagnostics {

DevelopmentAppServices::DevelopmentAppServices(EBuildFlavour flavour) : m_Flavour(flavour) {}
// Defined here, where DebugSystem is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
DevelopmentAppServices::~DevelopmentAppServices() = default;

// Ownership stays here despite the name: later calls return the same pointer without a second
// Init, and it is valid only while this object lives.
IDebugSystem* DevelopmentAppServices::TakeDebugSystem() {
  if (!m_DebugSystem) {
    m_DebugSystem = std::make_unique<Qzt::Debugging::DebugSystem>();
    if (m_Flavour == EBuildFlavour::Development)
      m_DebugSystem->Init(kAssemblyName, {std::make_shared<Qzt::Debugging::FileLogHandler>(),
                                          std::make_shared<Qzt::Debugging::UILogHandler>()});
  }
  return m_DebugSystem.get();
}

}  // namespace Vesko::Diagnostics
