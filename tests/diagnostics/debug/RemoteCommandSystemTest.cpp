// Remote commands: the registry's described functions run by name with
// texts converted to their parameters in the culture's number format, and
// the same over the development build's loopback QA channel, which takes
// only peers of its own user.

#include "diagnostics/debug/RemoteCommandSystem.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>
// <utility> before Asio (g++ 12, C++20).
#include <boost/asio.hpp>
#include <chrono>
#include <thread>

#include "diagnostics/qa/LoopbackPeer.h"
#include "diagnostics/qa/QACommandListener.h"
#include "diagnostics/qa/QACommandRegistry.h"
#include "diagnostics/qa/QARemoteCommands.h"
#include "game/state/EGameMode.h"
#include "support/TestSupport.h"

namespace {

using Qzt::Debugging::RemoteCommand;
using Qzt::Debugging::RemoteCommandSystem;
using Vesko::Diagnostics::EFunctionTag;
using Vesko::Diagnostics::QACommandRegistry;

std::vector<std::string> s_Ran;

void SetVolume(float volume) { s_Ran.push_back("SetVolume " + std::to_string(volume)); }
void Pick(Vesko::Data::EGameMode mode) { s_Ran.push_back("Pick " + Engine::Json::EnumToString(mode)); }
void Ping() { s_Ran.push_back("Ping"); }
void Kinds(bool flag, unsigned count, char letter, double ratio, std::int64_t offset) {
  s_Ran.push_back("Kinds " + std::to_string(flag) + " " + std::to_string(count) + " " + letter + " " +
                  std::to_string(ratio) + " " + std::to_string(offset));
}
void Foo(int count, bool fast) { s_Ran.push_back("Foo " + std::to_string(count) + std::to_string(fast)); }

const std::map<EFunctionTag, std::string> kRemote = {{EFunctionTag::RemoteCommand, "for the tests"}};

class RemoteCommandSystemTest : public ::testing::Test {
protected:
  void SetUp() override {
    s_Ran.clear();
    RemoteCommandSystem::ResetForTests();
    registry.Describe({"SetVolume", "Audio", "Vesko", {"volume"}, {}, kRemote}, &SetVolume);
    registry.Describe({"Pick", "Modes", "Vesko", {"mode"}, {}, kRemote}, &Pick);
    registry.Describe({"Ping", "Net", "Vesko", {}, {}, kRemote}, &Ping);
    registry.Describe({"Kinds", "Test", "Vesko", {"flag", "count", "letter", "ratio", "offset"}, {}, kRemote}, &Kinds);
    registry.Describe({"Foo", "Test", "Vesko", {"count", "fast"}, {std::nullopt, std::string("True")},
                       {{EFunctionTag::DebugFunction, "a debug function only"}}},
                      &Foo);
    registry.Describe({"Elsewhere", "Test", "Other", {}, {}, kRemote}, &Ping);
    registry.DescribeMember({"Refresh", "Vesko.Lobby", "Vesko", {}, {}, kRemote});
  }
  void TearDown() override { RemoteCommandSystem::ResetForTests(); }
  QACommandRegistry registry;
};

TEST_F(RemoteCommandSystemTest, TheRegistryRecordsEachFunctionWithItsParametersAndTags) {
  const auto& functions = registry.Functions();
  ASSERT_EQ(functions.size(), 7u);
  const auto& foo = functions[4];
  EXPECT_EQ(foo.DeclaringClass, "Test");
  ASSERT_EQ(foo.Parameters.size(), 2u);
  EXPECT_EQ(foo.Parameters[0].Name, "count");
  EXPECT_EQ(foo.Parameters[0].Kind, Vesko::Diagnostics::EParameterKind::Int);
  EXPECT_EQ(foo.Parameters[1].Default, std::optional<std::string>("True"));
  EXPECT_FALSE(foo.Has(EFunctionTag::RemoteCommand));
  EXPECT_TRUE(functions[0].Has(EFunctionTag::DebugFunction)) << "a remote command is a debug function too";
  const auto& pick = functions[1].Parameters[0];
  EXPECT_EQ(pick.Kind, Vesko::Diagnostics::EParameterKind::Enum);
  EXPECT_FALSE(pick.Members.empty());
  EXPECT_FALSE(functions[6].IsStatic);
  EXPECT_FALSE(functions[6].Invoke) << "a member function is never called";
  EXPECT_EQ(registry.Count(), 0u) << "described functions are no QA commands";
}

TEST_F(RemoteCommandSystemTest, ExecuteConvertsTheTextsAndChecksTheCount) {
  Testing::LogCapture log;
  RemoteCommandSystem::Init(registry, "Vesko");
  EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                          [](const auto& line) {
                            return line.text == "[RemoteCommandSystem] Found RemoteCommandAttribute on non-static "
                                                "function: 'Vesko.Lobby.Refresh'";
                          }),
            1);
  EXPECT_EQ(RemoteCommandSystem::Execute("SetVolume", {"0.5"}), 1);
  EXPECT_EQ(RemoteCommandSystem::Execute("SetVolume", {"0.5", "1"}), 0);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "Unable to execute function 'SetVolume'. 2 parameters given, 1 expected."));
  EXPECT_EQ(RemoteCommandSystem::Execute("Pick", {"Variant"}), 1);
  EXPECT_EQ(RemoteCommandSystem::Execute("Pick", {"0"}), 1) << "a number names a member too";
  EXPECT_THROW(RemoteCommandSystem::Execute("Pick", {"variant"}), std::invalid_argument) << "case matters";
  EXPECT_EQ(RemoteCommandSystem::Execute("Kinds", {"TRUE", "7", "x", "2.25", "-3"}), 1);
  EXPECT_THROW(RemoteCommandSystem::Execute("Kinds", {"yes", "7", "x", "2.25", "-3"}), std::invalid_argument);
  EXPECT_THROW(RemoteCommandSystem::Execute("Kinds", {"true", "-7", "x", "2.25", "-3"}), std::invalid_argument);
  EXPECT_THROW(RemoteCommandSystem::Execute("Kinds", {"true", "7", "xy", "2.25", "-3"}), std::invalid_argument);
  EXPECT_EQ(RemoteCommandSystem::Execute("Nobody", {}), 0);
  EXPECT_EQ(RemoteCommandSystem::Execute("Foo", {"1", "True"}), 0) << "a debug function alone is no remote command";
  EXPECT_EQ(RemoteCommandSystem::Execute("Elsewhere", {}), 0) << "another assembly's";
  EXPECT_EQ(RemoteCommandSystem::Execute("Refresh", {}), 0);

  RemoteCommandSystem::Execute(RemoteCommand());
  RemoteCommand absent;
  absent.functionName = "Ping";
  RemoteCommandSystem::Execute(absent);
  EXPECT_EQ(s_Ran.size(), 4u) << "no parameter list: nothing runs";
  RemoteCommandSystem::Execute(RemoteCommand("Ping", {}));
  EXPECT_EQ(s_Ran, (std::vector<std::string>{"SetVolume 0.500000", "Pick Variant", "Pick " +
                                                 Engine::Json::EnumToString(static_cast<Vesko::Data::EGameMode>(0)),
                                             "Kinds 1 7 x 2.250000 -3", "Ping"}));

  log.Clear();
  RemoteCommandSystem::Init(registry, "Vesko");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "'Vesko.Lobby.Refresh'")) << "warned again at each Init";
  EXPECT_EQ(RemoteCommandSystem::GetCommandSignatures().size(), 8u) << "a second Init registers again";
  EXPECT_EQ(RemoteCommandSystem::GetCommandSignatures()[0].parameters[0].fieldName, "volume");
  EXPECT_EQ(RemoteCommandSystem::GetCommandSignatures()[0].parameters[0].type, "float");
}

TEST_F(RemoteCommandSystemTest, NumbersFollowTheCulturesDecimalSeparator) {
  const std::vector<std::pair<std::string, char>> cultures = {
      {"en-US", '.'}, {"", '.'}, {"fr-FR", ','}, {"de", ','}, {"pt_BR", ','}, {"en-GB", '.'}};
  for (const auto& [code, separator] : cultures) EXPECT_EQ(RemoteCommandSystem::DecimalSeparatorOf(code), separator) << code;
  const auto& invoke = registry.Functions()[0].Invoke;
  invoke({"0,25"}, ',');
  EXPECT_THROW(invoke({"0.25"}, ','), std::invalid_argument);
  EXPECT_THROW(invoke({"0,25"}, '.'), std::invalid_argument);
  EXPECT_EQ(s_Ran, (std::vector<std::string>{"SetVolume 0.250000"}));
}

// One line out and one line back, polling the listener meanwhile.
std::string Exchange(Vesko::Diagnostics::QACommandListener& listener, boost::asio::ip::tcp::socket& socket,
                     const std::string& line) {
  boost::asio::write(socket, boost::asio::buffer(line));
  socket.non_blocking(true);
  std::string pending;
  for (int i = 0; i < 3000; ++i) {
    listener.Poll();
    boost::system::error_code ec;
    char chunk[256];
    const std::size_t n = socket.read_some(boost::asio::buffer(chunk), ec);
    if (!ec) pending.append(chunk, n);
    if (const auto end = pending.find('\n'); end != std::string::npos) return pending.substr(0, end);
    if (ec && ec != boost::asio::error::would_block) return {};
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return "(no answer)";
}

TEST_F(RemoteCommandSystemTest, TheQAChannelRunsRemoteCommandsAndAnswersEveryRefusal) {
  RemoteCommandSystem::Init(registry, "Vesko");
  Vesko::Diagnostics::QACommandListener listener(registry);
  ASSERT_TRUE(listener.Open(0));
  boost::asio::io_context io;
  boost::asio::ip::tcp::socket socket(io);
  socket.connect({boost::asio::ip::address_v4::loopback(), listener.Port()});
  Testing::LogCapture log;
  EXPECT_EQ(Exchange(listener, socket, R"({"functionName":"SetVolume","parameters":["0.5"]})" "\n"), "OK");
  const std::vector<std::string> refused = {
      R"({"functionName":"Nobody","parameters":[]})",
      R"({"functionName":"SetVolume","parameters":["loud"]})",
      R"({"functionName":"SetVolume","parameters":["0.5","1"]})",
      R"({"functionName":"SetVolume","parameters":[0.5]})",
      R"({"functionName":"SetVolume"})",
      R"({"functionName":"","parameters":[]})",
      R"({"functionName":"SetVolume","parameters":["0.5"])",
  };
  for (const std::string& line : refused) EXPECT_EQ(Exchange(listener, socket, line + "\n").rfind("ERROR ", 0), 0u) << line;
  EXPECT_EQ(s_Ran, (std::vector<std::string>{"SetVolume 0.500000"})) << "nothing refused ran";
  EXPECT_EQ(Exchange(listener, socket, R"({"functionName":"Ping","parameters":[]})" "\n"), "OK");
}

TEST_F(RemoteCommandSystemTest, AConnectionOfAnotherUserIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "a second user's connection needs root to take another user id";
  RemoteCommandSystem::Init(registry, "Vesko");
  Vesko::Diagnostics::QACommandListener listener(registry);
  ASSERT_TRUE(listener.Open(0));
  const std::uint16_t port = listener.Port();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // nobody: connect, send one command and keep the socket open a while.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    boost::asio::io_context io;
    boost::asio::ip::tcp::socket socket(io);
    boost::system::error_code ec;
    socket.connect({boost::asio::ip::address_v4::loopback(), port}, ec);
    if (ec) ::_exit(3);
    boost::asio::write(socket, boost::asio::buffer(std::string(R"({"functionName":"Ping","parameters":[]})" "\n")), ec);
    char chunk[64];
    const std::size_t n = socket.read_some(boost::asio::buffer(chunk), ec);
    ::_exit(n == 0 || ec ? 0 : 4);  // refused: closed without an answer
  }
  Testing::LogCapture log;
  int status = 0;
  for (int i = 0; i < 3000 && ::waitpid(child, &status, WNOHANG) == 0; ++i) {
    listener.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the other user's connection got an answer or could not connect";
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "belongs to user 65534")) << "refused and logged";
  EXPECT_TRUE(s_Ran.empty());
}

TEST(LoopbackPeerTest, ThePeerSocketIsFoundInEitherTableForm) {
  const Vesko::Diagnostics::LoopbackEndpoint peer{{127, 0, 0, 1}, 40000};
  const Vesko::Diagnostics::LoopbackEndpoint local{{127, 0, 0, 1}, 8080};
  EXPECT_EQ(Vesko::Diagnostics::LoopbackPeer::TableForm(local, false), "0100007F:1F90");
  const std::string tcp =
      "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
      "   0: 0100007F:1F90 0100007F:9C40 01 00000000:00000000 00:00000000 00000000     0        0 1 1\n"
      "   1: 0100007F:9C40 0100007F:1F90 01 00000000:00000000 00:00000000 00000000  1001        0 2 1\n";
  EXPECT_EQ(Vesko::Diagnostics::LoopbackPeer::OwnerInTable(tcp, peer, local), std::optional<uid_t>(1001));
  EXPECT_EQ(Vesko::Diagnostics::LoopbackPeer::OwnerInTable(tcp, local, peer), std::optional<uid_t>(0));
  const std::string tcp6 =
      "  sl  local_address                         remote_address                        st tx_queue rx_queue tr "
      "tm->when retrnsmt   uid  timeout inode\n"
      "   0: 0000000000000000FFFF00000100007F:9C40 0000000000000000FFFF00000100007F:1F90 01 00000000:00000000 "
      "00:00000000 00000000  1002        0 3 1\n";
  EXPECT_EQ(Vesko::Diagnostics::LoopbackPeer::OwnerInTable(tcp6, peer, local), std::optional<uid_t>(1002));
  EXPECT_EQ(Vesko::Diagnostics::LoopbackPeer::OwnerInTable("heading only\n", peer, local), std::nullopt);
}

}  // namespace
