// The game executable. It grows with the application shell: today it brings
// up the core services the way the desktop build does, runs the frame loop
// headless for a few frames, logs what it did and quits in order.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/filesystem/Application.h"
#include "core/logging/M.h"
#include "core/storage/FilePersistentStorage.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/SaveData.h"
#include "core/storage/serializers/JsonSerializer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "game/utils/SeededRandom.h"

namespace {

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

}  // namespace

int main(int argc, char** argv) {
  using QztLogger::M;
  Engine::Application::SetCommandLine(argc, argv);
  M::Init();

  // Desktop start-up options.
  std::string overridePath;
  if (Engine::Application::TryGetArgument("-persistentPathOverride", overridePath)) {
    Qzt::FileSystem::Application::SetPersistentDataPath(overridePath);
  }
  const std::string dataPath = Qzt::FileSystem::Application::persistentDataPath();
  M::Log("Vesko", "persistent data at " + dataPath);

  using Qzt::Storage::SaveData;
  auto storage = std::make_shared<Qzt::Storage::FilePersistentStorage<SaveData>>(
      dataPath + "/SaveData.vz2", std::make_shared<Qzt::Storage::Serializers::JsonSerializer<SaveData>>());
  Qzt::Storage::PersistentStorage::Init(storage);
  if (Engine::Application::HasFlag("-resetPlayerPrefs")) Qzt::Storage::PersistentStorage::DeleteAll();

  const bool headless = !HasDisplay() || Engine::Application::HasFlag("--headless");
  M::Log("Vesko", headless ? "no display: headless run" : "display found; the window arrives with the renderer");

  Vesko::Utils::SeededRandom rng(0);
  std::string draws;
  for (int i = 0; i < 8; ++i) draws += (i ? " " : "") + std::to_string(rng.Next(100));
  M::Log("Vesko", "seeded generator, seed 0: " + draws);

  int frames = 0;
  Engine::FrameLoop::AddHook(Engine::FrameHook::EndFrame, [&frames] {
    if (++frames == 3) Engine::Application::Quit(0);
  });
  const int code = Engine::FrameLoop::Run();
  M::Log("Vesko", "frame loop ran " + std::to_string(frames) + " frames; quit with code " + std::to_string(code));
  Qzt::Storage::PersistentStorage::Save();
  return code;
}
