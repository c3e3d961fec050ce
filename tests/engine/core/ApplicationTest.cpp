/*
 * Exercises the process-wide Application state: platform, command line, data and content paths,
 * quitting and opening URLs. Since this state outlives a test, the platform, command-line and path
 * tests put the earlier value back at the end. Path tests also change environment variables
 * through ScopedEnv and work in temporary folders. Quitting has two separate halves: Quit records
 * an exit code, while RunQuitSequence calls the listeners and then saves Prefs. URL tests swap in
 * a recorder, or start a small script that reports its arguments.
 */
#include "engine/core/Application.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/TestSupport.h"
#include "engine/core/Prefs.h"
#include "engine/core/ProcessUrlOpener.h"
#include "engine/core/RecordingUrlOpener.h"

namespace fs = std::filesystem;
using Engine::Application;
using Engine::RuntimePlatform;

namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
  ScopedEnv(const char* name, const char* value) : m_Name(name) {
    // The text is copied because the pointer from getenv may stop being valid once setenv changes
    // the variable.
    if (const char* old = std::getenv(name)) m_Old = old;
    // A null value means the variable is absent for the scope, which differs from being set to an
    // empty text.
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    // An empty m_Old means the variable did not exist before, so it is removed again rather than
    // set to nothing.
    if (m_Old)
      setenv(m_Name, m_Old->c_str(), 1);
    else
      unsetenv(m_Name);
  }

private:
  // Only the pointer is kept, so the name must outlive the object; string literals do.
  const char* m_Name;
  std::optional<std::string> m_Old;
};

TEST(ApplicationTest, ReportsTheLinuxPlayerAndItsFamilies) {
  EXPECT_EQ(Application::Platform(), RuntimePlatform::LinuxPlayer);
  EXPECT_FALSE(Application::IsEditor());
  EXPECT_EQ(Application::PlatformName(RuntimePlatform::LinuxPlayer), "LinuxPlayer");
  EXPECT_EQ(Application::PlatformName(RuntimePlatform::GameCoreXboxSeries), "GameCoreXboxSeries");
  EXPECT_TRUE(Application::IsDesktop(RuntimePlatform::LinuxPlayer));
  // Linux is in the desktop and the mobile-like family at once, so the two are not opposites; only
  // IsMobile is false for it.
  EXPECT_TRUE(Application::IsMobileLike(RuntimePlatform::LinuxPlayer));
  EXPECT_FALSE(Application::IsMobile(RuntimePlatform::LinuxPlayer));
  EXPECT_TRUE(Application::IsMobileLike(RuntimePlatform::Android));
  EXPECT_FALSE(Application::IsMobileLike(RuntimePlatform::WindowsPlayer));
  EXPECT_FALSE(Application::IsDesktop(RuntimePlatform::IPhonePlayer));
  EXPECT_TRUE(Application::IsConsole(RuntimePlatform::Switch));

  Application::SetPlatformForTests(RuntimePlatform::WindowsEditor);
  EXPECT_EQ(Application::Platform(), RuntimePlatform::WindowsEditor);
  EXPECT_TRUE(Application::IsEditor());
  // A failed EXPECT does not leave the test, so this line still runs and later tests see the Linux
  // player again.
  Application::SetPlatformForTests(RuntimePlatform::LinuxPlayer);
}

TEST(ApplicationTest, IdentityIsFixed) {
  EXPECT_EQ(Application::ProductName(), "Vesko");
  EXPECT_EQ(Application::Version(), "1.0.0");
  EXPECT_EQ(Application::Identifier(), "com.vesko.game");
}

TEST(ApplicationTest, CommandLineFlagsAndArguments) {
  const std::vector<std::string> saved = Application::CommandLineArgs();
  // Element 0 repeats the flag on purpose: a search that began there would return "-x" instead of
  // "/data".
  Application::SetCommandLine({"-persistentPathOverride", "-x", "-persistentPathOverride", "/data", "-flag", "-last"});
  std::string value = "untouched";
  EXPECT_TRUE(Application::TryGetArgument("-persistentPathOverride", value));
  EXPECT_EQ(value, "/data");  // the first element is the program name, never a flag
  EXPECT_TRUE(Application::HasFlag("-flag"));
  EXPECT_TRUE(Application::HasFlag("-last"));
  EXPECT_FALSE(Application::HasFlag("-missing"));
  // Set again so the check below can show that a failed lookup leaves the caller's variable alone.
  value = "untouched";
  EXPECT_FALSE(Application::TryGetArgument("-last", value));  // nothing follows it
  EXPECT_EQ(value, "untouched");

  char a0[] = "prog", a1[] = "-k", a2[] = "v";
  // Laid out as main receives it: the count is 3 and leaves out the closing null.
  char* argv[] = {a0, a1, a2, nullptr};
  Application::SetCommandLine(3, argv);
  EXPECT_EQ(Application::CommandLineArgs(), (std::vector<std::string>{"prog", "-k", "v"}));
  EXPECT_TRUE(Application::TryGetArgument("-k", value));
  EXPECT_EQ(value, "v");
  Application::SetCommandLine(saved);
}

TEST(ApplicationTest, PersistentDataPathDefaultsToTheUserDataFolderAndIsCreated) {
  // Read before the environment changes, so the path put back at the end is the one the other
  // tests use.
  const std::string saved = Application::PersistentDataPath();
  const std::string dir = Testing::NewTempSubdir("xdg");
  {
    // The variable must change before the path is set and read again below, because the default
    // folder is worked out from it.
    ScopedEnv xdg("XDG_DATA_HOME", dir.c_str());
    Application::SetPersistentDataPath("");
    EXPECT_EQ(Application::PersistentDataPath(), dir + "/vesko");
    EXPECT_TRUE(fs::is_directory(dir + "/vesko"));
  }
  {
    // With XDG_DATA_HOME absent the path falls back to .local/share under HOME, so both variables
    // must be controlled here.
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", dir.c_str());
    Application::SetPersistentDataPath("");
    EXPECT_EQ(Application::PersistentDataPath(), dir + "/.local/share/vesko");
    EXPECT_TRUE(fs::is_directory(dir + "/.local/share/vesko"));
  }
  Application::SetPersistentDataPath(dir + "/override/deeper");
  EXPECT_EQ(Application::PersistentDataPath(), dir + "/override/deeper");
  EXPECT_TRUE(fs::is_directory(dir + "/override/deeper"));
  Application::SetPersistentDataPath(saved);
}

// Only a folder this program made carries the mark; one that was there
// before, or a link to a folder, never counts as its own.
TEST(ApplicationTest, ADataFolderIsMarkedOnlyWhenThisProgramMadeIt) {
  const std::string dir = Testing::NewTempSubdir("data-mark");
  const std::string made = dir + "/made/deeper";
  // Both missing levels are created, but only the last one gets the mark.
  ASSERT_TRUE(Application::CreateDataFolder(made));
  EXPECT_TRUE(Application::IsMarkedDataFolder(made));
  EXPECT_FALSE(Application::IsMarkedDataFolder(dir + "/made")) << "a parent made on the way is not the data folder";
  EXPECT_TRUE(Application::CreateDataFolder(made)) << "asking again keeps the folder and its mark";
  EXPECT_TRUE(Application::IsMarkedDataFolder(made));

  const std::string existing = dir + "/existing";
  fs::create_directories(existing);
  // Success only says that the folder is usable. It was made outside CreateDataFolder, so it must
  // stay unmarked.
  ASSERT_TRUE(Application::CreateDataFolder(existing));
  EXPECT_FALSE(Application::IsMarkedDataFolder(existing));

  // The link leads to a folder that does carry the mark, so the check must look at the link itself
  // and not follow it.
  fs::create_directory_symlink(made, dir + "/link");
  EXPECT_FALSE(Application::IsMarkedDataFolder(dir + "/link"));
  const std::string linkedMark = dir + "/linked-mark";
  fs::create_directories(linkedMark);
  fs::create_symlink(made + "/" + Application::kDataFolderMark, linkedMark + "/" + Application::kDataFolderMark);
  EXPECT_FALSE(Application::IsMarkedDataFolder(linkedMark)) << "a mark that is a link is no mark";
  EXPECT_FALSE(Application::IsMarkedDataFolder(dir + "/missing"));

  // The temporary stream closes at the end of this statement, so a regular file already blocks the
  // path when the folder is requested. The call must then return false.
  std::ofstream(dir + "/file") << "x";
  EXPECT_FALSE(Application::CreateDataFolder(dir + "/file/below"));
}

TEST(ApplicationTest, StreamingAssetsPathFollowsTheEnvironmentUnlessSet) {
  const std::string saved = Application::StreamingAssetsPath();
  {
    // No such folder is created here: the value of the variable is returned as it stands.
    ScopedEnv content("VESKO_CONTENT_DIR", "/somewhere/content");
    Application::SetStreamingAssetsPath("");
    EXPECT_EQ(Application::StreamingAssetsPath(), "/somewhere/content");
  }
  {
    ScopedEnv content("VESKO_CONTENT_DIR", nullptr);
    Application::SetStreamingAssetsPath("");
    // The build tree's content when it exists, else next to the executable.
    const fs::path exeDir = fs::read_symlink("/proc/self/exe").parent_path();
    // From /b/tests/engine the two steps up give /b/content-build. lexically_normal works on the
    // text alone, so the folder need not exist.
    const std::string besideExe = (exeDir / "../../content-build").lexically_normal().string();
    const std::string found = Application::StreamingAssetsPath();
    // Either answer is right, depending on whether a content folder exists where the tests run.
    EXPECT_TRUE(found == besideExe || (fs::is_directory(found) && fs::path(found).filename() == "content-build"))
        << found;
  }
  Application::SetStreamingAssetsPath("/chosen");
  EXPECT_EQ(Application::StreamingAssetsPath(), "/chosen");
  Application::SetStreamingAssetsPath(saved);
}

TEST(ApplicationTest, QuitKeepsTheFirstExitCode) {
  // The quit state belongs to the process, so it is cleared first in case an earlier test left it
  // set, and again at the end.
  Application::ResetQuitForTests();
  EXPECT_FALSE(Application::IsQuitting());
  Application::Quit(3);
  // The second call must not replace the code: 3 stays and 5 is ignored.
  Application::Quit(5);
  EXPECT_TRUE(Application::IsQuitting());
  EXPECT_EQ(Application::ExitCode(), 3);
  Application::ResetQuitForTests();
  EXPECT_FALSE(Application::IsQuitting());
  EXPECT_EQ(Application::ExitCode(), 0);
}

TEST(ApplicationTest, QuitSequenceRunsEachListenerOnceThenSavesPrefs) {
  const std::string savedPrefs = Engine::Prefs::FilePath();
  const std::string path = Testing::NewTempSubdir("quit") + "/prefs.json";
  Engine::Prefs::SetFilePath(path);

  std::vector<int> order;
  Application::AddQuitListener([&] { order.push_back(1); });
  // Placed between two recording listeners to show that an exception is logged and does not stop
  // the ones after it.
  Application::AddQuitListener([] { throw std::runtime_error("listener broke"); });
  // Removed before the sequence runs, so 99 must not appear in the order.
  int removed = Application::AddQuitListener([&] { order.push_back(99); });
  Application::AddQuitListener([&] {
    order.push_back(2);
    // Written while the sequence is running, so the value reaches the file only if Prefs is saved
    // after the listeners.
    Engine::Prefs::SetInt("written at quit", 8);
  });
  Application::RemoveQuitListener(removed);

  Testing::LogCapture capture;
  Application::RunQuitSequence();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "listener broke"));
  // A second run must call nothing again, so the order stays 1, 2.
  Application::RunQuitSequence();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));

  Engine::Prefs::SetFilePath(path);  // reload from disk
  EXPECT_EQ(Engine::Prefs::GetInt("written at quit"), 8);
  Engine::Prefs::SetFilePath(savedPrefs);
}

TEST(ApplicationTest, OpenUrlGoesToTheInstalledOpenerAndRefusesUnsafeUrls) {
  auto recorder = std::make_shared<Engine::RecordingUrlOpener>();
  Application::SetUrlOpener(recorder);
  EXPECT_TRUE(Application::OpenURL("https://example.org/a?b=1&c=2"));
  // The opener's own answer is passed back to the caller. The URL is still handed over, which is
  // why it appears in the list below.
  recorder->SetResult(false);
  EXPECT_FALSE(Application::OpenURL("mailto:someone@example.org"));

  Testing::LogCapture capture;
  // A leading dash could be taken for an option by the program that opens the URL; line breaks and
  // the DEL character are refused as well.
  for (const char* bad : {"", "--help", "-x https://example.org", "https://example.org/\nline", "a\x7f"})
    EXPECT_FALSE(Application::OpenURL(bad)) << bad;
  EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 5);
  // Just the two accepted URLs arrived, so the refused ones were stopped before reaching the
  // opener.
  EXPECT_EQ(recorder->Urls(), (std::vector<std::string>{"https://example.org/a?b=1&c=2", "mailto:someone@example.org"}));
  Application::SetUrlOpener(nullptr);
}

TEST(ApplicationTest, ProcessOpenerPassesTheUrlAsOneArgumentWithoutAShell) {
  const std::string dir = Testing::NewTempSubdir("opener");
  const std::string script = dir + "/fake-open";
  const std::string out = dir + "/args.txt";
  {
    // The inner scope flushes and closes the script before it is started.
    std::ofstream s(script);
    // Writes the argument count and then each argument, every one followed by '|'. The result goes
    // to a .part file and is renamed, so the waiting loop below cannot find a half-written file.
    s << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << out << ".part'\nmv '" << out << ".part' '" << out << "'\n";
  }
  fs::permissions(script, fs::perms::owner_all);
  // A shell would run the $(touch ...) part and create the "pwned" file, whose absence is checked
  // below.
  const std::string url = "https://example.org/?q=$(touch " + dir + "/pwned)&x=`id`;echo hi";
  Engine::ProcessUrlOpener opener(script);
  ASSERT_TRUE(opener.Open(url));
  // Wait for the script to finish (it writes its result file last).
  for (int i = 0; i < 2000 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::ifstream in(out);
  std::stringstream got;
  got << in.rdbuf();
  // The leading 1 is the argument count: spaces, '&' and ';' did not split the URL.
  EXPECT_EQ(got.str(), "1|" + url + "|");
  EXPECT_FALSE(fs::exists(dir + "/pwned"));

  Testing::LogCapture capture;
  Engine::ProcessUrlOpener missing(dir + "/no-such-program");
  // A program that cannot be started must be reported by this very call, with false and one error.
  EXPECT_FALSE(missing.Open("https://example.org"));
  EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1);
}

}  // namespace
