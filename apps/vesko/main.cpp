// The game executable. It reads its options, registers the saved-data types,
// and, with no display, plays one seeded match between four computer seats
// through the real match logic with a line for every action; then it opens
// the player's store, creates the application root (which builds every
// service in order), runs the frame loop for a few frames and quits in order.
//
// Exit codes: 0 done; 1 the headless match failed; 2 the command line was not
// understood (the usage is on stderr); 3 the player's store could not be
// written at the end (the file there is left as it was, and the log says why).

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/AppController.h"
#include "app/services/AvatarPictures.h"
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
#include "engine/scene/SceneObject.h"
#include "game/actions/ActionTypes.h"
#include "game/simulation/Simulation.h"
#include "game/state/StateTypes.h"
#include "game/state/avatar/AvatarTypes.h"
#include "game/utils/SeededRandom.h"

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitStoreNotWritten = 3;

struct Option {
  const char* name;
  const char* value;  // the value's name, or null for a flag alone
  const char* help;
};

constexpr Option kOptions[] = {
    {"--help", nullptr, "print these options and exit"},
    {"--version", nullptr, "print the version and exit"},
    {"--headless", nullptr, "run without a window even when a display is there"},
    {"-seed", "<n>", "the headless match's seed (default 1); a seed plays the same match every run"},
    {"--load", "<name>", "load the saved match <name> (development)"},
    {"-persistentPathOverride", "<dir>", "keep the player's data in <dir>"},
    {"-resetPlayerPrefs", nullptr, "empty the player's stored data at start-up"},
    {"-muteEngineLog", nullptr, "write no log lines to the console"},
};

std::string Usage() {
  std::string text = "usage: vesko [options]\n\noptions:\n";
  for (const Option& o : kOptions) {
    std::string left = std::string(o.name) + (o.value ? std::string(" ") + o.value : "");
    left.resize(std::max<std::size_t>(left.size() + 2, 32), ' ');
    text += "  " + left + o.help + "\n";
  }
  return text;
}

// Empty when every argument is an option with its value; else the first that
// is not. A value option given last, without its value, is ignored.
std::string FirstUnknownArgument(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const Option* found = nullptr;
    for (const Option& o : kOptions)
      if (arg == o.name) found = &o;
    if (!found) return arg;
    if (found->value) ++i;
  }
  return {};
}

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

}  // namespace

int main(int argc, char** argv) {
  using QztLogger::M;
  Engine::Application::SetCommandLine(argc, argv);
  if (Engine::Application::HasFlag("--help")) {
    std::fputs(Usage().c_str(), stdout);
    return 0;
  }
  if (Engine::Application::HasFlag("--version")) {
    std::printf("%s %s\n", Engine::Application::ProductName().c_str(), Engine::Application::Version().c_str());
    return 0;
  }
  if (const std::string unknown = FirstUnknownArgument(argc, argv); !unknown.empty()) {
    std::fprintf(stderr, "vesko: unknown option '%s'\n\n%s", unknown.c_str(), Usage().c_str());
    return kExitUsage;
  }
  M::Init();
  // Before any save or message is read.
  Vesko::Data::RegisterStateTypes();
  Vesko::RegisterAvatarTypes();
  Vesko::Action::RegisterActionTypes();
  // Pictures that arrive with a peer's avatar are fetched as it is read.
  Vesko::AvatarPictures::Install();

  // Desktop start-up options.
  std::string overridePath;
  if (Engine::Application::TryGetArgument("-persistentPathOverride", overridePath)) {
    Qzt::FileSystem::Application::SetPersistentDataPath(overridePath);
  }
  const std::string dataPath = Qzt::FileSystem::Application::persistentDataPath();
  M::Log("Vesko", "persistent data at " + dataPath);

  const bool headless = !HasDisplay() || Engine::Application::HasFlag("--headless");
  M::Log("Vesko", headless ? "no display: headless run" : "display found; the window arrives with the renderer");

  Vesko::Utils::SeededRandom rng(0);
  std::string draws;
  for (int i = 0; i < 8; ++i) draws += (i ? " " : "") + std::to_string(rng.Next(100));
  M::Log("Vesko", "seeded generator, seed 0: " + draws);

  if (headless) {
    // "-seed N" replays a match seen before; the default is the same match
    // every run. The match runs before the player's stored preferences are
    // open, so that a stored name cannot change what a seed plays.
    std::string seedText = "1";
    Engine::Application::TryGetArgument("-seed", seedText);
    int seed = 1;
    try {
      seed = std::stoi(seedText);
    } catch (const std::exception&) {
      M::LogError("Vesko", "-seed takes a whole number, not '" + seedText + "'; playing seed 1");
    }
    Vesko::Simulation::Simulation::SimulationSettings settings;
    settings.NumPlayers = 4;
    Vesko::Simulation::Simulation::RunOptions run;
    run.Seed = seed;
    run.WriteSoftlocksToDisk = true;
    run.OutputFolder = dataPath;
    run.TurnLog = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
    std::printf("a headless match between %d computer seats, seed %d\n", settings.NumPlayers, seed);
    std::fflush(stdout);
    // The seats' own log lines would bury the account of the match.
    M::SetLogsEnabled(false);
    try {
      const auto result = Vesko::Simulation::Simulation::Play(settings, nullptr, run);
      M::SetLogsEnabled(true);
      std::printf("%d turns, %d accusations, %d updates\n", result.Turns, result.Accusations, result.Updates);
    } catch (const std::exception& e) {
      M::SetLogsEnabled(true);
      M::LogError("Vesko", std::string("the headless match failed: ") + e.what());
      return 1;
    }
    std::fflush(stdout);
  }

  using Qzt::Storage::SaveData;
  const std::string storePath = dataPath + "/SaveData.vz2";
  auto storage = std::make_shared<Qzt::Storage::FilePersistentStorage<SaveData>>(
      storePath, std::make_shared<Qzt::Storage::Serializers::JsonSerializer<SaveData>>());
  Qzt::Storage::PersistentStorage::Init(storage);
  if (Engine::Application::HasFlag("-resetPlayerPrefs")) Qzt::Storage::PersistentStorage::DeleteAll();

  // The application root builds every service in order as it is created;
  // the scene object lives until the frame loop tears the scenes down.
  Engine::SceneObject::Create("AppController")->AddComponent<Vesko::AppController>();
  std::string loadName;
  if (Engine::Application::TryGetArgument("--load", loadName)) {
    M::LogWarning("Vesko", "--load " + loadName + ": this build has no game controller to load a saved match with");
  }

  int frames = 0;
  Engine::FrameLoop::AddHook(Engine::FrameHook::EndFrame, [&frames] {
    if (++frames == 3) Engine::Application::Quit(0);
  });
  const int code = Engine::FrameLoop::Run();
  M::Log("Vesko", "frame loop ran " + std::to_string(frames) + " frames; quit with code " + std::to_string(code));
  if (!Qzt::Storage::PersistentStorage::Save()) {
    M::LogError("Vesko", "the player's data could not be saved to " + storePath +
                             "; what was there is left as it was (the reason is above). Quitting with code " +
                             std::to_string(kExitStoreNotWritten));
    return kExitStoreNotWritten;
  }
  return code;
}
