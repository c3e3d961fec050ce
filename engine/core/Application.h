#pragma once
// What the program knows about itself: where it may write, where its content
// is, how it was started, which platform it reports, and how it opens links.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The platform identity. This build reports LinuxPlayer. Tables keyed by
// platform use their desktop rows for it; where a behaviour exists only on
// the mobile rows, Linux takes the mobile behaviour (see IsDesktop/IsMobileLike).
enum class RuntimePlatform {
  OSXEditor = 0,
  OSXPlayer = 1,
  WindowsPlayer = 2,
  WindowsEditor = 7,
  IPhonePlayer = 8,
  Android = 11,
  LinuxPlayer = 13,
  LinuxEditor = 16,
  WebGLPlayer = 17,
  PS4 = 25,
  XboxOne = 27,
  Switch = 32,
  GameCoreXboxSeries = 36,
  GameCoreXboxOne = 37,
  PS5 = 38,
};

class UrlOpener {
public:
  virtual ~UrlOpener() = default;
  virtual bool Open(const std::string& url) = 0;
};

class Application {
public:
  static RuntimePlatform Platform();
  static void SetPlatformForTests(RuntimePlatform platform);
  static std::string PlatformName(RuntimePlatform platform);
  static bool IsEditor();
  static bool IsEditor(RuntimePlatform platform);
  // Desktop rows of platform tables: the editors and the Mac, Windows and Linux players.
  static bool IsDesktop(RuntimePlatform platform);
  // The phone platforms proper.
  static bool IsMobile(RuntimePlatform platform);
  // Behaviours that exist only for phones also apply to the Linux player.
  static bool IsMobileLike(RuntimePlatform platform);
  static bool IsConsole(RuntimePlatform platform);

  // Per-user writable folder (default $XDG_DATA_HOME/vesko or ~/.local/share/vesko),
  // created when it is asked for. Setting an empty path restores the default.
  static std::string PersistentDataPath();
  static void SetPersistentDataPath(const std::string& path);
  // The file that marks a folder as one this program made for its data:
  // tools that delete below the data folder refuse a folder without it.
  static constexpr const char* kDataFolderMark = ".vesko-data-folder";
  // Creates the folder with its parents; when this call made the folder
  // itself, it is marked as the program's own. False when it cannot be made
  // (logged).
  static bool CreateDataFolder(const std::string& path);
  // A real folder (not a symbolic link) whose mark is a regular file.
  static bool IsMarkedDataFolder(const std::string& path);
  // The folder that holds the built content: $VESKO_CONTENT_DIR, else
  // <executable folder>/../../content-build, unless set (empty: the default).
  static std::string StreamingAssetsPath();
  static void SetStreamingAssetsPath(const std::string& path);

  static void SetCommandLine(int argc, char** argv);
  static void SetCommandLine(std::vector<std::string> args);
  static const std::vector<std::string>& CommandLineArgs();
  // The argument that follows the flag, if any. The program name (first
  // argument) is never taken for a flag.
  static bool TryGetArgument(std::string_view flag, std::string& value);
  static bool HasFlag(std::string_view flag);

  static std::string ProductName();
  static std::string Version();
  static std::string Identifier();

  // xdg-open by default; tests install a recording opener. Empty URLs, URLs
  // starting with '-' and URLs with control characters are refused (false).
  static bool OpenURL(const std::string& url);
  static void SetUrlOpener(std::shared_ptr<UrlOpener> opener);

  // Asks the frame loop to stop after this frame; the orderly quit flushes prefs.
  // The first request's exit code wins.
  static void Quit(int exitCode = 0);
  static bool IsQuitting();
  static int ExitCode();
  static void ResetQuitForTests();
  // Called once on an orderly quit, before prefs are flushed. RunQuitSequence
  // runs and then forgets the listeners, then saves prefs.
  static int AddQuitListener(std::function<void()> listener);
  static void RemoveQuitListener(int id);
  static void RunQuitSequence();
};

}  // namespace Engine
