// The game executable. It reads its options and registers the saved-data
// types. With a display it opens the game window; with none (or
// --headless) it plays one seeded match between four computer seats through
// the real match logic, a line for every action, and draws with the null
// renderer. Then it creates the application root (which opens the player's
// store, builds every service in order and queues the boot), shows the
// boot queue (splash, title, then the main menu), and loops until a quit:
// the main menu's Quit (confirmed), the window closed, SIGINT or SIGTERM;
// headless, once the menu is up.
//
// In a window every match is presented on its board (the match presenter
// from the in-game templates); headless, matches run without a presenter.
//
// "--quick-game ..." (QuickGameCommand.h) replaces the headless match: once
// the main menu is up it generates a match in the asked situation, saves it
// as SaveGames/generated.vz2 and hands it to the application's load, with a
// window or without; headless the program then quits once the game is
// generated and its load has run.
//
// Exit codes: 0 done; 1 the headless match failed, the headless quick game
// produced no game, or the boot did not reach the main menu; 2 the command
// line was not understood (the usage is on stderr); 3 the player's store
// could not be written at the end (the file there is left as it was, and the
// log says why).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/AppController.h"
#include "app/AppRoot.h"
#include "app/CompanionLaunch.h"
#include "app/GameController.h"
#include "app/host/AppMatchServices.h"
#include "app/tasks/BoardSceneLoader.h"
#include "app/tasks/MultiplayerConnectionHelper.h"
#include "frontend/PromptBoot.h"
#include "frontend/localplay/CompanionAppJoinGameMenu.h"
#include "frontend/localplay/LocalPlayMenus.h"
#include "frontend/host/FrontEndServices.h"
#include "frontend/mainmenu/MainMenu.h"
#include "frontend/rooms/UPlayersRooms.h"
#include "app/audio/AudioSystem.h"
#include "app/platforms/LinuxPlatform.h"
#include "app/platforms/PlatformStorage.h"
#include "app/services/AvatarPictures.h"
#include "BootScreenshots.h"
#include "FrameStats.h"
#include "FrameStatsOverlay.h"
#include "app/settings/SettingsController.h"
#include "BootMenus.h"
#include "QuickGameCommand.h"
#include "StartCommand.h"
#include "app/FrontendController.h"
#include "engine/ui/core/Image.h"
#include "frontend/lobby/LoadingScreenView.h"
#include "frontend/lobby/ResumeSteps.h"
#include "core/filesystem/Application.h"
#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "diagnostics/DevelopmentAppServices.h"
#include "diagnostics/DevelopmentTools.h"
#include "diagnostics/VirtualGamepadFeed.h"
#include "diagnostics/debug/DebugHelper.h"
#include "diagnostics/qa/QACommandRegistry.h"
#include "orbix/cloud/PlatformTransport.h"
#include "engine/assets/Texture2D.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/input/Handheld.h"
#include "engine/input/sdl/SdlInputBackend.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/ui/text/FontRegistry.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/actions/ActionTypes.h"
#include "game/feedback/StepWatchdog.h"
#include "game/logic/GameContext.h"
#include "game/logic/LoadGameLogic.h"
#include "game/simulation/Simulation.h"
#include "game/state/LoadGameData.h"
#include "game/state/StateJson.h"
#include "game/state/StateTypes.h"
#include "game/state/avatar/AvatarTypes.h"
#include "game/utils/SeededRandom.h"
#include "frontend/boot/BootMenus.h"
#include "frontend/privacy/PrivacyMenus.h"
#include "frontend/play/PlayMenus.h"
#include "frontend/profile/ProfileMenus.h"
#include "progression/screens/CaseFileMenus.h"
#include "frontend/settings/SettingsMenus.h"
#include "frontend/settings/SettingsScreen.h"
#include "engine/render/QualitySettings.h"
#include "ui/menus/GDPRFlow.h"
#include "ui/menus/MenuFactory.h"
#include "views/board/scene/BoardSceneEngineComponents.h"
#include "views/base/GameViewFactory.h"
#include "views/base/IngameViewTemplates.h"

namespace {

constexpr int kExitBootFailed = 1;
constexpr int kExitUsage = 2;
// Headless, every boot step ends without input; a boot still going after
// this many frames is stuck.
constexpr int kMaxHeadlessBootFrames = 600;
constexpr int kWindowFrameRate = 60;
constexpr int kExitStoreNotWritten = 3;
// Headless, how long a generated game's load may take before the program
// quits without waiting for it. Its resume plays timed steps (the loading
// screen's fade, the sounds' fade-in), which headless frames, drawn with no
// pause between them, pass only in real time.
constexpr std::chrono::seconds kMaxHeadlessQuickGameTime{30};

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
    {Vesko::App::QuickGameCommand::kFlag, "trigger=<name> seed=<n> ...",
     "generate a match up to the trigger's action and load it; also linear=<0|1>, attempts=<n>, load=<name>,"
     " mode=<Classic|Variant|ViriCards>, players=<3-6> (development)"},
    {Vesko::App::StartCommand::kFlag, "<game type> [<mode> <theme> <seats>]",
     "once the main menu is up, start a match (SinglePlayer, PlayWithFriends, Online, LocalPlay) as the play menu"
     " would; mode Classic, Variant or ViriCards, seats 3 to 6 (development)"},
    {Vesko::App::CompanionLaunch::kFlag, nullptr,
     "run as the companion of local play (a phone): its join screen, a phone-shaped window, the mouse as a finger,"
     " its own data folder beside the main one unless -persistentPathOverride names one"},
    {"-persistentPathOverride", "<dir>", "keep the player's data in <dir>"},
    {"-resetPlayerPrefs", nullptr, "empty the player's stored data at start-up"},
    {"-invite", "<text>", "an accepted game invitation (\"+lobby 1234\"), taken once the menus are up"},
    {"-muteEngineLog", nullptr, "write no log lines to the console"},
    {"-windowSize", "<w>x<h>", "open the game window at that size in pixels (default 1280x720)"},
    {"-screenshotDir", "<dir>", "write a picture of the window per boot phase into <dir> (development)"},
    {"-screenshotOnLine", "<text>", "with -screenshotDir: a picture after the first log line holding <text> (several: a|b)"},
    {"-screenshotFrames", "<n>", "the frames between that line and its picture (default 2)"},
    {"-quitAfterMainMenu", nullptr, "quit in order once the main menu shows (development)"},
    {"-skipTitleWait", nullptr, "the title screen waits for no key or click, and the splash takes no time (development)"},
    {"-skipSplash", nullptr, "the splash screen's steps take no time (development)"},
    {"-skipPrivacyFlow", nullptr, "no age gate nor privacy popup: the flow finishes at once and stores nothing (development)"},
    {"-skipTutorials", nullptr, "every first-time tutorial counts as seen, as on a player's profile that has seen them all (development)"},
    {"-timeScale", "<x>", "run the game's clock x times as fast, 0.1 to 100 (default 1; development)"},
    {"-renderEvery", "<n>", "draw every n-th frame only, at most 60 drawn a second, 1 to 30 (default 1; development)"},
    {"-stepTimeLimit", "<s>", "log a presentation step still running after <s> seconds of game time (development)"},
    {"-frameStats", "<s>", "log the frames a second and the CPU time a frame every <s> seconds of real time (development)"},
    {"-showFrameStats", nullptr, "show the frames a second and the CPU time a frame in the window's corner (development)"},
    {"-roomServer", "<host:port>", "the room server online play connects to (default: $VESKO_ROOM_SERVER)"},
    {"-platformService", "<https://host:port>", "the platform service cloud calls go to (default: $VESKO_PLATFORM_SERVICE)"},
    {"-platformCatalogueRoot", "<url>", "root of the platform's catalogues (default: $VESKO_PLATFORM_CATALOGUE_ROOT, else the service's own)"},
    {"-platformCa", "<file>", "a PEM certificate trusted for the platform beside the system's (default: $VESKO_PLATFORM_CA)"},
    {"-qaPort", "<port>", "take QA commands as JSON lines on 127.0.0.1:<port> (development builds)"},
    {"-debugKeys", nullptr, "the debug helper's keys answer: S, F, F1, F2, left Shift (development builds)"},
    {"--open-menu", "<class>", "once the main menu shows, open the front end's menu of that class over it (development builds)"},
    {"-virtualGamepad", "<path>", "attach a virtual gamepad played from the lines written to <path> (development builds)"},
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
// The command of its flag when the command line holds the flag (Command's
// Words and Parse); false, with the error and the usage printed, when the
// flag's words do not parse.
template <class Command>
bool ParseCommandFlag(std::optional<Command>& command) {
  const auto words = Command::Words(Engine::Application::CommandLineArgs());
  if (!words) return true;
  std::string error;
  command = Command::Parse(*words, error);
  if (command) return true;
  std::fprintf(stderr, "vesko: %s: %s\n\n%s", Command::kFlag, error.c_str(), Usage().c_str());
  return false;
}

std::string FirstUnknownArgument(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const Option* found = nullptr;
    for (const Option& o : kOptions)
      if (arg == o.name) found = &o;
    if (!found) return arg;
    if (arg == Vesko::App::StartCommand::kFlag) {
      // Its words are its own to check.
      while (i + 1 < argc && argv[i + 1][0] != '-') ++i;
      continue;
    }
    if (arg == Vesko::App::QuickGameCommand::kFlag) {
      // Its words, key=value each, are its own to check.
      while (i + 1 < argc && std::string(argv[i + 1]).find('=') != std::string::npos && argv[i + 1][0] != '-') ++i;
      continue;
    }
    if (found->value) ++i;
  }
  return {};
}

// Whether the loaded match's replay is still running.
bool Replaying(Vesko::AppController& app) {
  const Vesko::Logic::GameContext* context = app.m_GameController ? app.m_GameController->GameContext() : nullptr;
  return context && dynamic_cast<const Vesko::Logic::LoadGameLogic*>(context->GetGameLogic()) != nullptr;
}

// A display server, or SDL's offscreen driver, which draws without one.
bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return (x && *x) || (w && *w) || (driver && std::string(driver) == "offscreen");
}

// "-windowSize <w>x<h>": the window's size. A size that does not read, or
// one outside 320x240 to 7680x4320, keeps the default with an error line.
void ApplyWindowSize(Engine::WindowSettings& window) {
  std::string text;
  if (!Engine::Application::TryGetArgument("-windowSize", text)) return;
  int width = 0, height = 0;
  char x = 0, rest = 0;
  std::istringstream in(text);
  const bool read = static_cast<bool>(in >> width >> x >> height) && (x == 'x' || x == 'X') && !(in >> rest);
  if (!read || width < 320 || height < 240 || width > 7680 || height > 4320) {
    QztLogger::M::LogError("Vesko", "-windowSize takes a size such as 1920x1080, not '" + text + "'; the window keeps " +
                             std::to_string(window.width) + "x" + std::to_string(window.height));
    return;
  }
  window.width = width;
  window.height = height;
}

// The number the option is given, or none: without the option, and (with an
// error line) for a value that does not read or lies outside lowest to
// highest.
std::optional<double> NumberOption(const char* name, double lowest, double highest) {
  std::string text;
  if (!Engine::Application::TryGetArgument(name, text)) return std::nullopt;
  double value = 0.0;
  char rest = 0;
  std::istringstream in(text);
  if (!(in >> value) || (in >> rest) || !(value >= lowest && value <= highest)) {
    std::ostringstream range;
    range << lowest << " to " << highest;
    QztLogger::M::LogError("Vesko", std::string(name) + " takes a number from " + range.str() + ", not '" + text +
                                        "'; it is left out");
    return std::nullopt;
  }
  return value;
}

// "-timeScale <x>": the scaled clock, which the match, its presentation and
// its computer seats run on, goes x times as fast as the frames; the debug
// helper's fast key works on top of it, the sounds' positions follow it,
// and no frame brings more than a second of it. "-renderEvery <n>": only every
// n-th frame is drawn. "-stepTimeLimit <s>": a
// presentation step still running after s seconds of that clock is logged.
// The frame rate the settings ask for: the frame-rate option's index into
// 30, 60, 120 and 144 frames a second; any other index keeps 60. The frame
// loop aims at it for every drawn frame (with -renderEvery n, n frames a
// drawn one), so an idle match sleeps rather than drawing as fast as it can.
void ApplyFrameRateSetting() {
  constexpr int kRates[] = {30, 60, 120, 144};
  const int index = Vesko::SettingsController::GetInt(Vesko::SettingsController::KEY_FPS, 1);
  const int rate = index >= 0 && index < 4 ? kRates[index] : kWindowFrameRate;
  Engine::FrameLoop::SetTargetFrameRate(rate * Engine::FrameLoop::renderInterval());
}

void ApplyClockOptions() {
  if (const auto scale = NumberOption("-timeScale", 0.1, 100.0)) {
    Engine::Time::SetTimeScale(static_cast<float>(*scale));
    Vesko::DebugHelper::SetNormalTimeScale(static_cast<float>(*scale));
    // What waits for a sound to end waits the scaled time.
    Engine::AudioSource::FollowTimeScale(true);
    // A slow frame (a load, a busy machine) brings at most a second of the
    // scaled clock, so that it cannot pass a step's time in a few frames.
    if (*scale > 1.0)
      Engine::Time::SetMaximumDeltaTime(std::min(Engine::Time::maximumDeltaTime(), static_cast<float>(1.0 / *scale)));
    std::ostringstream text;
    text << "the game's clock runs " << *scale << " times as fast";
    QztLogger::M::Log("Vesko", text.str());
  }
  if (const auto every = NumberOption("-renderEvery", 1.0, 30.0))
    Engine::FrameLoop::SetRenderInterval(static_cast<int>(*every));
  if (const auto limit = NumberOption("-stepTimeLimit", 1.0, 86400.0))
    Vesko::Feedback::StepWatchdog::SetLimit(*limit);
  if (const auto every = NumberOption("-frameStats", 0.5, 3600.0)) Vesko::App::FrameStats::Start(*every);
}

// "--load <name>": the saved match <data>/SaveGames/<name>.vz2 goes to the
// root's loader. A name that leaves the folder, a missing file or one that
// does not read is an error on the log; the program goes on to its menu.
void LoadSavedMatch(const std::string& dataPath, const std::string& name) {
  using QztLogger::M;
  if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name == "." || name == "..") {
    M::LogError("Vesko", "--load takes the name of a saved match, not a path: '" + name + "'");
    return;
  }
  const std::string path = dataPath + "/SaveGames/" + name + ".vz2";
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    M::LogError("Vesko", "--load " + name + ": there is no saved match " + path);
    return;
  }
  std::ostringstream text;
  text << in.rdbuf();
  Vesko::Data::LoadGameData save;
  std::string error;
  if (!Vesko::Data::TryReadState(text.str(), save, &error, "Vesko") || !save.GameData) {
    M::LogError("Vesko", "--load " + name + ": " + path + " is not a saved match (" +
                             (error.empty() ? "it holds no game" : error) + "); it is left as it is");
    return;
  }
  M::Log("Vesko", "loading the saved match " + path);
  Vesko::AppController::Instance()->LoadGame(save.GameData, save.LocalGameData, save.Options);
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
  std::optional<Vesko::App::QuickGameCommand> quickGame;
  std::optional<Vesko::App::StartCommand> startCommand;
  if (!ParseCommandFlag(quickGame) || !ParseCommandFlag(startCommand)) return kExitUsage;
  M::Init();
  // Before any save or message is read.
  Vesko::Data::RegisterStateTypes();
  Vesko::RegisterAvatarTypes();
  Vesko::Action::RegisterActionTypes();
  // Pictures that arrive with a peer's avatar are fetched as it is read.
  Vesko::AvatarPictures::Install();

  // The data folder, from the command line alone: the desktop platform
  // opens the player's store there when the root is created, after the
  // headless match, so that nothing stored can change what a seed plays.
  const Vesko::Platforms::LinuxPlatform::CommandLine desktop =
      Vesko::Platforms::LinuxPlatform::ReadCommandLine(Engine::Application::CommandLineArgs());
  // The companion keeps its data (its store, its preferences, its room
  // record) apart from a main screen's on the same machine.
  const bool companion = Vesko::App::CompanionLaunch::Requested(Engine::Application::CommandLineArgs());
  // The default folder is asked for only without an override: asking makes it.
  const std::string dataPath =
      desktop.PersistentPathOverride ? *desktop.PersistentPathOverride
      : companion ? Vesko::App::CompanionLaunch::DefaultDataPath(Engine::Application::PersistentDataPath())
                  : Qzt::FileSystem::Application::persistentDataPath();
  // The engine's preferences (the language among them) live in the same
  // folder: with an override they would otherwise stay in the default
  // folder, shared by every run whatever folder it was given.
  if (desktop.PersistentPathOverride || companion) {
    Engine::Application::SetPersistentDataPath(dataPath);
    Engine::Prefs::SetFilePath(dataPath + "/prefs.json");
  }
  M::Log("Vesko", "persistent data at " + dataPath);
  // No service configured: every cloud call fails as offline, and nothing is sent.
  Qzt::Hub::StartPlatformTransport(dataPath);

  bool headless = !HasDisplay() || Engine::Application::HasFlag("--headless");
  if (!headless) {
    Engine::GraphicsSettings graphics;
    graphics.window.title = Engine::Application::ProductName();
    if (companion) {
      // The screen's size is known once the video is up: the first size is
      // the phone's half, set to fit the screen just after.
      const auto phone = Vesko::App::CompanionLaunch::WindowSize(0, 0);
      graphics.window.width = phone.width;
      graphics.window.height = phone.height;
      graphics.window.title += " companion";
    }
    ApplyWindowSize(graphics.window);
    // Anti-aliasing is chosen in the settings and takes effect here, at the
    // next start: the store is read before it is opened.
    if (!Engine::Application::HasFlag("-resetPlayerPrefs"))
      graphics.window.antiAliasing =
          Vesko::SettingsScreen::StoredAntiAliasing(dataPath + "/" + Vesko::PlatformStorage::kSaveDataFile);
    Engine::Graphics::Initialize(graphics);
    if (Engine::Graphics::backend() == Engine::RendererBackend::Null) {
      M::LogWarning("Vesko", "display found but no OpenGL window could be opened (the reason is above): headless run");
      headless = true;
    } else {
      M::Log("Vesko", "display found: the game window is open");
      if (companion && !Engine::Application::HasFlag("-windowSize")) {
        const Engine::Resolution screen = Engine::Window::DesktopResolution(0);
        const auto phone = Vesko::App::CompanionLaunch::WindowSize(screen.width, screen.height);
        Engine::Screen::SetResolution(phone.width, phone.height, Engine::FullScreenMode::Windowed);
        M::Log("Vesko", "the companion's window: " + std::to_string(phone.width) + "x" + std::to_string(phone.height));
      }
      // One renderer for the program's life: the content's atlases live on
      // its side only once drawn, not twice in memory.
      Engine::Texture2D::SetRenderersKeepPixels(true);
      // Keys, text, the mouse and gamepads (plugged in now or later) reach
      // the input system and, through it, the menus and the match.
      if (!Engine::SdlInputBackend::Install())
        M::LogWarning("Vesko", "gamepads are not available (the reason is above); keyboard and mouse still work");
      // A phone is played by touch: the mouse's presses arrive as a finger's.
      if (companion) Engine::SdlInputBackend::SetMouseAsTouch(true);
    }
  } else {
    Engine::GraphicsSettings graphics;
    graphics.backend = Engine::RendererBackend::Null;
    Engine::Graphics::Initialize(graphics);
    M::Log("Vesko", "no display: headless run on the null renderer");
  }

  Vesko::Utils::SeededRandom rng(0);
  std::string draws;
  for (int i = 0; i < 8; ++i) draws += (i ? " " : "") + std::to_string(rng.Next(100));
  M::Log("Vesko", "seeded generator, seed 0: " + draws);

  if (headless && quickGame) {
    M::Log("Vesko", quickGame->LoadName ? "headless quick game: the save is loaded once the main menu is up"
                                        : "headless quick game: the game is generated, saved and loaded once the "
                                          "main menu is up");
  } else if (headless) {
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

  const std::string storePath = dataPath + "/" + Vesko::PlatformStorage::kSaveDataFile;

  Engine::UI::FontRegistry::LoadContentFonts();
  // Every build's root gets the debug system with its services; a
  // development build's also starts its debug session.
  const Vesko::Diagnostics::EBuildFlavour flavour = Vesko::Diagnostics::ThisBuildFlavour();
  Vesko::AppController::SetServicesFactory(
      [flavour] { return std::make_unique<Vesko::Diagnostics::DevelopmentAppServices>(flavour); });
  // The application root builds every service in order as it is created,
  // the platform with the player's store first; the scene object lives
  // until the frame loop tears the scenes down.
  Vesko::InstallPromptBoot(Engine::Application::HasFlag("-skipTutorials"));
  // The services the root builds read the application type.
  if (companion) Vesko::AppController::SetLaunchAppType(Vesko::AppController::EAppType::CompanionApp);
  Vesko::AppController* app = Vesko::AppRoot::Create();
  // The themed loading screen over the front end, and the saved match's
  // hand-back through it.
  if (Vesko::FrontendController* frontendController = app->FrontendController())
    Vesko::LoadingScreenView::Install(frontendController->sceneObject(), *frontendController);
  Vesko::ResumeSteps resumeSteps(*app);
  resumeSteps.Install();
  // Board scenes are templates of their bundles, their meshes glTF models.
  Vesko::View::BoardSceneEngineComponents::Register();
  Vesko::BoardSceneLoader::InstallModelResolver();
  Vesko::BoardSceneLoader::RegisterDiceScene();
  // The match's answers in this program: the front end's over the shell's.
  Vesko::FrontEndServices frontEnd;
  Vesko::AppMatchServices matchServices(*app, frontEnd);
  app->m_GameController = std::make_shared<Vesko::GameController>(*app);
  app->m_GameController->SetMatchServices(&matchServices.Services());
  // With a window every match is presented (its board, views and camera
  // rig); a headless run plays its matches without a presenter.
  Vesko::View::GameViewFactory gameViews;
  if (!headless) app->m_GameController->SetGameViewFactory(&gameViews);
  app->m_GameController->SetRoomCodeSource(&Vesko::U::DrawRoomCode);
  Vesko::MultiplayerConnectionHelper::SetCrossPlayCheck(&Vesko::U::IsCrossPlayAllowed);
  app->m_GameController->SetRoomCodeRangeCheck(
      [](const std::string& roomCode) { return Vesko::U::IsRoomCodeOutsideCurrentRange(roomCode); });
  // The QA commands and the debug helper's keys, in a development build only.
  Vesko::Diagnostics::QACommandRegistry qaCommands;
  const auto developmentTools = Vesko::Diagnostics::DevelopmentTools::Install(flavour, app->m_GameController, qaCommands);
  std::string qaPort;
  if (Engine::Application::TryGetArgument(Vesko::Diagnostics::DevelopmentTools::kQAPortFlag, qaPort)) {
    const std::optional<int> port = Vesko::Diagnostics::QACommandRegistry::ParseInt(qaPort);
    if (!developmentTools)
      M::LogWarning("Vesko", "-qaPort: this build takes no QA commands");
    else if (!port || *port < 0 || *port > 65535)
      M::LogError("Vesko", "-qaPort takes a port number, not '" + qaPort + "'; no QA listener");
    else
      developmentTools->ListenForRemoteCommands(static_cast<std::uint16_t>(*port));
  }
  // The debug helper's keys only when asked for: a player's S or Shift is a
  // key like any other.
  if (Engine::Application::HasFlag(Vesko::Diagnostics::DevelopmentTools::kDebugKeysFlag)) {
    if (developmentTools)
      developmentTools->EnableDebugKeys(true);
    else
      M::LogWarning("Vesko", "-debugKeys: this build has no debug keys");
  }
  // A gamepad driven from outside, heard through SDL like a real one.
  std::unique_ptr<Vesko::Diagnostics::VirtualGamepadFeed> virtualGamepad;
  std::string virtualGamepadPath;
  if (Engine::Application::TryGetArgument(Vesko::Diagnostics::VirtualGamepadFeed::kFlag, virtualGamepadPath)) {
    if (!developmentTools)
      M::LogWarning("Vesko", "-virtualGamepad: this build has no virtual gamepad");
    else if (headless)
      M::LogWarning("Vesko", "-virtualGamepad: a headless run reads no input; no virtual gamepad");
    else
      virtualGamepad = Vesko::Diagnostics::VirtualGamepadFeed::Start(virtualGamepadPath);
  }
  Vesko::App::RegisterMenus();
  Vesko::MainMenu::SetEventInviteLink(VESKO_EVENT_INVITE_LINK);
  Vesko::LocalPlay::CompanionAppJoinGameMenu::SetGameWebPage(VESKO_GAME_WEB_PAGE);
  if (auto* factory = Vesko::UI::MenuSystem::MenuFactory::Instance()) {
    Vesko::RegisterBootMenus(*factory, {headless, Engine::Application::HasFlag("-skipSplash"),
                                        Engine::Application::HasFlag("-skipTitleWait"), app->AppType()});
    Vesko::RegisterPrivacyMenus(*factory);
    Vesko::RegisterProfileMenu(*factory);
    Vesko::RegisterSettingsMenu(*factory);
    Vesko::RegisterPlayMenus(*factory);
    Vesko::RegisterLocalPlayMenus(*factory);
    Vesko::CaseFileScreens::RegisterCaseFileMenus(*factory);
  }
  // Headless (and with -skipPrivacyFlow) the privacy flow asks nothing,
  // stores nothing and leaves analytics off.
  Vesko::UI::MenuSystem::GDPRFlow::SetSkipped(headless || Engine::Application::HasFlag("-skipPrivacyFlow"));
  // The builders the in-game template files name.
  Vesko::View::IngameViewTemplates::Register();
  // A saved match is loaded from the main menu, as a player's load would be.
  std::string loadName;
  const bool loadSaved = Engine::Application::TryGetArgument("--load", loadName);
  Vesko::App::AppQuickGameHost quickGameHost;
  Vesko::QuickGame::SetHost(&quickGameHost);
  if (quickGame && quickGame->Seed != 0) quickGameHost.SetDiceSeed(static_cast<std::uint32_t>(quickGame->Seed));
  Vesko::QuickGame* quick = nullptr;
  int quickFrame = -1;
  std::chrono::steady_clock::time_point quickStarted;
  bool quickReported = false;

  std::string screenshotDir;
  if (Engine::Application::TryGetArgument("-screenshotDir", screenshotDir)) {
    Vesko::App::BootScreenshots::Start(screenshotDir);
    std::string line, frames;
    if (Engine::Application::TryGetArgument("-screenshotOnLine", line)) {
      Engine::Application::TryGetArgument("-screenshotFrames", frames);
      int count = Vesko::App::BootScreenshots::kFramesAfterMarker;
      try {
        if (!frames.empty()) count = std::max(0, std::stoi(frames));
      } catch (const std::exception&) {
        M::LogError("Vesko", "-screenshotFrames takes a whole number, not '" + frames + "'");
      }
      Vesko::App::BootScreenshots::WatchLines(line, count);
    }
  }
  ApplyClockOptions();
  // A window's drawn frames are paced to the settings' frame rate (again
  // whenever the settings screen saves); a headless boot goes as fast as it
  // can.
  if (!headless) {
    // The window as the settings screen left it (an asked -windowSize keeps
    // its size), and its vertical sync.
    Vesko::SettingsScreen::RestoreRemembered(companion || Engine::Application::HasFlag("-windowSize"));
    Engine::QualitySettings::SetVSyncCount(
        Vesko::SettingsController::GetInt(Vesko::SettingsController::KEY_VSYNC, 1) == 1 ? 1 : 0);
    ApplyFrameRateSetting();
    Vesko::SettingsController::SettingsSavedEvent().Add([] { ApplyFrameRateSetting(); });
    // The settings screen's vertical sync and frame rate change the
    // engine's pacing at once; the program's pacing follows the stored rate.
    Engine::QualitySettings::changed().Add([] { ApplyFrameRateSetting(); });
    if (Engine::Application::HasFlag("-showFrameStats")) Vesko::App::FrameStatsOverlay::Show();
  }
  // A screen no flow opens yet, opened over the main menu (development).
  std::string openMenu;
  if (Engine::Application::TryGetArgument("--open-menu", openMenu) &&
      Vesko::Diagnostics::ThisBuildFlavour() != Vesko::Diagnostics::EBuildFlavour::Development) {
    M::LogWarning("Vesko", "--open-menu is a development option: this build opens no menu by it");
    openMenu.clear();
  }
  const bool quitAfterMenu = headless || Engine::Application::HasFlag("-quitAfterMainMenu");

  int frames = 0;
  int menuFrame = -1;
  Engine::FrameLoop::AddHook(Engine::FrameHook::EndFrame, [&] {
    ++frames;
    // The boot queue's last task shows the application's first menu (which
    // starts the front-end music).
    if (menuFrame < 0 && Vesko::App::MainMenuReached()) {
      menuFrame = frames;
      if (!openMenu.empty()) Vesko::App::OpenMenuByName(openMenu);
      if (loadSaved) {
        Vesko::App::CloseMenuStack();
        LoadSavedMatch(dataPath, loadName);
      }
      // From the menu, as the play menu would.
      if (startCommand) {
        if (flavour != Vesko::Diagnostics::EBuildFlavour::Development)
          M::LogWarning("Vesko", "--start: this build starts no match from the command line");
        else
          startCommand->Run(*app);
      }
      // From the menu, as a player's load would be.
      if (quickGame) {
        quick = quickGame->Launch(app->m_DataStore);
        quickFrame = frames;
        quickStarted = std::chrono::steady_clock::now();
      }
    }
    // The component starts in the frame after it was made; its generation
    // may end within that start.
    const bool quickBusy = quick && (frames - quickFrame < 2 || quick->IsGenerating() ||
                                     (Replaying(*app) && std::chrono::steady_clock::now() - quickStarted < kMaxHeadlessQuickGameTime));
    if (headless && quick && !quickBusy && !quickReported) {
      quickReported = true;
      if (!quickGameHost.Loaded()) {
        M::LogError("Vesko", "the quick game produced no game to load (the reason is above)");
        Engine::Application::Quit(kExitBootFailed);
        return;
      }
      M::Log("Vesko", "quick game: " +
                          (quickGame->LoadName ? "loaded the save " + *quickGame->LoadName
                                               : "seed " + std::to_string(quick->GenerateGameSeed()) + ", saved " +
                                                     dataPath + "/SaveGames/generated.vz2") +
                          (Replaying(*app) ? "; its load is still running" : "; its load is done"));
    }
    if (menuFrame < 0 && headless && frames >= kMaxHeadlessBootFrames) {
      M::LogError("Vesko", "the boot did not reach the main menu in " + std::to_string(frames) + " frames");
      Engine::Application::Quit(kExitBootFailed);
    }
    // Room for the menu's pictures, then an orderly quit.
    if (quitAfterMenu && menuFrame >= 0 && !quickBusy &&
        frames - menuFrame > Vesko::App::BootScreenshots::kFramesAfterMarker + 1)
      Engine::Application::Quit(0);
  });
  const int code = Engine::FrameLoop::Run();
  virtualGamepad.reset();
  Vesko::QuickGame::SetHost(nullptr);
  resumeSteps.Uninstall();
  M::Log("Vesko", "frame loop ran " + std::to_string(frames) + " frames; quit with code " + std::to_string(code));
  if (companion) M::Log("Vesko", "the companion vibrated " + std::to_string(Engine::Handheld::vibrateCount()) + " times");
  if (!Qzt::Storage::PersistentStorage::Save()) {
    M::LogError("Vesko", "the player's data could not be saved to " + storePath +
                             "; what was there is left as it was (the reason is above). Quitting with code " +
                             std::to_string(kExitStoreNotWritten));
    return kExitStoreNotWritten;
  }
  return code;
}
