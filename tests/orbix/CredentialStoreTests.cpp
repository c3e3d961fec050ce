/*
 * Exercises the credential stores against real files, a child process and a keyring started for
 * the purpose, and the token provider on top of them. Many checks open a second store or provider
 * over the same folder, so that a value counts as kept only when it is read back by an object that
 * did not write it. The keyring test redirects this process to its own bus through environment
 * variables, which its helper puts back on destruction. Where the daemons are missing, that test
 * still runs its fallback checks before it skips.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Prefs.h"
#include "orbix/cloud/FileCredentialStore.h"
#include "orbix/cloud/OrbixCloudTokenProvider.h"
#include "orbix/cloud/SecretServiceCredentialStore.h"
#include "support/TestSupport.h"

using namespace Qzt::Hub;
namespace fs = std::filesystem;

namespace {

// Uses lstat, so a symbolic link would show its own mode and not its target's. The mask drops the
// file type: a regular file of 0100600 gives 0600. A path that cannot be read gives -1, which
// equals no real mode.
int Mode(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Another process reads the token through a provider over the same folder.
VESKO_TEST_CHILD(ReadsTheSession) {
  OrbixCloudTokenProvider provider(std::make_shared<FileCredentialStore>(args.at(0)));
  // The brackets make an empty token visible: the parent then finds "token=[]".
  std::printf("token=[%s]\n", provider.GetToken().c_str());
  return 0;
}

TEST(FileCredentialStore, KeepsSecretsPrivatelyAcrossInstancesAndProcesses) {
  // Neither "deep" nor "store" exists yet, so the first Set has to create both levels.
  const std::string folder = Testing::NewTempSubdir("credentials") + "/deep/store";
  FileCredentialStore store(folder);
  // Reading before the folder exists gives no value.
  EXPECT_FALSE(store.Get("a"));
  ASSERT_TRUE(store.Set("a", "one"));
  // The quotes have to be escaped in the stored JSON, or the read-back through a new store below
  // would fail.
  ASSERT_TRUE(store.Set("b", "two \"quoted\""));
  EXPECT_EQ(Mode(folder), 0700);
  EXPECT_EQ(Mode(store.FilePath()), 0600);
  EXPECT_EQ(FileCredentialStore(folder).Get("b"), "two \"quoted\"");
  ASSERT_TRUE(store.Delete("a"));
  // Deleting a key that was never stored counts as success, because the wanted state already
  // holds.
  EXPECT_TRUE(store.Delete("never there"));
  EXPECT_FALSE(FileCredentialStore(folder).Get("a"));
  // No stray temporaries beside the file.
  int files = 0;
  // The iterator leaves out "." and "..", so the credential file alone gives 1.
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++files;
  EXPECT_EQ(files, 1);

  // A folder made loose by someone else is made private again.
  ::chmod(folder.c_str(), 0755);
  // The same store object writes again, so the folder's mode must be restored by the write and not
  // just when a store is constructed.
  ASSERT_TRUE(store.Set("a", "again"));
  EXPECT_EQ(Mode(folder), 0700);

  // The store holds "a" at this point, yet the provider finds no session: it does not take another
  // key's value for its own.
  ASSERT_TRUE(OrbixCloudTokenProvider(std::make_shared<FileCredentialStore>(folder)).GetToken().empty());
  OrbixCloudTokenProvider(std::make_shared<FileCredentialStore>(folder)).SetToken("session-42");
  // The child shares no memory with this process, so the token can reach it only through the
  // folder. Searching for the bracketed text demands the exact token while allowing other output
  // around it.
  EXPECT_NE(Testing::RunChild("ReadsTheSession", {folder}).output.find("token=[session-42]"), std::string::npos);
  OrbixCloudTokenProvider(std::make_shared<FileCredentialStore>(folder)).ClearToken();
  EXPECT_NE(Testing::RunChild("ReadsTheSession", {folder}).output.find("token=[]"), std::string::npos);
}

TEST(FileCredentialStore, SymbolicLinksInItsPlaceAreRefused) {
  const std::string base = Testing::NewTempSubdir("credential-links");
  const std::string elsewhere = base + "/elsewhere.json";
  // The planted file is valid JSON with the key that is asked for. A store that followed the link
  // would return "planted", so an empty answer cannot come from a parse error.
  std::ofstream(elsewhere) << R"({"a":"planted"})";
  const std::string folder = base + "/store";
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  FileCredentialStore store(folder);
  ASSERT_EQ(::symlink(elsewhere.c_str(), store.FilePath().c_str()), 0);
  Testing::LogCapture log;
  EXPECT_FALSE(store.Get("a"));
  EXPECT_FALSE(store.Set("a", "secret"));
  // The link's target must be unchanged byte for byte: the refused Set may not write through the
  // link.
  EXPECT_EQ(ReadAll(elsewhere), R"({"a":"planted"})");
  // One error at least for each of the two refused calls, the Get and the Set.
  EXPECT_GE(log.Count(Engine::LogLevel::Error), 2);

  const std::string linkedFolder = base + "/linked";
  ASSERT_EQ(::symlink(folder.c_str(), linkedFolder.c_str()), 0);
  EXPECT_FALSE(FileCredentialStore(linkedFolder).Set("a", "secret"));
}

TEST(FileCredentialStore, ADamagedFileReadsAsEmptyAndIsReplacedByTheNextWrite) {
  const std::string folder = Testing::NewTempSubdir("credential-damage");
  FileCredentialStore store(folder);
  // In order: an object cut short, an array at the root, a number where a string belongs, bytes
  // that are not UTF-8, and a whole object with text after it. In the last one "a" does have a
  // value, but nothing is salvaged from a damaged file.
  for (const char* damaged : {"{\"a\":", "[\"a\"]", "{\"a\":1}", "\xff\xfe", "{\"a\":\"x\"} tail"}) {
    SCOPED_TRACE(damaged);
    // Truncation removes the "b" written by the previous round. The temporary stream closes at the
    // end of the statement, so the bytes are in the file before the store reads it.
    std::ofstream(store.FilePath(), std::ios::trunc | std::ios::binary) << damaged;
    ::chmod(store.FilePath().c_str(), 0600);
    EXPECT_FALSE(store.Get("a"));
    ASSERT_TRUE(store.Set("b", "fresh"));
    EXPECT_EQ(store.Get("b"), "fresh");
  }
}

TEST(OrbixCloudTokenProvider, MovesThePreferenceTokenOnceAndNeverLogsIt) {
  // Preferences go to a file of this test's own, so the keys set below touch no other preferences.
  Engine::Prefs::SetFilePath(Testing::NewTempSubdir("token-prefs") + "/prefs.json");
  const std::string folder = Testing::NewTempSubdir("token-store");
  // Capturing starts before the first token is set, so the moves between preference and store are
  // covered too.
  Testing::LogCapture log;
  Engine::Prefs::SetString("HubToken", "legacy-token");
  // GetToken itself does the move: it returns the preference's value, keeps it in the store and
  // removes the key.
  EXPECT_EQ(OrbixCloudTokenProvider(std::make_shared<FileCredentialStore>(folder)).GetToken(), "legacy-token");
  EXPECT_FALSE(Engine::Prefs::HasKey("HubToken"));
  // A later stray preference does not replace the stored, newer session.
  Engine::Prefs::SetString("HubToken", "older-token");
  // The stored token wins, and the stray preference is still removed, so it cannot come back
  // later.
  EXPECT_EQ(OrbixCloudTokenProvider(std::make_shared<FileCredentialStore>(folder)).GetToken(), "legacy-token");
  EXPECT_FALSE(Engine::Prefs::HasKey("HubToken"));
  OrbixCloudTokenProvider provider(std::make_shared<FileCredentialStore>(folder));
  provider.SetToken("next-token");
  EXPECT_EQ(provider.GetToken(), "next-token");
  // Setting an empty token ends the session: a new provider over the folder then reads an empty
  // one.
  provider.SetToken("");
  EXPECT_EQ(OrbixCloudTokenProvider(std::make_shared<FileCredentialStore>(folder)).GetToken(), "");
  for (const auto& line : log.Lines())
    for (const char* token : {"legacy-token", "older-token", "next-token"})
      EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
}

// A session bus and a keyring daemon of the test's own, unlocked with a
// test password; both are ended by the destructor.
class OwnKeyring {
public:
  // Reports through skip or failure, since fatal assertions cannot be used in a constructor. An
  // early return leaves the process ids at -1 and, before the environment is touched, the saved
  // list empty, so the destructor has nothing to undo.
  OwnKeyring() {
    if (std::system("command -v dbus-daemon > /dev/null && command -v gnome-keyring-daemon > /dev/null") != 0) {
      skip = "dbus-daemon or gnome-keyring-daemon is not installed";
      return;
    }
    home = Testing::NewTempSubdir("keyring-home");
    const std::string runtime = home + "/run";
    ::mkdir(runtime.c_str(), 0700);
    const std::string addressFile = home + "/bus-address";
    // A bus that activates nothing: the desktop's own keyring service must
    // not be started in place of ours.
    const std::string config = home + "/bus.conf";
    // The bus picks its socket name under the home folder itself, which is why the address has to
    // be read back afterwards.
    std::ofstream(config) << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                             "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                             "<busconfig><type>session</type><listen>unix:dir=" + home + "</listen>"
                             "<auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\"/>"
                             "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n";
    // With --fork the command returns while the bus runs on. Address and process id both go to
    // descriptor 1, which the shell redirects into the file.
    const std::string start = "dbus-daemon --config-file='" + config + "' --fork --print-address=1 --print-pid=1 > '" +
                              addressFile + "'";
    if (std::system(start.c_str()) != 0) {
      skip = "dbus-daemon did not start";
      return;
    }
    // The first line is the address, the second the process id. The forked bus is not our child,
    // so this id is what the destructor needs to end it.
    std::ifstream in(addressFile);
    std::getline(in, address);
    in >> busPid;
    // Must come before the first setenv, or the test's own values would be restored. The variables
    // in turn must be set before the fork, so that the keyring daemon inherits them.
    saved = Saved();
    ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    // In the foreground as our own child, so that it is ended by its id.
    int password[2];
    // The pipe becomes the daemon's standard input, where --unlock expects the password.
    if (::pipe(password) != 0) {
      failure = "no pipe";
      return;
    }
    const std::string logPath = home + "/keyring.log";
    keyringPid = ::fork();
    // Runs in the child. execlp returns only on failure, and _exit then leaves without running the
    // parent's exit handlers or flushing its copied buffers.
    if (keyringPid == 0) {
      ::dup2(password[0], 0);
      ::close(password[1]);
      if (FILE* f = std::fopen(logPath.c_str(), "w")) {
        ::dup2(fileno(f), 1);
        ::dup2(fileno(f), 2);
      }
      ::execlp("gnome-keyring-daemon", "gnome-keyring-daemon", "--unlock", "--components=secrets", "--foreground",
               static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(password[0]);
    const char text[] = "test-password";
    // The terminating zero is left out, as it would become part of the password: 13 of the array's
    // 14 bytes are written. Closing the pipe afterwards marks the end of the input.
    [[maybe_unused]] const ssize_t written = ::write(password[1], text, sizeof text - 1);
    ::close(password[1]);
    // Only a failed fork is seen here. A daemon that cannot be executed shows up later, when the
    // keyring never becomes ready.
    if (keyringPid < 0) failure = "gnome-keyring-daemon did not start";
  }
  // The keyring is ended and reaped before the bus it uses. The checks for a positive id matter:
  // kill with -1 would signal every process this user may signal.
  ~OwnKeyring() {
    if (keyringPid > 0) {
      ::kill(keyringPid, SIGTERM);
      ::waitpid(keyringPid, nullptr, 0);
    }
    if (busPid > 0) ::kill(busPid, SIGTERM);
    // A variable that was not set before is removed again, not left as an empty string.
    for (const auto& [name, value] : saved)
      value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
  }
  // A skip means the machine cannot run the test, a failure that it should have worked.
  std::string skip, failure, home, address;
  pid_t busPid = -1;
  pid_t keyringPid = -1;

private:
  static std::vector<std::pair<std::string, std::optional<std::string>>> Saved() {
    std::vector<std::pair<std::string, std::optional<std::string>>> out;
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "HOME", "XDG_DATA_HOME"}) {
      // The value is copied into a string, because a later setenv may invalidate the pointer that
      // getenv gave.
      const char* v = std::getenv(name);
      out.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
    return out;
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST(SecretServiceCredentialStore, KeepsTheSessionInTheDesktopKeyringWhenOneAnswers) {
  {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied before the variable is overwritten, for the restore at the end of the block.
    const std::string keep = bus ? bus : "";
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
    EXPECT_EQ(SecretServiceCredentialStore::Open(), nullptr);
    Testing::LogCapture log;
    // With no bus to reach, the factory falls back to the file store and says so in exactly one
    // warning.
    auto fallback = MakeDesktopCredentialStore(Testing::NewTempSubdir("fallback"));
    EXPECT_NE(dynamic_cast<FileCredentialStore*>(fallback.get()), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
    bus ? ::setenv("DBUS_SESSION_BUS_ADDRESS", keep.c_str(), 1) : ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  }
  // Declared before the stores, so that they are released before the daemons are ended.
  OwnKeyring keyring;
  if (!keyring.skip.empty()) GTEST_SKIP() << keyring.skip;
  ASSERT_TRUE(keyring.failure.empty()) << keyring.failure;
  std::shared_ptr<SecretServiceCredentialStore> store;
  // The daemon answers before its unlocked login collection exists: ready
  // once a write is kept.
  bool ready = false;
  // At most 50 attempts with 100 ms between them, so about five seconds of waiting. Each attempt
  // opens the store anew.
  for (int i = 0; i < 50 && !ready; ++i) {
    store = SecretServiceCredentialStore::Open();
    // Evaluated left to right: a null store stops the chain, and the probe key is removed again
    // before the store counts as ready.
    ready = store && store->Set("ready", "1") && store->Delete("ready");
    if (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_TRUE(ready) << "the test's keyring never answered";
  // This folder is only for the file fallback. The last check of the test confirms that it was
  // never created.
  auto chosen = MakeDesktopCredentialStore(keyring.home + "/unused");
  EXPECT_NE(dynamic_cast<SecretServiceCredentialStore*>(chosen.get()), nullptr);
  ASSERT_TRUE(store->Set("OrbixSessionToken", "keyring-token"));
  EXPECT_EQ(SecretServiceCredentialStore::Open()->Get("OrbixSessionToken"), "keyring-token");
  // The provider reads the same key that was written directly above, which ties its key name to
  // the stored one.
  EXPECT_EQ(OrbixCloudTokenProvider(SecretServiceCredentialStore::Open()).GetToken(), "keyring-token");
  ASSERT_TRUE(store->Delete("OrbixSessionToken"));
  EXPECT_FALSE(store->Get("OrbixSessionToken"));
  EXPECT_FALSE(fs::exists(keyring.home + "/unused"));
}

}  // namespace
