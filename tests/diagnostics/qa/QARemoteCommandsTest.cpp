// The remote QA path: one JSON message per line from outside the process.
// Anything that is not a well-formed call of a registered command, with the
// right parameters, runs nothing and is answered with the reason; the
// listener takes connections on the loopback address only and survives
// malformed and overlong input.

#include "diagnostics/qa/QARemoteCommands.h"

#include <gtest/gtest.h>

#include <utility>
// <utility> before Asio (g++ 12, C++20).
#include <boost/asio.hpp>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "diagnostics/qa/QACommandListener.h"
#include "diagnostics/qa/QACommandRegistry.h"
#include "game/state/EGameMode.h"
#include "support/TestSupport.h"

namespace {

using Vesko::Diagnostics::QACommandListener;
using Vesko::Diagnostics::QACommandRegistry;
using Vesko::Diagnostics::QARemoteCommands;

// Sends JSON messages to the commands by two routes and compares what ran with what was answered.
// The first tests hand a message straight to QARemoteCommands::Handle; the later ones send lines
// over a socket to a QACommandListener built on the same registry. The registered functions record
// each run here, so an unchanged list means that a message ran nothing. The listener does its work
// in Poll, which Client::Answer calls between its own reads, so client and listener share the
// test's thread.
std::vector<std::string> s_Ran;

void Join(std::string code) { s_Ran.push_back("Join " + code); }
// Two parameters of different types, to see that JSON numbers and bools convert like their text
// forms.
void Seat(int index, bool ready) { s_Ran.push_back("Seat " + std::to_string(index) + (ready ? " ready" : " waiting")); }
void Mode(Vesko::Data::EGameMode mode) { s_Ran.push_back("Mode " + Engine::Json::EnumToString(mode)); }
void Ping() { s_Ran.push_back("Ping"); }

class QARemoteCommandsTest : public ::testing::Test {
protected:
  void SetUp() override {
    s_Ran.clear();
    registry.Register("Join", &Join);
    registry.Register("Seat", &Seat);
    registry.Register("Mode", &Mode);
    registry.Register("Ping", &Ping);
  }
  QACommandRegistry registry;
  // Declared after registry because it is built from it. The commands are registered later, in
  // SetUp, and still reach remote, so it has to work on this registry and not on a copy.
  QARemoteCommands remote{registry};
};

TEST_F(QARemoteCommandsTest, OnlyAWellFormedCallOfARegisteredCommandRuns) {
  struct Case {
    std::string message;
    std::string ran;  // empty: nothing may run
  };
  // Well formed and addressed to a real command, with 70 * 1024 = 71680 characters of text, so its
  // size is the reason left to refuse it.
  const std::string huge = R"({"FunctionName":"Join","Parameters":[")" + std::string(70 * 1024, 'x') + R"("]})";
  // Missing, null and empty Parameters all mean no parameters. A parameter may be a text, a number
  // or a bool; an array or an object inside the list is refused even for Join, which takes any
  // text. The other refused rows have a wrong type, a missing name, a missing closing brace, no
  // object at the top or bytes that are not UTF-8.
  const Case cases[] = {
      {R"({"FunctionName":"Join","Parameters":["4821"]})", "Join 4821"},
      {R"({"FunctionName":"Seat","Parameters":[2,true]})", "Seat 2 ready"},
      {R"({"FunctionName":"Seat","Parameters":["2","False"]})", "Seat 2 waiting"},
      {R"({"FunctionName":"Mode","Parameters":["Variant"]})", "Mode Variant"},
      {R"({"FunctionName":"Ping"})", "Ping"},
      {R"({"FunctionName":"Ping","Parameters":null})", "Ping"},
      {R"({"FunctionName":"Ping","Parameters":[]})", "Ping"},
      {R"({"FunctionName":"DeleteEverything","Parameters":[]})", ""},
      {R"({"FunctionName":"ping","Parameters":[]})", ""},
      {R"({"FunctionName":"Join","Parameters":[]})", ""},
      {R"({"FunctionName":"Join","Parameters":["1","2"]})", ""},
      {R"({"FunctionName":"Seat","Parameters":["two",true]})", ""},
      {R"({"FunctionName":"Mode","Parameters":["Chess"]})", ""},
      {R"({"FunctionName":"Join","Parameters":[["4821"]]})", ""},
      {R"({"FunctionName":"Join","Parameters":[{"a":1}]})", ""},
      {R"({"FunctionName":"Join","Parameters":"4821"})", ""},
      {R"({"FunctionName":7})", ""},
      {R"({"Parameters":["4821"]})", ""},
      {R"({"FunctionName":"Join","Parameters":["4821"])", ""},
      {R"(["Join","4821"])", ""},
      {"", ""},
      {"not json at all", ""},
      {"\xff\xfe{", ""},
      {R"({"VariableName":5,"VariableValue":"x"})", ""},
      {huge, ""},
  };
  for (const Case& c : cases) {
    // Cut to 80 characters, so the huge message does not fill the test's output.
    SCOPED_TRACE(c.message.substr(0, 80));
    s_Ran.clear();
    Testing::LogCapture log;
    const std::string answer = remote.Handle(c.message);
    if (c.ran.empty()) {
      EXPECT_TRUE(s_Ran.empty());
      // rfind with position 0 can match only at the start, so this tests the prefix without
      // searching the rest.
      EXPECT_EQ(answer.rfind("ERROR ", 0), 0u) << answer;
      EXPECT_GE(log.Count(Engine::LogLevel::Error), 1) << "a refused message is logged";
    } else {
      EXPECT_EQ(s_Ran, std::vector<std::string>{c.ran});
      EXPECT_EQ(answer, "OK");
    }
  }
}

TEST_F(QARemoteCommandsTest, AVariableMessageFeedsTheScriptsPercentParameters) {
  EXPECT_EQ(remote.Handle(R"({"VariableName":"RoomCode","VariableValue":"4821"})"), "OK");
  EXPECT_EQ(remote.Handle(R"({"FunctionName":"Join","Parameters":["%RoomCode"]})"), "OK");
  EXPECT_EQ(s_Ran, std::vector<std::string>{"Join 4821"});
}

// A client of the listener, one line out and one line back.
class Client {
public:
  // Connects at once and throws on failure. The system completes the connection for a listening
  // port, so this returns although the listener has not been polled yet.
  explicit Client(std::uint16_t port) : m_Socket(m_Io) {
    m_Socket.connect({boost::asio::ip::address_v4::loopback(), port});
  }
  // Waits until the whole text is handed over, as long as the socket blocks. After the first
  // Answer it no longer does, and a text too large for the socket's buffer would then throw; the
  // flooder's long line is therefore sent before its first Answer.
  void Send(const std::string& text) { boost::asio::write(m_Socket, boost::asio::buffer(text)); }
  // The next answer, polling the listener meanwhile; empty when the
  // connection closed.
  std::string Answer(QACommandListener& listener) {
    // A blocking read would wait for an answer that cannot come, since the listener moves on only
    // when this loop polls it.
    m_Socket.non_blocking(true);
    // Up to 2000 rounds with a pause of 1 ms each, so the wait is at least two seconds before it
    // counts as a failure.
    for (int i = 0; i < 2000; ++i) {
      listener.Poll();
      boost::system::error_code ec;
      char chunk[256];
      const std::size_t n = m_Socket.read_some(boost::asio::buffer(chunk), ec);
      if (!ec) m_Pending.append(chunk, n);
      // Looked at before the error is, so a full line that has already arrived is returned even
      // when the read failed or the connection closed. Answers that came in together are handed
      // out one per call.
      if (const auto end = m_Pending.find('\n'); end != std::string::npos) {
        std::string line = m_Pending.substr(0, end);
        m_Pending.erase(0, end + 1);
        return line;
      }
      // would_block just means that nothing has arrived yet. Any other error, such as end of file,
      // counts as a closed connection.
      if (ec && ec != boost::asio::error::would_block) return {};
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ADD_FAILURE() << "no answer from the listener";
    return {};
  }

private:
  // Must stay above the socket, which is constructed from it and has to be destroyed first.
  boost::asio::io_context m_Io;
  boost::asio::ip::tcp::socket m_Socket;
  std::string m_Pending;
};

TEST_F(QARemoteCommandsTest, TheListenerRunsLinesFromTheLoopbackAddressAndSurvivesBadInput) {
  QACommandListener listener(registry);
  // Port 0 lets the system choose a free port, so parallel runs do not collide; Port then gives
  // the real number.
  ASSERT_TRUE(listener.Open(0));
  ASSERT_NE(listener.Port(), 0);

  Client client(listener.Port());
  client.Send("{\"FunctionName\":\"Join\",\"Parameters\":[\"4821\"]}\n");
  EXPECT_EQ(client.Answer(listener), "OK");
  // One send with three lines: an unknown command ended by \r\n, broken JSON and an empty line.
  // Each gets its own answer, so three are read.
  client.Send("{\"FunctionName\":\"Format\",\"Parameters\":[]}\r\n{broken\n\n");
  EXPECT_EQ(client.Answer(listener).rfind("ERROR ", 0), 0u);
  EXPECT_EQ(client.Answer(listener).rfind("ERROR ", 0), 0u);
  EXPECT_EQ(client.Answer(listener).rfind("ERROR ", 0), 0u) << "an empty line is no message";
  client.Send("{\"FunctionName\":\"Ping\"}\n");
  EXPECT_EQ(client.Answer(listener), "OK") << "the connection goes on after bad lines";
  EXPECT_EQ(s_Ran, (std::vector<std::string>{"Join 4821", "Ping"}));

  Client flooder(listener.Port());
  {
    Testing::LogCapture log;
    // No line end is sent, so the limit has to apply to a line that is still growing and not just
    // to finished ones.
    flooder.Send(std::string(QARemoteCommands::kMaxMessageBytes + 10, 'x'));
    EXPECT_EQ(flooder.Answer(listener), "") << "a line over the limit closes its connection";
  }
  client.Send("{\"FunctionName\":\"Ping\"}\n");
  EXPECT_EQ(client.Answer(listener), "OK") << "other connections are not affected";

  boost::asio::io_context io;
  boost::asio::ip::tcp::socket probe(io);
  boost::system::error_code ec;
  // Any address of this machine but the loopback one: nothing listens there.
  for (const auto& entry : boost::asio::ip::tcp::resolver(io).resolve(boost::asio::ip::host_name(), "", ec)) {
    const auto address = entry.endpoint().address();
    if (address.is_loopback() || !address.is_v4()) continue;
    // Passing ec keeps the expected refusal from being thrown.
    probe.connect({address, listener.Port()}, ec);
    EXPECT_TRUE(ec) << "reached the listener at " << address.to_string();
    // Closed after each attempt, so the next connect opens a fresh socket.
    probe.close();
  }

  listener.Close();
  EXPECT_FALSE(listener.IsOpen());
  EXPECT_EQ(listener.Port(), 0);
}

TEST_F(QARemoteCommandsTest, APortInUseIsReportedNotFatal) {
  QACommandListener first(registry);
  ASSERT_TRUE(first.Open(0));
  QACommandListener second(registry);
  Testing::LogCapture log;
  // The first listener still holds the port, so opening fails with false and a logged error and
  // not with an exception.
  EXPECT_FALSE(second.Open(first.Port()));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "cannot listen for QA commands"));
  // A caller may go on polling a listener that failed to open; this has to return quietly.
  second.Poll();
}

}  // namespace
