// Pins the room server the client was written against: the protocol version
// it reports and the framework version its lockfile installs. A server
// upgrade has to pass through here (and server/PROTOCOL.md) first.

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/RoomServer.h"

namespace {

TEST(RoomServerWire, ReportsProtocolOneAndItsLimits) {
  Testing::RoomServer server;
  // The skip check comes before the assertion, so a machine that gives a skip reason shows a
  // skipped test and not a failed one. Both macros leave the test body at once.
  if (!server.SkipReason().empty()) GTEST_SKIP() << server.SkipReason();
  ASSERT_TRUE(server.IsRunning()) << server.FailureReason();

  httplib::Client http("127.0.0.1", server.Port());
  const auto reply = http.Get("/vesko/info");
  // Has to be an ASSERT: a request that got no response has nothing behind the arrow used from
  // here on.
  ASSERT_TRUE(reply) << httplib::to_string(reply.error());
  ASSERT_EQ(reply->status, 200);
  const auto info = nlohmann::json::parse(reply->body);
  EXPECT_EQ(info.at("protocol"), 1);
  EXPECT_TRUE(info.at("serverTime").is_number());
  // The client's send and receive limits are written for these values.
  const auto& limits = info.at("limits");
  EXPECT_EQ(limits.at("maxEventData"), 1048576);
  EXPECT_EQ(limits.at("maxServerFrame"), 4194304);
  EXPECT_EQ(limits.at("maxTargets"), 32);
  EXPECT_EQ(limits.at("maxEventCode"), 200);
}

TEST(RoomServerWire, LockfilePinsTheFrameworkVersion) {
  std::ifstream in(Testing::RoomServer::ServerFolder() + "/package-lock.json");
  ASSERT_TRUE(in) << "server/package-lock.json is missing";
  const auto lock = nlohmann::json::parse(in);
  const auto& packages = lock.at("packages");
  // The keys of "packages" are install paths looked up whole, and the versions are compared as
  // exact strings, so even a patch upgrade fails here.
  EXPECT_EQ(packages.at("node_modules/@colyseus/core").at("version"), "0.18.17");
  EXPECT_EQ(packages.at("node_modules/@colyseus/ws-transport").at("version"), "0.18.4");
}

TEST(RoomServerFixture, StopsAndFreesItsPort) {
  Testing::RoomServer server;
  if (!server.SkipReason().empty()) GTEST_SKIP() << server.SkipReason();
  ASSERT_TRUE(server.IsRunning()) << server.FailureReason();
  // Kept before the stop, since the request below goes to the port the server used to have.
  const int port = server.Port();
  server.Stop();
  server.Stop();  // idempotent
  EXPECT_FALSE(server.IsRunning());
  httplib::Client http("127.0.0.1", port);
  http.set_connection_timeout(std::chrono::seconds(1));
  // An error status would still count as a reply and convert to true; false means that no HTTP
  // response came back at all.
  EXPECT_FALSE(http.Get("/vesko/info"));
}

TEST(RoomServerFixture, TwoProcessesShareOneRedis) {
  Testing::RoomServerOptions withRedis;
  withRedis.StartRedis = true;
  Testing::RoomServer first(withRedis);
  if (!first.SkipReason().empty()) GTEST_SKIP() << first.SkipReason();
  ASSERT_TRUE(first.IsRunning()) << first.FailureReason();
  Testing::RoomServerOptions sharing;
  // The second server is declared after the first and so is destroyed before it, while the fixture
  // that supplied its Redis address still exists.
  sharing.RedisUrl = first.RedisUrl();
  Testing::RoomServer second(sharing);
  ASSERT_TRUE(second.IsRunning()) << second.FailureReason();
  EXPECT_NE(first.Port(), second.Port());
  EXPECT_EQ(second.RedisUrl(), first.RedisUrl());
  for (const auto* server : {&first, &second}) {
    httplib::Client http("127.0.0.1", server->Port());
    const auto reply = http.Get("/vesko/info");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
  }
}

}  // namespace
