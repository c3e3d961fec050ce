/*
 * Keeps the process-wide facts about the running program in one shared, mutex-guarded state
 * object: platform, folders, arguments, URL opener and quit state. Folder paths are worked out on
 * first request and kept until they are set again. Creating folders, opening URLs and running quit
 * listeners happen after the lock is released. Quitting takes two steps: a request only records a
 * flag and an exit code for others to poll, and a separate quit sequence runs the listeners and
 * then saves prefs.
 */
#include "engine/core/Application.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/ProcessUrlOpener.h"

namespace fs = std::filesystem;

namespace Engine {

namespace {

// Unset members stand for defaults: no platform means LinuxPlayer, an empty path is computed on
// demand, and a null opener is created at the first use.
struct AppState {
  std::mutex mutex;
  std::optional<RuntimePlatform> platform;
  std::string persistentDataPath;
  std::string streamingAssetsPath;
  std::vector<std::string> args;
  std::shared_ptr<UrlOpener> opener;
  bool quitting = false;
  int exitCode = 0;
  // Ordered by id, and ids count upwards, so listeners run in the order they were added.
  std::map<int, std::function<void()>> quitListeners;
  int nextListenerId = 1;
};

// Created on first use and never deleted, so code running during static destruction can still
// reach it.
AppState& State() {
  static AppState* state = new AppState();
  return *state;
}

std::string DefaultPersistentDataPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored and HOME is tried next, so the folder does not depend on
  // where the program was started.
  if (xdg && *xdg == '/') return (fs::path(xdg) / "vesko").string();
  const char* home = std::getenv("HOME");
  if (home && *home) return (fs::path(home) / ".local/share/vesko").string();
  // No home at all (a bare service account): keep the data beside the working folder.
  return (fs::current_path() / "vesko-data").string();
}

// On Linux /proc/self/exe links to the running binary, so the result is independent of the working
// folder, which serves only as the fallback when the link cannot be read.
std::string ExecutableDirectory() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::current_path(ec).string();
  return exe.parent_path().string();
}

std::string DefaultStreamingAssetsPath() {
  if (const char* dir = std::getenv("VESKO_CONTENT_DIR"); dir && *dir) return fs::path(dir).lexically_normal().string();
#ifdef VESKO_DEFAULT_CONTENT_DIR
  // The build tree's content, written by the content build step.
  if (fs::is_directory(VESKO_DEFAULT_CONTENT_DIR)) return std::string(VESKO_DEFAULT_CONTENT_DIR);
#endif
  // With the executable in /a/b/c this gives /a/content-build. The ".." parts are resolved as
  // text, without looking at the disk.
  return (fs::path(ExecutableDirectory()) / ".." / ".." / "content-build").lexically_normal().string();
}

// A URL handed to xdg-open must not look like an option, and must not carry
// control characters a desktop handler could misread.
bool IsAcceptableUrl(const std::string& url) {
  // The empty test must come first, since front() on an empty string is undefined.
  if (url.empty() || url.front() == '-') return false;
  // The unsigned type matters: as negative signed chars, UTF-8 bytes from 0x80 up would pass for
  // control characters.
  for (unsigned char c : url)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

}  // namespace

RuntimePlatform Application::Platform() {
  AppState& s = State();
  std::lock_guard lock(s.mutex);
  return s.platform.value_or(RuntimePlatform::LinuxPlayer);
}

void Application::SetPlatformForTests(RuntimePlatform platform) {
  AppState& s = State();
  std::lock_guard lock(s.mutex);
  s.platform = platform;
}

std::string Application::PlatformName(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::OSXEditor: return "OSXEditor";
    case RuntimePlatform::OSXPlayer: return "OSXPlayer";
    case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
    case RuntimePlatform::WindowsEditor: return "WindowsEditor";
    case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case RuntimePlatform::LinuxEditor: return "LinuxEditor";
    case RuntimePlatform::WebGLPlayer: return "WebGLPlayer";
    case RuntimePlatform::PS4: return "PS4";
    case RuntimePlatform::XboxOne: return "XboxOne";
    case RuntimePlatform::Switch: return "Switch";
    case RuntimePlatform::GameCoreXboxSeries: return "GameCoreXboxSeries";
    case RuntimePlatform::GameCoreXboxOne: return "GameCoreXboxOne";
    case RuntimePlatform::PS5: return "PS5";
  }
  // Reached by values that match no enumerator, which are shown as their number: 5 gives "5".
  return std::to_string(static_cast<int>(platform));
}

bool Application::IsEditor() { return IsEditor(Platform()); }

bool Application::IsEditor(RuntimePlatform platform) {
  return platform == RuntimePlatform::OSXEditor || platform == RuntimePlatform::WindowsEditor ||
         platform == RuntimePlatform::LinuxEditor;
}

bool Application::IsDesktop(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::OSXEditor:
    case RuntimePlatform::OSXPlayer:
    case RuntimePlatform::WindowsPlayer:
    case RuntimePlatform::WindowsEditor:
    case RuntimePlatform::LinuxPlayer:
    case RuntimePlatform::LinuxEditor:
      return true;
    default:
      return false;
  }
}

bool Application::IsMobile(RuntimePlatform platform) {
  return platform == RuntimePlatform::IPhonePlayer || platform == RuntimePlatform::Android;
}

// LinuxPlayer passes both this test and IsDesktop, so the two do not exclude each other, and code
// that branches on both depends on which it asks first.
bool Application::IsMobileLike(RuntimePlatform platform) {
  return IsMobile(platform) || platform == RuntimePlatform::LinuxPlayer;
}

bool Application::IsConsole(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::PS4:
    case RuntimePlatform::PS5:
    case RuntimePlatform::XboxOne:
    case RuntimePlatform::Switch:
    case RuntimePlatform::GameCoreXboxSeries:
    case RuntimePlatform::GameCoreXboxOne:
      return true;
    default:
      return false;
  }
}

std::string Application::PersistentDataPath() {
  std::string path;
  {
    AppState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.persistentDataPath.empty()) s.persistentDataPath = DefaultPersistentDataPath();
    path = s.persistentDataPath;
  }
  // Runs on every call, so a folder deleted in the meantime is made again. The result is ignored:
  // the path is returned even when the folder could not be made.
  CreateDataFolder(path);
  return path;
}

bool Application::CreateDataFolder(const std::string& path) {
  std::error_code ec;
  const bool created = fs::create_directories(path, ec);
  if (ec) {
    Log::Warning("Application: could not create the persistent data folder " + path + ": " + ec.message());
    return false;
  }
  // No error and nothing created means the folder was already there; it is left unmarked, because
  // this call did not make it.
  if (!created) return fs::is_directory(path, ec);
  std::ofstream mark(fs::path(path) / kDataFolderMark);
  mark << "made by " << ProductName() << " for its data\n";
  // A failed mark is only a warning, since the folder itself exists; IsMarkedDataFolder may then
  // refuse it.
  if (!mark) Log::Warning("Application: could not mark the new data folder " + path);
  return true;
}

bool Application::IsMarkedDataFolder(const std::string& path) {
  std::error_code ec;
  // symlink_status examines the link itself, where status would follow it and accept a link to
  // some other folder.
  if (!fs::is_directory(fs::symlink_status(path, ec))) return false;
  return fs::is_regular_file(fs::symlink_status(fs::path(path) / kDataFolderMark, ec));
}

void Application::SetPersistentDataPath(const std::string& path) {
  AppState& s = State();
  std::lock_guard lock(s.mutex);
  s.persistentDataPath = path;
}

std::string Application::StreamingAssetsPath() {
  AppState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.streamingAssetsPath.empty()) s.streamingAssetsPath = DefaultStreamingAssetsPath();
  return s.streamingAssetsPath;
}

void Application::SetStreamingAssetsPath(const std::string& path) {
  AppState& s = State();
  std::lock_guard lock(s.mutex);
  s.streamingAssetsPath = path;
}

// Accepts a null argv and skips null entries, so later arguments then move down an index.
void Application::SetCommandLine(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 0; i < argc && argv; ++i)
    if (argv[i]) args.emplace_back(argv[i]);
  SetCommandLine(std::move(args));
}

void Application::SetCommandLine(std::vector<std::string> args) {
  AppState& s = State();
  std::lock_guard lock(s.mutex);
  s.args = std::move(args);
}

const std::vector<std::string>& Application::CommandLineArgs() {
  // Set once at start-up, before any reader; the reference stays valid.
  return State().args;
}

// The loop stops one short of the end because a flag in last place has no value. With {"app",
// "-x", "1"}, "-x" gives "1". The next argument is taken as it is, even if it looks like a flag,
// and value is left untouched when nothing matches.
bool Application::TryGetArgument(std::string_view flag, std::string& value) {
  AppState& s = State();
  std::lock_guard lock(s.mutex);
  // The program name (index 0) is never a flag.
  for (std::size_t i = 1; i + 1 < s.args.size(); ++i) {
    if (s.args[i] == flag) {
      value = s.args[i + 1];
      return true;
    }
  }
  return false;
}

bool Application::HasFlag(std::string_view flag) {
  AppState& s = State();
  std::lock_guard lock(s.mutex);
  // Goes up to the last argument, unlike TryGetArgument, because no value has to follow.
  for (std::size_t i = 1; i < s.args.size(); ++i)
    if (s.args[i] == flag) return true;
  return false;
}

std::string Application::ProductName() { return "Vesko"; }
std::string Application::Version() { return "1.0.0"; }
std::string Application::Identifier() { return "com.vesko.game"; }

bool Application::OpenURL(const std::string& url) {
  if (!IsAcceptableUrl(url)) {
    Log::Error("Application: refused to open an unsafe or empty URL");
    return false;
  }
  std::shared_ptr<UrlOpener> opener;
  {
    AppState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.opener) s.opener = std::make_shared<ProcessUrlOpener>();
    // The copied pointer keeps the opener alive while Open runs without the lock, even if another
    // thread installs a different one.
    opener = s.opener;
  }
  return opener->Open(url);
}

// A null opener brings back the default, which the next OpenURL creates.
void Application::SetUrlOpener(std::shared_ptr<UrlOpener> opener) {
  AppState& s = State();
  std::lock_guard lock(s.mutex);
  s.opener = std::move(opener);
}

// Stops nothing by itself: it neither runs the listeners nor saves prefs, which is left to
// RunQuitSequence.
void Application::Quit(int exitCode) {
  AppState& s = State();
  std::lock_guard lock(s.mutex);
  // The first request decides the exit code.
  if (s.quitting) return;
  s.quitting = true;
  s.exitCode = exitCode;
}

bool Application::IsQuitting() {
  AppState& s = State();
  std::lock_guard lock(s.mutex);
  return s.quitting;
}

int Application::ExitCode() {
  AppState& s = State();
  std::lock_guard lock(s.mutex);
  return s.exitCode;
}

// Clears the request only; registered listeners stay in place.
void Application::ResetQuitForTests() {
  AppState& s = State();
  std::lock_guard lock(s.mutex);
  s.quitting = false;
  s.exitCode = 0;
}

int Application::AddQuitListener(std::function<void()> listener) {
  AppState& s = State();
  std::lock_guard lock(s.mutex);
  int id = s.nextListenerId++;
  s.quitListeners.emplace(id, std::move(listener));
  return id;
}

// An unknown id is ignored. Once the quit sequence has taken the listeners, removing one no longer
// keeps it from running.
void Application::RemoveQuitListener(int id) {
  AppState& s = State();
  std::lock_guard lock(s.mutex);
  s.quitListeners.erase(id);
}

void Application::RunQuitSequence() {
  // The listeners are moved into a local map and called without the lock. The mutex is not
  // recursive, so a listener that calls back into this class, for instance to remove itself, would
  // otherwise deadlock. One added during the run waits for a later sequence.
  std::map<int, std::function<void()>> listeners;
  {
    AppState& s = State();
    std::lock_guard lock(s.mutex);
    // Each listener hears the quit once, even if the sequence runs again.
    listeners.swap(s.quitListeners);
  }
  // Listeners may write prefs, so they run first; one that throws must not
  // keep the others or the flush from running.
  for (auto& [id, listener] : listeners) {
    try {
      if (listener) listener();
    } catch (const std::exception& e) {
      Log::Error(std::string("Application: a quit listener failed: ") + e.what());
    } catch (...) {
      Log::Error("Application: a quit listener failed");
    }
  }
  Prefs::Save();
}

}  // namespace Engine
