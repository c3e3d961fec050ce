// The debug system: the session it names, the lines it routes to its sinks
// (stamped, tagged, switched by persistent storage, routed on the main
// thread), its channels, the device text, and the debug-action combination
// that opens and closes the debug menu.

#include "diagnostics/debug/DebugSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

#include "core/filesystem/Application.h"
#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "core/validation/EmailAddressValidator.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using Qzt::Debugging::DebugSystem;
using Qzt::Debugging::DeviceSources;
using Qzt::Debugging::ELogType;
using Qzt::Storage::PersistentStorage;

// One call a sink received. The slot decides what the other fields hold: for "enabled", Log is the
// name of the handler and Type is "on" or "off"; for "pause", only Type is used. Both leave Thread
// at its default, which stands for no thread.
struct Call {
  std::string Slot;  // "level", "text", "enabled", "pause"
  std::string Log;
  std::string Stack;
  std::string Type;
  std::thread::id Thread;
};

class RecordingSink : public Qzt::Debugging::ILogHandler {
public:
  explicit RecordingSink(std::string name) : m_Name(std::move(name)) {}
  std::string TypeName() const override { return m_Name; }
  // The call is recorded before the sink logs or throws, so calls also counts the attempts that
  // failed.
  void Log(const std::string& log, const std::string& stack, ELogType type) override {
    calls.push_back({"level", log, stack, Qzt::Debugging::LogTypeName(type), std::this_thread::get_id()});
    // Logs from within the routing, to show whether a sink's own line comes back to the sinks.
    if (logInside) Engine::Log::Error("logged by the sink itself");
    if (failWrites) throw std::runtime_error("cannot write file: File too large");
  }
  void Log(const std::string& log, const std::string& stack, const std::string& type) override {
    calls.push_back({"text", log, stack, type, std::this_thread::get_id()});
  }
  void OnEnabled(const std::string& handler, bool enabled) override {
    calls.push_back({"enabled", handler, "", enabled ? "on" : "off", {}});
  }
  void Pause(bool pause) override { calls.push_back({"pause", "", "", pause ? "on" : "off", {}}); }

  std::vector<Call> calls;
  bool logInside = false;
  bool failWrites = false;

private:
  std::string m_Name;
};

// Two types and not two instances, because a sink is looked up by its exact type and switched by
// its name.
class FileSink : public RecordingSink {
public:
  FileSink() : RecordingSink("Test.FileSink") {}
};
class ScreenSink : public RecordingSink {
public:
  ScreenSink() : RecordingSink("Test.ScreenSink") {}
};

class DebugSystemTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Prefs::DeleteAll();
    PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
    Qzt::FileSystem::Application::SetPersistentDataPath(Testing::NewTempSubdir("debug-system"));
    DebugSystem::ResetForTests();
    // The channel logger warns on every line until it is initialised, and
    // that warning would be routed too when this test runs on its own.
    QztLogger::M::Init();
  }
  void TearDown() override {
    // The system goes before the static state it works with is cleared. Tests that never called
    // Start have none, and the reset then does nothing.
    debug.reset();
    DebugSystem::ResetForTests();
    PersistentStorage::Init(nullptr);
    Qzt::FileSystem::Application::ResetPersistentDataPath();
  }
  // Builds and initialises the system with both sinks. Tests that check the state before Init
  // create it themselves, and those that prepare stored values do so before this call.
  void Start(const std::string& channels = "") {
    debug = std::make_unique<DebugSystem>();
    debug->Init("Vesko", {file, screen}, channels);
  }
  // Keeps the calls of one slot in the order they came, so the positions can be compared with the
  // order of logging.
  static std::vector<Call> Of(const std::vector<Call>& calls, const std::string& slot) {
    std::vector<Call> result;
    for (const Call& call : calls)
      if (call.Slot == slot) result.push_back(call);
    return result;
  }

  Testing::LogCapture capture;
  std::shared_ptr<FileSink> file = std::make_shared<FileSink>();
  std::shared_ptr<ScreenSink> screen = std::make_shared<ScreenSink>();
  std::unique_ptr<DebugSystem> debug;
};

TEST(DebugChannelsTest, EntriesKeepTheirOrderAndGainTheirDottedPrefixes) {
  // The entries come first and their prefixes after them: "Game.AI.Deduction,Audio" gives its two
  // entries, then "Game" and "Game.AI". In "Net.Lobby,Net" the prefix is listed already and isn't
  // repeated. A comma at the end leaves an empty entry, empty text gives no entries, and spaces
  // are not trimmed.
  const std::vector<std::pair<std::string, std::vector<std::string>>> table = {
      {"Game.AI.Deduction,Audio", {"Game.AI.Deduction", "Audio", "Game", "Game.AI"}},
      {"Audio,", {"Audio", ""}},
      {"", {}},
      {"Net.Lobby,Net", {"Net.Lobby", "Net"}},
      {" Net", {" Net"}},
  };
  for (const auto& [text, channels] : table) EXPECT_EQ(DebugSystem::BuildDebugChannels(text), channels) << text;
}

TEST_F(DebugSystemTest, InitNamesTheSessionAndEveryRoutedLineIsStampedAndTagged) {
  Start("Game.AI,Audio");
  EXPECT_TRUE(std::regex_match(debug->SessionId(), std::regex(R"(\d{4}-\d\d-\d\d-\d\d-\d\d-\d\d_[0-9a-f]{16})")))
      << debug->SessionId();
  // "Game" is the prefix of "Game.AI", added after the two given entries.
  EXPECT_EQ(debug->GetDebugChannels(), (std::vector<std::string>{"Game.AI", "Audio", "Game"}));
  ASSERT_FALSE(file->calls.empty());
  // The session line has to be the last one Init routes, as it is looked for at the back of the
  // list.
  EXPECT_NE(file->calls.back().Log.find("[Info] [DebugSystem] Session ID is '" + debug->SessionId() + "'"),
            std::string::npos);

  file->calls.clear();
  // One line through the channel logger and five given directly to the system make the six lines
  // counted below, in this order.
  QztLogger::M::Log("AppController", "message");
  debug->OnLogMessageReceived("with a stack", "at frame 1", ELogType::Log);
  debug->OnLogMessageReceived("no stack", "", ELogType::Error);
  debug->OnLogMessageReceived("kept stack", "at frame 2", ELogType::Warning);
  debug->OnLogMessageReceived("an assert", "", ELogType::Assert);
  debug->OnLogMessageReceived("thrown", "at frame 3", ELogType::Exception);
  const auto lines = Of(file->calls, "level");
  ASSERT_EQ(lines.size(), 6u);
  const std::string stamp = R"(\[\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\] )";
  EXPECT_TRUE(std::regex_match(lines[0].Log, std::regex(stamp + R"(\[Info\] \[AppController\] message)")))
      << lines[0].Log;
  EXPECT_TRUE(std::regex_match(lines[1].Log, std::regex(stamp + R"(\[Info\] with a stack)")));
  EXPECT_EQ(lines[1].Stack, "") << "a Log line loses its stack";
  EXPECT_TRUE(std::regex_match(lines[2].Log, std::regex(stamp + R"(\[ERROR\] no stack)")));
  EXPECT_FALSE(lines[2].Stack.empty()) << "an error without a stack gets the current trace";
  EXPECT_TRUE(std::regex_match(lines[3].Log, std::regex(stamp + R"(\[WARNING\] kept stack)")));
  EXPECT_EQ(lines[3].Stack, "at frame 2");
  EXPECT_TRUE(std::regex_match(lines[4].Log, std::regex(stamp + R"(\[ERROR\] an assert)")));
  // The text says [ERROR], as for an error, but the sink still gets the type Assert, which lets
  // the file sink keep asserts out of its error list.
  EXPECT_EQ(lines[4].Type, "Assert");
  EXPECT_TRUE(std::regex_match(lines[5].Log, std::regex(stamp + R"(\[EXCEPTION\] thrown)")));

  // This sink was not cleared, so it also holds the lines of Init. Only its last six are compared:
  // with nine lines the offset would be 3. The size check before it keeps the unsigned subtraction
  // from wrapping.
  const auto same = Of(screen->calls, "level");
  ASSERT_GE(same.size(), lines.size());
  const std::size_t offset = same.size() - lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(same[offset + i].Log, lines[i].Log) << "two sinks, one line";
}

TEST_F(DebugSystemTest, ASwitchedOffSinkGetsNoLinesButFlagsEnablingAndPause) {
  Start();
  debug->EnableLogHandler("Test.FileSink", false);
  // The default of 1 would mean on, so a 0 here must have been stored.
  EXPECT_EQ(PersistentStorage::GetInt("DebugSettings_Test.FileSink", 1), 0);
  EXPECT_FALSE(DebugSystem::IsEnabled("Test.FileSink"));
  EXPECT_TRUE(DebugSystem::IsEnabled("Test.Unknown")) << "an absent switch is on";
  file->calls.clear();
  Engine::Log::Info("not for the file");
  debug->EmitFlag("mark");
  debug->OnEnabled("Test.FileSink", false);
  debug->Pause(true);
  // Three calls from four actions: the Info line is held back by the switch, while the flag, the
  // enabling and the pause reach the sink. A sink therefore has to cope with these calls even when
  // it is switched off.
  ASSERT_EQ(file->calls.size(), 3u);
  EXPECT_EQ(file->calls[0].Slot, "text");
  EXPECT_EQ(file->calls[0].Type, "UserFlag");
  EXPECT_TRUE(std::regex_match(file->calls[0].Log, std::regex(R"(\[[^\]]+\] \[FLAG\] mark)")));
  EXPECT_EQ(file->calls[1].Slot, "enabled");
  EXPECT_EQ(file->calls[1].Log, "Test.FileSink");
  EXPECT_EQ(file->calls[2].Slot, "pause");
  EXPECT_NE(Of(screen->calls, "level").back().Log.find("not for the file"), std::string::npos)
      << "the other sink still gets it";
  PersistentStorage::SetInt("DebugSettings_Test.FileSink", 2);
  EXPECT_FALSE(DebugSystem::IsEnabled("Test.FileSink")) << "only 1 means on";
}

TEST_F(DebugSystemTest, BeforeInitNothingIsRoutedAndTheStoredSwitchStays) {
  // Created without Init, so there are no sinks and no session. The calls below must be harmless,
  // and only the stored switch may change, as it belongs to the storage and not to the instance.
  debug = std::make_unique<DebugSystem>();
  debug->EnableLogHandler("Qzt.Debugging.UILogHandler", false);
  debug->OnEnabled("Qzt.Debugging.UILogHandler", false);
  debug->EmitFlag("ignored");
  debug->OnLogMessageReceived("ignored", "", ELogType::Error);
  EXPECT_EQ(PersistentStorage::GetInt("DebugSettings_Qzt.Debugging.UILogHandler", 1), 0);
  EXPECT_EQ(debug->SessionId(), "");
  EXPECT_TRUE(debug->GetDebugChannels().empty());
  EXPECT_EQ(debug->GetLogHandlerByType<FileSink>(), nullptr);
  EXPECT_FALSE(debug->_HandleGamePadInput("Debug Previous", true));
}

TEST_F(DebugSystemTest, GetLogHandlerByTypeWantsTheExactType) {
  Start();
  EXPECT_EQ(debug->GetLogHandlerByType<FileSink>(), file.get());
  EXPECT_EQ(debug->GetLogHandlerByType<ScreenSink>(), screen.get());
  // Both sinks derive from RecordingSink, so a lookup by dynamic_cast would find one; the expected
  // null shows that the exact type is compared.
  EXPECT_EQ(debug->GetLogHandlerByType<RecordingSink>(), nullptr) << "a base type does not count";
}

TEST_F(DebugSystemTest, AWorkerThreadsLineReachesTheSinksOnTheMainThreadInTheNextUpdate) {
  Start();
  file->calls.clear();
  // The thread is joined at once, so the empty list on the next line can't be a matter of timing:
  // the line is waiting for Update.
  std::thread([] { Engine::Log::Warning("from a worker"); }).join();
  EXPECT_TRUE(Of(file->calls, "level").empty()) << "not on the worker thread";
  debug->Update();
  const auto lines = Of(file->calls, "level");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].Log.find("[WARNING] from a worker"), std::string::npos);
  // The recorded thread is the one that called Update, so a sink needs no locking against lines
  // from workers.
  EXPECT_EQ(lines[0].Thread, std::this_thread::get_id());
  EXPECT_FALSE(lines[0].Stack.empty());
}

TEST_F(DebugSystemTest, ALineLoggedInsideASinkIsNotRoutedAgain) {
  Start();
  // The sink now logs an error for each line it gets. If that error were routed as well, it would
  // cause another one, without end.
  file->logInside = true;
  file->calls.clear();
  Engine::Log::Info("once");
  EXPECT_EQ(Of(file->calls, "level").size(), 1u);
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "logged by the sink itself")) << "it still reaches the log";
}

TEST_F(DebugSystemTest, DestroyStopsTheRouting) {
  Start();
  debug->Destroy();
  // Cleared after Destroy, so a line logged while shutting down does not count.
  file->calls.clear();
  Engine::Log::Info("after");
  EXPECT_TRUE(file->calls.empty());
}

TEST_F(DebugSystemTest, StoredRecipientsAreReadAtInitAsTheyAreAndNewOnesAreCheckedAndStoredOnce) {
  // Stored before Start, because Init is what reads it. The empty entry and the duplicate are
  // there to show that stored values are neither checked nor cleaned up.
  Engine::Prefs::SetString("qzt_bugreport_recipients", "z@b.org,,z@b.org");
  Start();
  EXPECT_EQ(DebugSystem::GetBugReportRecipients(), (std::vector<std::string>{"", "z@b.org", "z@b.org"}));
  EXPECT_TRUE(DebugSystem::AddBugReportRecipient("dev@vesko.test"));
  EXPECT_FALSE(DebugSystem::AddBugReportRecipient("dev@vesko.test")) << "listed once";
  EXPECT_FALSE(DebugSystem::AddBugReportRecipient("dev@localhost")) << "no dotted domain";
  // The list is taken address by address: "broken" is left out without keeping the valid one from
  // being added.
  DebugSystem::AddBugReportRecipients({"qa@vesko.test", "broken"});
  // The stored text keeps the order in which addresses were added, new ones at the end, while the
  // getter returns them sorted, with the empty entry first.
  EXPECT_EQ(Engine::Prefs::GetString("qzt_bugreport_recipients", ""), "z@b.org,,z@b.org,dev@vesko.test,qa@vesko.test");
  EXPECT_EQ(DebugSystem::GetBugReportRecipients(),
            (std::vector<std::string>{"", "dev@vesko.test", "qa@vesko.test", "z@b.org", "z@b.org"}));
}

TEST(EmailAddressValidatorTest, TheAddressPatternDecidesByPart) {
  // The cases come in near pairs around a limit. One dot or one newline at the end is accepted,
  // but two newlines are not; a quoted part may hold an escaped quote or a folded line, but has to
  // be closed; the last label may neither start nor end with a digit. Letters beyond ASCII pass,
  // while a control character or a byte that isn't valid UTF-8 fails.
  const std::vector<std::pair<std::string, bool>> table = {
      {"dev@vesko.test", true},
      {"Dev.Ops+qa@Mail.Vesko.TEST", true},
      {"dev@vesko.test.", true},
      {"dev@vesko.test\n", true},
      {"a@b.c", true},
      {"o'neil!#$%&*/=?^_`{|}~-@x.org", true},
      {"\"quoted \\\" text\"@x.org", true},
      {"\"fold\r\n here\"@x.org", true},
      {"j\u00f6rg@m\u00fcnchen.de", true},
      {"", false},
      {"dev@localhost", false},
      {"dev.@x.org", false},
      {".dev@x.org", false},
      {"de..v@x.org", false},
      {"dev@x.org\n\n", false},
      {"dev@x.1org", false},
      {"dev@x.org1", false},
      {"dev@-x.org", false},
      {"two@@x.org", false},
      {"sp ace@x.org", false},
      {"\"open@x.org", false},
      {"dev@x.or\xc2\x80", false},
      {"dev@x.org\xff", false},
      {std::string(400, 'a') + "@x.org", false},
  };
  for (const auto& [address, valid] : table)
    EXPECT_EQ(Qzt::Validation::EmailAddressValidator::IsValidEmail(address), valid) << address;
  // Long runs of letters and dots that fail only at the end are the worst case for a matcher that
  // backtracks, as it may try every way to split them. The time limit catches such growth, while
  // ordinary slowness stays far below it.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(Qzt::Validation::EmailAddressValidator::IsValidEmail("a@" + std::string(100, 'a') + "." +
                                                                   std::string(100, '.') + "!"));
  std::string dotted = "a@";
  for (int i = 0; i < 100; ++i) dotted += "a.";
  EXPECT_FALSE(Qzt::Validation::EmailAddressValidator::IsValidEmail(dotted + "1"));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "no runaway matching";
}

TEST(DebugSessionIdTest, TheIdStartsWithTheLocalTimeAndEndsWithSixteenHexDigits) {
  std::tm time{};
  // std::tm counts years from 1900 and months from 0, so tm_mon = 1 is February and appears as 02
  // in the id.
  time.tm_year = 2025 - 1900;
  time.tm_mon = 1;
  time.tm_mday = 1;
  time.tm_hour = 9;
  time.tm_min = 5;
  time.tm_sec = 3;
  const std::string id = DebugSystem::MakeSessionId(time);
  // 19 characters of time, one underscore and 16 hex digits make 36.
  EXPECT_EQ(id.size(), 36u);
  EXPECT_TRUE(std::regex_match(id, std::regex("2025-02-01-09-05-03_[0-9a-f]{16}"))) << id;
  // The time is the same for both ids, so only the random part can keep two sessions started in
  // the same second apart.
  EXPECT_NE(DebugSystem::MakeSessionId(time), id) << "a new random part each time";
}

TEST(DeviceSpecsTest, TheTextHasItsLayoutExactly) {
  // Filled by hand, so the text doesn't depend on the machine that runs the test. The dashes
  // follow the version without a line break, and a blank line stands before the last row of
  // dashes; both are part of the expected layout.
  DeviceSources sources;
  sources.EngineVersion = "1.4.2";
  sources.Model = "Board X";
  sources.Name = "desk";
  sources.Graphics = "llvmpipe";
  sources.BatteryStatus = "Discharging";
  sources.BatteryLevel = 0.5f;
  EXPECT_EQ(DebugSystem::PrintDeviceSpecs(sources),
            "Engix version: 1.4.2-------------------\n"
            "DEVICE SPECS: \n"
            "-------------------\n"
            "Device model: Board X\n"
            "Device name: desk\n"
            "Device graphics: llvmpipe\n"
            "Battery status: Discharging\n"
            "Battery level: 0.5\n"
            "\n-------------------\n");
}

TEST(DeviceSpecsTest, TheBatteryComesFromThePowerSupplyFolderOrIsUnknown) {
  const std::string none = Testing::NewTempSubdir("no-power");
  // A folder that doesn't exist is no error: the status becomes "Unknown" and the level -1, which
  // can't be mistaken for an empty battery at 0.
  const DeviceSources absent = DeviceSources::FromPlatform(none + "/missing");
  EXPECT_EQ(absent.BatteryStatus, "Unknown");
  EXPECT_EQ(absent.BatteryLevel, -1.0f);
  EXPECT_EQ(absent.Graphics, "Null Device") << "no window, no GL";

  const std::string supplies = Testing::NewTempSubdir("power");
  // The mains adapter lies beside the battery and has no status or capacity, so the type file has
  // to decide which folder is read.
  fs::create_directories(supplies + "/AC");
  std::ofstream(supplies + "/AC/type") << "Mains\n";
  fs::create_directories(supplies + "/BAT0");
  std::ofstream(supplies + "/BAT0/type") << "Battery\n";
  // The files end with a newline, and the status has a space inside; the result has neither. The
  // capacity is a percentage, so 80 becomes 0.8.
  std::ofstream(supplies + "/BAT0/status") << "Not charging\n";
  std::ofstream(supplies + "/BAT0/capacity") << "80\n";
  const DeviceSources battery = DeviceSources::FromPlatform(supplies);
  EXPECT_EQ(battery.BatteryStatus, "NotCharging");
  EXPECT_FLOAT_EQ(battery.BatteryLevel, 0.8f);
}

TEST_F(DebugSystemTest, TheCombinationOpensAndClosesTheMenuOnlyAsTheFirstFourTokens) {
  Start();
  std::vector<bool> toggled;
  debug->SetMenuToggle([&](bool open) { toggled.push_back(open); });
  const auto enter = [&](const std::vector<std::string>& actions) {
    bool changed = false;
    // The call stands on the left of the || so that it is made for every action. The other way
    // round, the first true would skip the remaining actions and leave the tokens incomplete.
    for (const std::string& action : actions) changed = debug->_HandleGamePadInput(action, true) || changed;
    return changed;
  };
  const std::vector<std::string> combination = {"Debug Previous", "Debug Previous", "Debug Next", "Debug Next"};
  EXPECT_TRUE(enter(combination));
  EXPECT_TRUE(debug->IsMenuOpen());
  // Works straight after the first round, so a match has to clear the collected tokens; otherwise
  // these four would be numbers five to eight.
  EXPECT_TRUE(enter(combination));
  EXPECT_FALSE(debug->IsMenuOpen());
  EXPECT_EQ(toggled, (std::vector<bool>{true, false}));

  // The combination is in here, but as tokens two to five. Only the first four count, so the
  // leading "Debug Next" spoils it, and the full combination after it fails too, until "Submit"
  // empties the tokens.
  EXPECT_FALSE(enter({"Debug Next", "Debug Previous", "Debug Previous", "Debug Next", "Debug Next"}));
  EXPECT_FALSE(debug->IsMenuOpen());
  EXPECT_FALSE(enter(combination)) << "more than four tokens: only another action starts afresh";
  EXPECT_FALSE(enter({"Submit"}));
  EXPECT_TRUE(debug->InputString().empty());
  EXPECT_TRUE(enter(combination));

  // The menu was opened by the combination just above and is now closed from outside. The system
  // has to note this, or the next combination would close it instead of opening it.
  debug->OnMenuClosed();
  EXPECT_FALSE(enter({"Debug Previous", "Debug Previous", "Debug Vertical", "Debug Next", "Debug Next"}))
      << "a direction starts afresh";
  // The direction cleared the first two tokens, so the list held "Debug Next" twice and now gets a
  // third token that can't complete anything. The horizontal direction then empties it for the
  // last round.
  EXPECT_FALSE(enter({"Debug Previous"}));
  debug->_HandleGamePadInput("Debug Horizontal", true);
  // If the release were kept as a token, the combination below would start at the second place and
  // fail.
  EXPECT_FALSE(debug->_HandleGamePadInput("Debug Previous", false)) << "a release is no token";
  EXPECT_TRUE(enter(combination)) << "a menu closed by its own button counts as not open";
  EXPECT_TRUE(debug->IsMenuOpen());
}

}  // namespace

TEST_F(DebugSystemTest, ASinkThatCannotWriteIsSwitchedOffAndTheOthersGoOn) {
  Start();
  file->calls.clear();
  screen->calls.clear();
  // Each line given to the file sink now throws after it was recorded.
  file->failWrites = true;  // as a log file past the disk's or the process's size limit
  EXPECT_NO_THROW(debug->OnLogMessageReceived("first", "", ELogType::Log));
  // The file sink is left out of this line, so its count stays at one, while the other sink has
  // both. An exception from one sink must neither reach the code that logged nor keep the line
  // from the other sinks.
  EXPECT_NO_THROW(debug->OnLogMessageReceived("second", "", ELogType::Error));
  EXPECT_EQ(Of(file->calls, "level").size(), 1u) << "tried once, then off for the run";
  const auto shown = Of(screen->calls, "level");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_NE(shown[1].Log.find("second"), std::string::npos);
}
