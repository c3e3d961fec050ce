// The Classic set-up on the shared local-play board, in the in-process
// room with two phones: after the deal the board tells every phone to show
// its hand, then holds until each phone has sent that its player saw the
// hand (another's message alone does not release it), and at last shrinks
// every dealt card away without presenting a hand itself.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "game/content/Card.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatcher.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/host/IGameView.h"
#include "game/host/IPresentationServices.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/UPlayersTestSupport.h"
#include "presentation/StepsTestSupport.h"
#include "presentation/steps/common/PresentationRandom.h"
#include "presentation/steps/localplay/FeedbackSendNetworkMessage.h"
#include "presentation/steps/localplay/LocalPlayRoom.h"
#include "support/TestSupport.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/setup/ClassicGameModeSetupView.h"
#include "views/support/RecordingSounds.h"
#include "views/support/ViewTemplateSupport.h"

namespace {

using namespace Vesko;
using Feedback::MakeFeedbackDispatchEvent;
using LocalPlayTesting::Device;
using Network::ERemoteFeedbackEventSituation;

// Plays the set-up view on both sides of a local-play match, first as the board and then as a
// phone. The fixture gives the room's main device a small deck, a solution and two hands, and
// queues the start, shuffle and deal dispatches, which reach the view through the board's
// registry. Messages travel through the room and are recorded there by the actor they were
// delivered to, which is how the tests see who was told what. The phone test leaves the board's
// queue untouched and builds a second view with its own registry and queue on a phone's context.
class LocalPlaySetupTest : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    // A fixed seed makes the random choices of the set-up repeat from run to run.
    Feedback::SeedPresentationRandom(3);
    Feedback::IPresentationServices::Install(services);
    templates.AddCardWidget();
    content = UPlayersTesting::BuiltContent();
    ASSERT_NE(content, nullptr);
    // Takes at most the first three ids of a category, so the deck has up to 3 + 3 + 3 = 9 cards
    // and the set-up plays quickly.
    auto ids = [&](DataStore::ECardCategory category) {
      std::vector<std::string> out;
      for (const auto& card : content->GetCategoryCards(category))
        if (out.size() < 3) out.push_back(card->UniqueId);
      return out;
    };
    auto deck = Data::GameCardDeck::CreateFromIds(ids(DataStore::ECardCategory::Suspect),
                                                  ids(DataStore::ECardCategory::Weapon),
                                                  ids(DataStore::ECardCategory::Room));
    ASSERT_NE(deck, nullptr);

    room = std::make_unique<LocalPlayTesting::LocalPlayRoom>(2);
    std::vector<Data::GameData::PlayerPtr> seats;
    for (int i = 1; i <= 2; ++i) {
      const std::string phone = "p" + std::to_string(i);
      // Player ids and phone ids are kept apart: player s1 sits at phone p1, and s2 at p2.
      seats.push_back(std::make_shared<Data::PlayerData>("s" + std::to_string(i), Data::EPlayerType::Human, phone,
                                                         phone, std::string("LinuxPlayer"), std::string()));
    }
    ASSERT_TRUE(room->gameData->ACTION_SetPlayers(seats));
    Data::GameData& gameData = *room->gameData;
    gameData.ACTION_SetGameType(Data::EGameType::LocalPlay);
    gameData.ACTION_SetCardDeck(deck);
    Data::GameCardSet solution;
    // One card of each category, the lowest. Add returns the enlarged set, so its result has to be
    // assigned back.
    for (const auto& category : deck->Categories()) solution = solution.Add(category.CardSet.Lowest());
    gameData.ACTION_SetSolution(solution);
    Data::GameCardSet hands[2];
    int next = 0;
    // Deals out what the solution leaves, in turn: of nine cards six remain, and each player gets
    // three.
    for (const std::int64_t card : deck->CardSet().Subtract(solution).Unpack()) {
      hands[next % 2] = hands[next % 2].Add(Data::GameCardId(card));
      ++next;
    }
    // The players can be looked up by id only after they were set on the game data above.
    gameData.GetPlayerById("s1")->ACTION_SetCardHand(hands[0]);
    gameData.GetPlayerById("s2")->ACTION_SetCardHand(hands[1]);
    // The three solution cards are never dealt, so nine cards give 6 here.
    dealt = deck->CardSet().GetNumCards() - 3;
    for (auto& member : room->devices) member->Present(3);

    Logic::GameContext& board = room->Main().context;
    board.SetDataStore(content);
    board.SetEventDispatcher(&registry);
    root = Engine::SceneObject::Create("Board");
    root->AddComponent<Engine::UI::RectTransform>();
    auto* cards = Engine::SceneObject::Create("Cards", root);
    cards->AddComponent<Engine::UI::RectTransform>();
    view = root->AddComponent<View::ClassicGameModeSetupView>();
    view->m_CardContainer = cards->transform();
    // The container, the data store and the registry are in place before the view is initialised
    // with the board's context.
    view->Init(board);
    auto& dispatchers = registry.ViewFeedbackDispatchers;
    // Only queued here; nothing moves until Play() updates the controller.
    controller.Add(MakeFeedbackDispatchEvent(dispatchers.GameSetupStartDispatcher));
    controller.Add(MakeFeedbackDispatchEvent(dispatchers.SuggestionCardsShuffleDispatcher));
    controller.Add(MakeFeedbackDispatchEvent(dispatchers.SuggestionCardsDealDispatcher));
  }
  void TearDown() override {
    // A failed ASSERT in SetUp returns early and leaves the view null, hence the check. The view
    // is cleaned up before its object is destroyed.
    if (view) view->Cleanup();
    Engine::Object::DestroyImmediate(root);
    room.reset();
    // The installed services are global to the process, so they are taken out again for the tests
    // that follow.
    Feedback::IPresentationServices::Install(nullptr);
    FrameTest::TearDown();
  }

  // Returns true as soon as the queue is finished and false when the frames run out first. The
  // queue keeps its state, so a later call goes on where the last one stopped.
  bool Play(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      Frame(0.05f);
      controller.OnUpdate();
      if (controller.IsFinished()) return true;
    }
    return false;
  }
  // Sends what a phone sends once its player has seen the hand. The pump then carries the message
  // through the room.
  void SawHand(int phone) {
    Feedback::FeedbackSendNetworkMessage step(room->Phone(phone).context, ERemoteFeedbackEventSituation::SawPlayerHand,
                                              {});
    step.OnStart();
    step.OnEnd();
    room->Pump();
  }

  Testing::LogCapture log;
  std::shared_ptr<Testing::RecordingSounds> services = std::make_shared<Testing::RecordingSounds>();
  Testing::ViewTemplates templates;
  std::shared_ptr<const DataStore::VeskoDataStore> content;
  std::unique_ptr<LocalPlayTesting::LocalPlayRoom> room;
  Events::EventDispatcherRegistry registry;
  Engine::SceneObject* root = nullptr;
  View::ClassicGameModeSetupView* view = nullptr;
  // Declared after the registry, so it is destroyed before it, with any feedback it still holds.
  Feedback::FeedbackController controller;
  int dealt = 0;
};

TEST_F(LocalPlaySetupTest, TheBoardWaitsForEveryPhoneToHaveSeenItsHandThenDismissesEveryDealtCard) {
  // 400 frames of 0.05 s are 20 s, so a false here means the queue is held and not just slow.
  EXPECT_FALSE(Play(400)) << "held until the phones have seen their hands";
  int shuffleMessages = 0;
  // Actors 2 and 3 are the phones, and actor 1 is the board. Each match adds 1, so messages to the
  // board do not count.
  for (const auto& [actor, message] : room->delivered) shuffleMessages += actor == 2 || actor == 3;
  EXPECT_EQ(shuffleMessages, 2) << "every phone told to show its hand";
  EXPECT_TRUE(view->_GetLocalPlayerHandCardViews().empty()) << "the board presents no hand";

  SawHand(1);
  EXPECT_FALSE(Play(20)) << "one phone alone does not release the board";
  SawHand(2);
  ASSERT_TRUE(Play(40));
  // The count is asserted first, since the loop below would pass without a check on an empty list.
  ASSERT_EQ(static_cast<int>(view->_GetAllCardViews().size()), dealt);
  for (auto* card : view->_GetAllCardViews()) EXPECT_FLOAT_EQ(card->sceneObject()->transform()->localScale().x, 0.0f);
}

// This device as a companion phone.
class PhoneView final : public View::IGameView {
public:
  // Makes the view under test take the companion phone's part instead of the board's.
  Host::EAppType GetAppType() const override { return Host::EAppType::CompanionApp; }
  std::shared_ptr<Feedback::IFeedback> OnLobbyCloseFeedback(Logic::GameContext&) override { return nullptr; }
};

using ReadyHandler = Events::Feedback::FeedbackEventDispatcher<std::string>::Handler;

struct ReadyRecorder {
  // Notes the player the confirm view was asked for and returns no feedback to play.
  Feedback::FeedbackPtr On(std::string playerId) {
    shownFor.push_back(playerId);
    return nullptr;
  }
  std::vector<std::string> shownFor;
};

TEST_F(LocalPlaySetupTest, APhoneMakesItsOwnCardsWithoutTheSolutionAndTellsTheBoardOnceItsPlayerConfirms) {
  Device& phone = room->Phone(1);
  phone.context.SetDataStore(content);
  PhoneView phoneGameView;
  phone.context.SetGameView(&phoneGameView);
  // Names s1 as the local player, whose hand the view has to present.
  phone.context.SetLocalGameData(std::make_shared<LocalGameData>(std::string("s1"), nullptr));
  Events::EventDispatcherRegistry phoneRegistry;
  phone.context.SetEventDispatcher(&phoneRegistry);
  ReadyRecorder ready;
  phoneRegistry.ViewFeedbackDispatchers.ShowConfirmReadyViewDispatcher.Subscribe(
      ReadyHandler::Bind<&ReadyRecorder::On>(&ready));
  auto* phoneRoot = Engine::SceneObject::Create("Phone");
  phoneRoot->AddComponent<Engine::UI::RectTransform>();
  auto* cards = Engine::SceneObject::Create("Cards", phoneRoot);
  cards->AddComponent<Engine::UI::RectTransform>();
  auto* phoneView = phoneRoot->AddComponent<View::ClassicGameModeSetupView>();
  phoneView->m_CardContainer = cards->transform();
  phoneView->Init(phone.context);

  // The phone plays no shuffle: the deal's dispatch brings the hand part.
  Feedback::FeedbackController phoneQueue;
  phoneQueue.Add(MakeFeedbackDispatchEvent(phoneRegistry.ViewFeedbackDispatchers.GameSetupStartDispatcher));
  phoneQueue.Add(MakeFeedbackDispatchEvent(phoneRegistry.ViewFeedbackDispatchers.SuggestionCardsDealDispatcher));
  // Drops what the room delivered earlier. The fixture's board queue is not updated in this test,
  // so new entries come from the phone's part.
  room->delivered.clear();
  bool finished = false;
  for (int i = 0; i < 200 && !finished; ++i) {
    Frame(0.05f);
    phoneQueue.OnUpdate();
    finished = phoneQueue.IsFinished();
  }
  EXPECT_FALSE(finished) << "held until the player confirms";
  // With nine cards, all nine have a widget here, while the list to deal holds six.
  EXPECT_EQ(static_cast<int>(phoneView->AllCardViews().size()), dealt + 3);
  EXPECT_EQ(static_cast<int>(phoneView->_GetAllCardViews().size()), dealt) << "the solution is not among the cards to deal";
  const auto hand = phoneView->_GetLocalPlayerHandCardViews();
  EXPECT_EQ(static_cast<int>(hand.size()), room->gameData->GetPlayerById("s1")->CardHand().GetNumCards());
  // Together with the equal size this shows that the view picked the cards of s1 and none of the
  // other hand.
  for (auto* card : hand) EXPECT_TRUE(room->gameData->GetPlayerById("s1")->CardHand().Contains(card->GameCardId()));
  EXPECT_EQ(ready.shownFor, std::vector<std::string>{"s1"});
  EXPECT_TRUE(room->delivered.empty()) << "nothing sent before the confirmation";

  // Stands for the player's tap on the confirm button, which lets the held queue go on.
  phoneRegistry.InputDispachers.ConfirmReadySelectedDispatcher.Dispatch();
  for (int i = 0; i < 100 && !phoneQueue.IsFinished(); ++i) {
    Frame(0.05f);
    phoneQueue.OnUpdate();
  }
  EXPECT_TRUE(phoneQueue.IsFinished());
  bool toBoard = false;
  // Other receivers do not matter; one message to actor 1, the board, is enough.
  for (const auto& [actor, message] : room->delivered) toBoard = toBoard || actor == 1;
  EXPECT_TRUE(toBoard);

  // The handler holds a pointer to the local recorder, so it is removed before that goes out of
  // scope. An equal binding is what identifies it.
  phoneRegistry.ViewFeedbackDispatchers.ShowConfirmReadyViewDispatcher.Unsubscribe(
      ReadyHandler::Bind<&ReadyRecorder::On>(&ready));
  phoneView->Cleanup();
  Engine::Object::DestroyImmediate(phoneRoot);
  // The phone's context belongs to the room and lives until TearDown, longer than the game view
  // and registry of this test, so both pointers are cleared.
  phone.context.SetGameView(nullptr);
  phone.context.SetEventDispatcher(nullptr);
}

}  // namespace
