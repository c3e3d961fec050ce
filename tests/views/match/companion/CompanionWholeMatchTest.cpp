// A whole match of each mode between computer seats, presented by the
// phone's real presenter on the built 2D board in the phone's canvas, from
// the lobby to the end, headless: every action's phone presentation is
// built and played as the match goes (the presentation gates the rules),
// the main screen's barriers are released by the link as they are waited
// for, and the match ends. No presentation may log an error, nor a missing
// asset, sprite or clip.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../board/companion/CompanionBoardFixture.h"
#include "core/logging/M.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/actions/ActionCreateLobby.h"
#include "game/content/VeskoDataStore.h"
#include "game/feedback/FeedbackController.h"
#include "game/host/LocalPlayNetworkHandler.h"
#include "game/host/OfflineMatchNetwork.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/logic/Match.h"
#include "game/logic/SimulationTimeProvider.h"
#include "game/simulation/Simulation.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "presentation/steps/localplay/LocalPlayBarrierSupport.h"
#include "support/TestSupport.h"
#include "views/board/companion/CompanionBoardView.h"
#include "views/match/companion/CompanionGameView.h"
#include "views/support/UIRenderTest.h"

namespace {

using namespace Vesko;
using Simulation::Simulation;
using Situation = Network::ERemoteFeedbackEventSituation;

constexpr int kMaxFrames = 60000;

// The main screen's side: the barrier message of whatever action is being
// presented is there as soon as a wait looks; each one taken is counted.
class ReleasingLink : public Network::LocalPlayNetworkHandler {
public:
  std::vector<Network::RemoteFeedbackEventPtr> GetRemoveFeedbackEvents() const override {
    std::vector<Network::RemoteFeedbackEventPtr> messages;
    if (context == nullptr) return messages;
    const int actionId = Feedback::LocalPlay::CurrentActionId(*context);
    for (int s = 0; s <= static_cast<int>(Situation::DrawnViriCardPresentationFinished); ++s) {
      auto message = std::make_shared<Network::RemoteFeedbackEvent>();
      message->Situation = static_cast<Situation>(s);
      message->ActionId = actionId;
      message->SenderActorNumber = MainScreenActorNumber();
      messages.push_back(message);
    }
    return messages;
  }
  void RemoveEvent(const Network::RemoteFeedbackEventPtr& message) override {
    if (message) ++released[message->Situation];
  }
  void SendRemoteFeedbackMessageToPlatform(Network::RemoteFeedbackEvent toSend) override { ++sent[toSend.Situation]; }
  int MainScreenActorNumber() const override { return 1; }

  Logic::GameContext* context = nullptr;
  std::map<Situation, int> released;
  std::map<Situation, int> sent;
};

bool Mentions(std::string text, const char* what) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text.find(what) != std::string::npos;
}

class CompanionWholeMatchTest : public Testing::UIRenderTest, public ::testing::WithParamInterface<Data::EGameMode> {};

TEST_P(CompanionWholeMatchTest, ThePhonesPresenterPlaysAMatchToItsEnd) {
  QztLogger::M::Init();
  StartGraphics(Engine::RendererBackend::Null, 270, 480);
  Testing::MainCamera(Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
  Testing::LogCapture log;
  const auto store = Simulation::LoadContent();
  const CompanionBoardTesting::BuiltResources resources;
  ASSERT_TRUE(resources.Ready()) << "the built content's resource settings";
  const CompanionBoardTesting::PhoneScene phone;
  ASSERT_TRUE(phone.Ready()) << "the companion sheet's pictures";

  auto* presenter = Engine::SceneObject::Create("CompanionGameView")->AddComponent<View::CompanionGameView>();
  presenter->SetBoardView(phone.View());
  Host::OfflineMatchNetwork network;
  Logic::Match::Parts parts;
  parts.Store = store;
  parts.Local = std::make_shared<LocalGameData>(std::string(Simulation::kHostPlayerId), nullptr);
  parts.Logic = std::make_unique<Logic::GameLogic>(4);
  auto* clock = new Logic::SimulationTimeProvider();
  parts.Clock.reset(clock);
  parts.Multiplayer = &network;
  parts.GameView = presenter;
  parts.Presented = true;
  parts.NotesHearEvents = true;
  auto ownedLink = std::make_unique<ReleasingLink>();
  ReleasingLink* link = ownedLink.get();
  parts.LocalPlay = std::move(ownedLink);
  Engine::Random::InitState(5);
  int frames = 0;
  {
    Logic::Match match(std::move(parts));
    link->context = &match.Context();
    match.Start(std::make_shared<Action::ActionCreateLobby>(Simulation::kHostPlayerId, Data::EGameType::Simulation,
                                                            GetParam(), store->DefaultThemeId(), 4, "Normal", "Assisted"));
    Feedback::FeedbackController* queue = match.FeedbackController();
    for (; frames < kMaxFrames && !(match.Data().Ended() && queue && queue->IsFinished()); ++frames) {
      Frame();
      match.Update();
      if (queue) queue->OnUpdate();
      clock->Update();
    }
    EXPECT_TRUE(match.Data().Ended()) << "after " << frames << " frames";
    EXPECT_TRUE(queue == nullptr || queue->IsFinished()) << "the end's presentation plays out";
    // The deal always waits for the main screen (the link goes with the match).
    EXPECT_GE(link->released[Situation::ShuffleCard], 1);
    presenter->Cleanup();
    phone.View()->Cleanup();
  }
  Engine::Object::DestroyImmediate(presenter->sceneObject());
  for (const auto& line : log.Lines()) {
    if (line.level < Engine::LogLevel::Warning) continue;
    if (line.level >= Engine::LogLevel::Error && Mentions(line.text, "dicecontroller")) continue;  // no dice scene here
    for (const char* missing : {"missing", "not found", "could not find", "does not exist", "failed to load", "sprite",
                                "clip", "companiongameview"})
      EXPECT_FALSE(Mentions(line.text, missing)) << line.text;
  }
}

INSTANTIATE_TEST_SUITE_P(EachMode, CompanionWholeMatchTest,
                         ::testing::Values(Data::EGameMode::Classic, Data::EGameMode::ViriCards,
                                           Data::EGameMode::Variant),
                         &CompanionBoardTesting::ModeName);

}  // namespace
