#include "diagnostics/DevelopmentAppServices.h"

#include "core/filesystem/Application.h"
#include "diagnostics/debug/DebugSystem.h"

namespace Vesko::Diagnostics {

DevelopmentAppServices::DevelopmentAppServices() = default;
DevelopmentAppServices::~DevelopmentAppServices() = default;

IDebugSystem* DevelopmentAppServices::TakeDebugSystem() {
  if (!m_DebugSystem) m_DebugSystem = std::make_unique<DebugSystem>(Qzt::FileSystem::Application::persistentDataPath());
  return m_DebugSystem.get();
}

}  // namespace Vesko::Diagnostics
