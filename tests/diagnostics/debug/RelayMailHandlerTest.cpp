// The bug-report mail: its body exactly as the relay gets it, sent with our
// key to a loopback relay that checks the key and keeps each mail as a
// file, and one completion with the outcome after an error or a success.

#include "diagnostics/debug/RelayMailHandler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/codec/Base64.h"
#include "engine/net/Http.h"
#include "support/PumpUntil.h"
#include "support/StubServer.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using Qzt::Debugging::RelayMailHandler;

// The relay: a mail with the right key is kept as a file and accepted.
class MailRelay {
public:
  MailRelay(std::string key, std::string folder) : m_Key(std::move(key)), m_Folder(std::move(folder)) {
    server.Route("POST", RelayMailHandler::kSendPath, [this](const httplib::Request& q, httplib::Response& r) {
      if (q.get_header_value("Authorization") != "Bearer " + m_Key) {
        r.status = 401;
        return;
      }
      std::ofstream(m_Folder + "/mail-" + std::to_string(++m_Stored) + ".json") << q.body;
      r.status = 202;
    });
  }
  Testing::StubServer server;
  int Stored() const { return m_Stored; }

private:
  std::string m_Key;
  std::string m_Folder;
  int m_Stored = 0;
};

class RelayMailHandlerTest : public ::testing::Test {
protected:
  void TearDown() override {
    Testing::PumpUntil([] { return Engine::Net::Http::ActiveCount() == 0; }, std::chrono::seconds(10));
  }
  RelayMailHandler::SMailSettings Settings(const std::string& url, const std::string& key) const {
    return {"reports@vesko.test", url, key};
  }
  std::string folder = Testing::NewTempSubdir("mail-relay");
};

TEST_F(RelayMailHandlerTest, TheBodyHasOnePersonalizationEscapedTextAndNullWithoutFiles) {
  const RelayMailHandler mail(Settings("http://127.0.0.1:1", "k"));
  EXPECT_EQ(mail._CreateMailMessage({"a@x.org", "b@y.org"}, "Bug \"7\"", "line one\nline \"two\"",
                                    {folder + "/missing.txt"}),
            R"({"from":{"email":"reports@vesko.test"},)"
            R"("personalizations":[{"to":[{"email":"a@x.org"},{"email":"b@y.org"}],"subject":"Bug \"7\""}],)"
            R"("content":[{"type":"text/plain","value":"line one\nline \"two\""}],"attachments":null})");

  fs::create_directories(folder + "/logs/deep");
  std::ofstream(folder + "/logs/deep/Log_1.txt") << "log text";
  std::ofstream(folder + "/shot.png") << "png";
  const std::string body = mail._CreateMailMessage({"a@x.org"}, "s", "m",
                                                   {folder + "/logs/deep/Log_1.txt", folder + "/none", folder + "/shot.png"});
  const auto json = nlohmann::json::parse(body);
  ASSERT_EQ(json["attachments"].size(), 2u);
  EXPECT_EQ(json["attachments"][0]["filename"], "Log_1.txt") << "the last path component";
  EXPECT_EQ(json["attachments"][0]["content"], Engine::Base64::EncodeText("log text"));
  EXPECT_EQ(json["attachments"][1]["filename"], "shot.png");
  EXPECT_EQ(body.find("\"attachments\":[{\"content\""), body.rfind("\"attachments\"")) << "content before filename";
}

TEST_F(RelayMailHandlerTest, TheRelayKeepsAMailSentWithTheKeyAndRefusesAnotherKey) {
  MailRelay relay("relay-key", folder);
  std::vector<bool> completed;
  RelayMailHandler mail(Settings(relay.server.Url(""), "relay-key"));
  mail.SendMail({"dev@vesko.test"}, "Crash", "it broke", {}, [&](bool ok) { completed.push_back(ok); });
  ASSERT_TRUE(Testing::PumpUntil([&] { return !completed.empty(); }));
  EXPECT_EQ(completed, std::vector<bool>{true});
  ASSERT_EQ(relay.Stored(), 1);
  const auto sent = relay.server.Requests().at(0);
  EXPECT_EQ(sent.Header("Authorization"), "Bearer relay-key");
  EXPECT_EQ(sent.Header("Content-Type"), "application/json");
  EXPECT_EQ(sent.Header("Accept"), "application/json");
  std::ifstream stored(folder + "/mail-1.json");
  std::string kept((std::istreambuf_iterator<char>(stored)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, mail._CreateMailMessage({"dev@vesko.test"}, "Crash", "it broke", {}));

  completed.clear();
  Testing::LogCapture log;
  RelayMailHandler wrong(Settings(relay.server.Url(""), "guessed"));
  bool errorBeforeCompletion = false;
  wrong.SendMail({"dev@vesko.test"}, "Crash", "again", {}, [&](bool ok) {
    errorBeforeCompletion = log.Contains(Engine::LogLevel::Error, "[RelayMailHandler] request error: 401 Unauthorized");
    completed.push_back(ok);
  });
  ASSERT_TRUE(Testing::PumpUntil([&] { return !completed.empty(); }));
  Testing::PumpUntil([] { return Engine::Net::Http::ActiveCount() == 0; }, std::chrono::seconds(2));
  EXPECT_EQ(completed, std::vector<bool>{false}) << "once, with the failure";
  EXPECT_TRUE(errorBeforeCompletion);
  EXPECT_EQ(relay.Stored(), 1);
  for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("guessed"), std::string::npos) << "no key in the log";
}

TEST_F(RelayMailHandlerTest, NoRelayAndAnUnreadableAttachmentCompleteWithFalse) {
  std::vector<bool> completed;
  Testing::LogCapture log;
  RelayMailHandler nowhere(Settings("http://127.0.0.1:1", "k"));
  nowhere.SendMail({"a@x.org"}, "s", "m", {}, [&](bool ok) { completed.push_back(ok); });
  ASSERT_TRUE(Testing::PumpUntil([&] { return !completed.empty(); }));
  EXPECT_EQ(completed, std::vector<bool>{false});
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "request error: "));

  // A file that exists but cannot be read as a whole.
  const std::string unreadable = "/proc/self/mem";
  bool readable = true;
  try {
    std::ifstream probe(unreadable, std::ios::binary);
    std::string bytes;
    if (probe) bytes.assign(std::istreambuf_iterator<char>(probe), std::istreambuf_iterator<char>());
    readable = probe && !probe.bad();
  } catch (const std::exception&) {
    readable = false;
  }
  if (readable) GTEST_SKIP() << unreadable << " reads on this system; no unreadable file to attach";
  completed.clear();
  nowhere.SendMail({"a@x.org"}, "s", "m", {unreadable}, [&](bool ok) { completed.push_back(ok); });
  EXPECT_EQ(completed, std::vector<bool>{false}) << "at once, nothing sent";
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "cannot be read"));
  EXPECT_EQ(Engine::Net::Http::ActiveCount(), 0u);
}

TEST(RelayMailSettingsTest, TheSettingsComeFromTheEnvironmentOnly) {
  ::unsetenv(RelayMailHandler::kRelayKeyVariable);
  ::setenv(RelayMailHandler::kFromVariable, "from@vesko.test", 1);
  ::setenv(RelayMailHandler::kRelayUrlVariable, "http://127.0.0.1:9", 1);
  std::string missing;
  EXPECT_FALSE(RelayMailHandler::SMailSettings::FromEnvironment(&missing));
  EXPECT_EQ(missing, RelayMailHandler::kRelayKeyVariable);
  ::setenv(RelayMailHandler::kRelayKeyVariable, "secret", 1);
  const auto settings = RelayMailHandler::SMailSettings::FromEnvironment();
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->RelayKey, "secret");
  for (const char* name : {RelayMailHandler::kRelayKeyVariable, RelayMailHandler::kFromVariable,
                           RelayMailHandler::kRelayUrlVariable})
    ::unsetenv(name);
}

}  // namespace
