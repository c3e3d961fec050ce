#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/async/MainThread.h"
#include "orbix/FakeHubManager.h"
#include "orbix/FakeOrbixCloudSaveProvider.h"
#include "orbix/FakeOrbixCloudServer.h"
#include "support/PumpUntil.h"

using Orbix::Cloud::Shared::Domain::Values::TolleranHubGame;
using Qzt::Hub::FakeHubManager;
using Qzt::Hub::FakeOrbixCloudServer;

namespace {

// The fake answers as the platform's provider does, so the handler tests
// mean something: the running game is added to the list, other games come
// back beside it, and an online answer refreshes the device's cache.
TEST(FakeOrbixCloudSaveProviderTest, ReadsTheRunningGameBesideTheOthersAndRefreshesTheCache) {
  Engine::MainThread::ResetForTests();
  auto server = std::make_shared<FakeOrbixCloudServer>();
  auto hub = std::make_shared<FakeHubManager>(server);
  hub->SignIn("p");
  for (TolleranHubGame game : {TolleranHubGame::Vesko2, TolleranHubGame::Pindle}) {
    FakeOrbixCloudServer::CloudSave save;
    save.TolleranId = "p";
    save.Game = game;
    save.Data = std::make_shared<const Engine::Json::Value>(Engine::Json::Value::object());
    server->PutSave(save);
  }

  std::vector<TolleranHubGame> games = {TolleranHubGame::Pindle};
  auto read = hub->GetOrbixCloudSaveProvider()->GetCloudSaveForCurrentGameAsync(&games, 15);
  ASSERT_TRUE(Testing::PumpUntilDone(read));
  EXPECT_EQ(games, (std::vector<TolleranHubGame>{TolleranHubGame::Pindle, TolleranHubGame::Vesko2}));
  const auto& result = read.Result();
  ASSERT_TRUE(result.OnlineSave);
  EXPECT_FALSE(result.CachedSave);  // nothing cached before this read
  EXPECT_FALSE(result.OnlineRequestFailed);
  ASSERT_TRUE(result.AdditionalSaves);
  EXPECT_EQ(result.AdditionalSaves->count(TolleranHubGame::Pindle), 1u);
  EXPECT_EQ(hub->CloudSaves().GetCachedSave(TolleranHubGame::Pindle), result.AdditionalSaves->at(TolleranHubGame::Pindle));

  server->ReadMode = FakeOrbixCloudServer::EMode::Unreachable;
  auto offline = hub->GetOrbixCloudSaveProvider()->GetCloudSaveForCurrentGameAsync(nullptr, 15);
  ASSERT_TRUE(Testing::PumpUntilDone(offline));
  EXPECT_TRUE(offline.Result().OnlineRequestFailed);
  EXPECT_FALSE(offline.Result().OnlineSave);
}

}  // namespace
