#include "core/filesystem/Application.h"

#include <optional>

#include "engine/core/Application.h"

namespace Qzt::FileSystem {

namespace {
// Read lazily rather than copied at static initialisation: the engine's path
// is itself configured in main(), after static initialisers have run.
std::optional<std::string> s_PersistentDataPathOverride;
}  // namespace

std::string Application::persistentDataPath() {
  if (s_PersistentDataPathOverride) return *s_PersistentDataPathOverride;
  return Engine::Application::PersistentDataPath();
}

void Application::SetPersistentDataPath(const std::string& path) { s_PersistentDataPathOverride = path; }

void Application::ResetPersistentDataPath() { s_PersistentDataPathOverride.reset(); }

}  // namespace Qzt::FileSystem
