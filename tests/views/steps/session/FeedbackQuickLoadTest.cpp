// The quick-load sequence: its children in order on the main screen and a
// companion phone (the viri sheet only with a local player), where each
// token goes, and how the saved-game loader's skip-mode controller plays it
// behind the loading steps.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/board/BoardTestSupport.h"
#include "game/board/GameBoard.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/FeedbackWrapper.h"
#include "game/logic/GameContext.h"
#include "game/content/Card.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "presentation/StepsTestSupport.h"
#include "views/steps/BoardSceneFakes.h"
#include "views/steps/board/FeedbackQuickLoadMovePlayer.h"
#include "views/steps/localplay/FeedbackLoadCompanionAppPlayerBoardPosition.h"
#include "views/steps/scene/FeedbackDiceCameraSteps.h"
#include "views/steps/scene/FeedbackDiceSceneSteps.h"
#include "views/steps/scene/FeedbackMatchEntrySteps.h"
#include "views/steps/session/FeedbackQuickLoad.h"

namespace {

using namespace Vesko::Feedback;
using Vesko::FeedbackQuickLoad;
using Vesko::Data::PlayerData;
using Vesko::Utils::Coord;
using Strings = std::vector<std::string>;

// Reads the sequence's children.
class InspectedQuickLoad : public FeedbackQuickLoad {
public:
  using FeedbackQuickLoad::FeedbackQuickLoad;
  // Copies the queued steps out in queue order. It reads the queue itself, so it is useful only
  // while the sequence still holds its steps: once the sequence has ended the list is empty.
  std::vector<FeedbackPtr> Children() const {
    std::vector<FeedbackPtr> children;
    for (const auto& entry : m_FeedbackQueue) children.push_back(entry->Feedback());
    return children;
  }
};

// Builds a dealt four-player match on the Harrowmere board. SetUp leaves the local player unset,
// and tests that need one set it on the shared local data before building the sequence, because
// the list of children already depends on it when the sequence is built.
class QuickLoad : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    gameData = std::make_shared<Vesko::Data::GameData>();
    gameData->ACTION_SetThemeId(std::string("Harrowmere"));
    gameData->ACTION_SetBoardId(std::string("Harrowmere"));
    std::vector<std::shared_ptr<PlayerData>> players;
    // Four players, so four token steps close the sequence in the tests that compare its children.
    for (const char* id : {"p1", "p2", "p3", "p4"}) {
      players.push_back(
          std::make_shared<PlayerData>(id, Vesko::Data::EPlayerType::Human, id, id, std::nullopt, std::nullopt));
    }
    gameData->ACTION_SetPlayers(players);
    // The store belongs to BuiltContent, which hands out a reference. The empty deleter lets the
    // context hold a shared pointer without deleting an object it does not own.
    std::shared_ptr<const Vesko::DataStore::VeskoDataStore> store(&BoardTesting::BuiltContent(),
                                                                  [](const Vesko::DataStore::VeskoDataStore*) {});
    // Dealt, as every match is once its opening has run.
    auto ids = [&](Vesko::DataStore::ECardCategory category) {
      // Takes at most the first six ids of a category. The size check guards only the push, so the
      // loop still walks the remaining cards but adds none of them.
      std::vector<std::string> out;
      for (const auto& card : store->GetCategoryCards(category))
        if (out.size() < 6) out.push_back(card->UniqueId);
      return out;
    };
    // A deck being present is what makes the sequence add its view and token steps.
    // BeforeTheDealOnlyTheLoadingStepsRun takes it away again to get the short list.
    gameData->ACTION_SetCardDeck(Vesko::Data::GameCardDeck::CreateFromIds(
        ids(Vesko::DataStore::ECardCategory::Suspect), ids(Vesko::DataStore::ECardCategory::Weapon),
        ids(Vesko::DataStore::ECardCategory::Room)));
    local = std::make_shared<Vesko::LocalGameData>();
    context = std::make_unique<Vesko::Logic::GameContext>(gameData, store);
    // The context is given plain addresses of the registry and the view, both fixture members, so
    // the two have to exist for as long as the context does.
    context->SetEventDispatcher(&registry);
    context->SetLocalGameData(local);
    context->SetGameView(&gameView);
  }

  // One name per child: the dispatcher's for dispatch steps, else the kind.
  Strings Describe(const InspectedQuickLoad& quickLoad) {
    auto& v = registry.ViewFeedbackDispatchers;
    Strings names;
    for (const FeedbackPtr& child : quickLoad.Children()) {
      IFeedback* raw = child.get();
      // Plain dispatch steps share one type, FeedbackDispatchEvent<>, so the type cannot tell them
      // apart. The address of the dispatcher they refer to can, and a child of another type simply
      // gives false.
      auto is = [&](const void* dispatcher) {
        if (auto* d = dynamic_cast<FeedbackDispatchEvent<>*>(raw)) return &d->GetDispatcher() == dispatcher;
        return false;
      };
      // The viri sheet step carries a string and a bool, which makes it a different template type
      // that the lambda above would not match, hence its own cast. Its name includes the player
      // id, so a sheet set up for the wrong player fails the comparison. An unrecognised child
      // becomes "?" instead of being dropped, so an extra step also shows up as a mismatch.
      if (dynamic_cast<FeedbackSetupDiceController*>(raw)) names.push_back("SetupDice");
      else if (dynamic_cast<FeedbackReparentDiceCameraToThemeSceneCamera*>(raw)) names.push_back("ReparentDiceCamera");
      else if (dynamic_cast<FeedbackSetupCompanionAppCameras*>(raw)) names.push_back("CompanionCameras");
      else if (dynamic_cast<FeedbackGameViewInit*>(raw)) names.push_back("GameViewInit");
      else if (dynamic_cast<FeedbackFrontendGoInGame*>(raw)) names.push_back("GoInGame");
      else if (is(&v.ShowInGameLayoutDispatcher)) names.push_back("ShowInGameLayout");
      else if (auto* viri = dynamic_cast<FeedbackDispatchEvent<std::string, bool>*>(raw);
               viri && &viri->GetDispatcher() == &v.ViriSheetSetupDispatcher)
        names.push_back("ViriSheetSetup " + std::get<0>(viri->Params()));
      else if (is(&v.SetupPlayerOrderViewDispatcher)) names.push_back("SetupPlayerOrder");
      else if (is(&v.ShowPlayerOrderViewDispatcher)) names.push_back("ShowPlayerOrder");
      else if (is(&v.ShowSettingsView)) names.push_back("ShowSettings");
      else if (is(&v.GameSetupEndDispatcher)) names.push_back("GameSetupEnd");
      else if (is(&v.SlideOutPlayerOrderViewDispatcher)) names.push_back("SlideOutPlayerOrder");
      else if (dynamic_cast<FeedbackQuickLoadMovePlayer*>(raw)) names.push_back("MovePlayer");
      else if (dynamic_cast<FeedbackLoadCompanionAppPlayerBoardPosition*>(raw)) names.push_back("CompanionPosition");
      else names.push_back("?");
    }
    return names;
  }

  // Members are destroyed in reverse order, so the context, declared last, goes first, while the
  // registry and view it points to still exist. Keep it last.
  Vesko::Events::EventDispatcherRegistry registry;
  BoardSceneFakes::FakeGameView gameView;
  std::shared_ptr<Vesko::Data::GameData> gameData;
  std::shared_ptr<Vesko::LocalGameData> local;
  std::unique_ptr<Vesko::Logic::GameContext> context;
};

// The first name is used apart from the rest, because the viri sheet step falls between
// ShowInGameLayout and SetupPlayerOrder.
const Strings kViews = {"ShowInGameLayout", "SetupPlayerOrder", "ShowPlayerOrder", "ShowSettings", "GameSetupEnd"};

TEST_F(QuickLoad, MainScreenChildrenInOrderWithAndWithoutALocalPlayer) {
  const Strings head = {"SetupDice", "ReparentDiceCamera", "GameViewInit", "GoInGame"};
  const Strings moves(4, "MovePlayer");
  // An id made of blanks has to behave like no id at all, so the first two rounds expect the same
  // list and just p2 adds the sheet step.
  for (const std::optional<std::string>& localId : {std::optional<std::string>(), std::optional<std::string>("  "),
                                                    std::optional<std::string>("p2")}) {
    local->SetLocalPlayerId(localId);
    InspectedQuickLoad quickLoad(*context, &gameView, nullptr);
    Strings expected = head;
    expected.push_back(kViews[0]);
    if (localId == std::optional<std::string>("p2")) expected.push_back("ViriSheetSetup p2");
    expected.insert(expected.end(), kViews.begin() + 1, kViews.end());
    expected.insert(expected.end(), moves.begin(), moves.end());
    EXPECT_EQ(Describe(quickLoad), expected) << (localId ? "'" + *localId + "'" : "none");
    // Four loading steps, five view steps and four tokens make 13, and the sheet step makes 14.
    EXPECT_EQ(quickLoad.Count(), localId == std::optional<std::string>("p2") ? 14 : 13);
  }
}

// A match loaded at its very start, before its opening has dealt: only the
// loading steps, so the opening that follows sets up the sheet and the
// strip and plays the set-up views (no set-up end before their start, no
// token sent to a square it does not stand on yet).
TEST_F(QuickLoad, BeforeTheDealOnlyTheLoadingStepsRun) {
  // With a local player set, the missing sheet step can be put down to the missing deck and not to
  // a missing player.
  local->SetLocalPlayerId(std::string("p1"));
  gameData->ACTION_SetCardDeck(nullptr);
  InspectedQuickLoad quickLoad(*context, &gameView, nullptr);
  EXPECT_EQ(Describe(quickLoad), (Strings{"SetupDice", "ReparentDiceCamera", "GameViewInit", "GoInGame"}));
}

TEST_F(QuickLoad, CompanionPhoneChildrenInOrder) {
  local->SetLocalPlayerId(std::string("p1"));
  // The fourth argument selects the constructor that builds the companion list, while the
  // three-argument form used elsewhere builds the main screen's.
  InspectedQuickLoad quickLoad(*context, &gameView, nullptr, nullptr);
  // Compared with the main screen, the dice camera step gives way to the companion cameras,
  // GoInGame is absent, and the player order slides out again after the set-up end and before the
  // tokens are placed.
  Strings expected = {"SetupDice", "CompanionCameras", "GameViewInit", "ShowInGameLayout", "ViriSheetSetup p1",
                      "SetupPlayerOrder", "ShowPlayerOrder", "ShowSettings", "GameSetupEnd", "SlideOutPlayerOrder"};
  expected.insert(expected.end(), 4, "CompanionPosition");
  EXPECT_EQ(Describe(quickLoad), expected);
}

TEST_F(QuickLoad, ATokenInARoomGoesToItsLocatorOneInACorridorToItsSquare) {
  const Vesko::DataStore::VeskoDataStore& store = BoardTesting::BuiltContent();
  const auto theme = store.GetThemeById("Harrowmere");
  ASSERT_TRUE(theme);
  const auto board = store.GetGameBoardById(theme->BoardId);
  ASSERT_TRUE(board);
  ASSERT_FALSE(board->Locations().empty());
  // One square of the first location is enough, as the destination depends on whether a location
  // holds the token's square.
  const Coord roomSquare = *board->Locations().front()->Spaces.begin();

  auto p1 = gameData->GetPlayerById("p1");
  p1->ACTION_SetBoardPosition(roomSquare);
  p1->ACTION_SetRoomLocator(Coord(1, 2));
  EXPECT_EQ(FeedbackQuickLoad::GetQuickLoadDestination(*context, "p1"), Coord(1, 2));

  // A corridor square: one that no room holds.
  Coord corridor = Coord::UNINITIALISED;
  // The break leaves just the inner loop. The outer condition then sees that corridor has been set
  // and stops the search as well.
  for (int x = 0; x < 30 && corridor == Coord::UNINITIALISED; ++x) {
    for (int y = 0; y < 30; ++y) {
      if (board->GetBoardLocation(Coord(x, y)) == nullptr) {
        corridor = Coord(x, y);
        break;
      }
    }
  }
  // Stops here if the scan found nothing, since the marker value would otherwise be used as a
  // board position below.
  ASSERT_NE(corridor, Coord::UNINITIALISED);
  auto p2 = gameData->GetPlayerById("p2");
  p2->ACTION_SetBoardPosition(corridor);
  // p2 gets the same locator as p1, so the different result comes from the square alone: a locator
  // is ignored while the token stands outside a room.
  p2->ACTION_SetRoomLocator(Coord(1, 2));
  EXPECT_EQ(FeedbackQuickLoad::GetQuickLoadDestination(*context, "p2"), corridor);
}

TEST_F(QuickLoad, BehindTheLoadingStepsInSkipModeItStartsAndEndsInOneCall) {
  Strings seen;
  auto& views = registry.ViewFeedbackDispatchers;
  using Handler = std::remove_reference_t<decltype(views.ShowInGameLayoutDispatcher)>::Handler;
  // Both subscriptions have the same owner, this, so the addresses of these two variables serve as
  // separate keys. Their values are not used.
  int layoutKey = 0, endKey = 0;
  views.ShowInGameLayoutDispatcher.Subscribe(Handler::FromCallable(this, &layoutKey, [&]() -> FeedbackPtr {
    seen.push_back("layout");
    return nullptr;
  }));
  views.GameSetupEndDispatcher.Subscribe(Handler::FromCallable(this, &endKey, [&]() -> FeedbackPtr {
    seen.push_back("setup end");
    return nullptr;
  }));

  // A loading step that takes two updates.
  struct TwoUpdates : Feedback {
    int updates = 0;
    void OnUpdate() override { ++updates; }
    bool IsFinished() override { return updates >= 2; }
  };
  auto loading = std::make_shared<TwoUpdates>();
  FeedbackController controller;
  // Skip mode is on before anything is queued. The loading step is added as non-skippable and so
  // still needs its two updates, while the quick load behind it is skipped through.
  controller.SetSkipMode(true);
  controller.AddNonSkippable(loading);
  auto quickLoad = std::make_shared<InspectedQuickLoad>(*context, &gameView, nullptr);
  controller.Add(quickLoad);

  int calls = 0;
  // Stops after the first call that dispatched anything, so whatever is in seen afterwards came
  // from that single update. The limit of ten keeps a sequence that does not dispatch from hanging
  // the test.
  while (seen.empty() && calls < 10) {
    controller.OnUpdate();
    ++calls;
  }
  EXPECT_GE(loading->updates, 2);  // never before the loading steps are done
  // The whole sequence, first dispatch to last, ran within that one call.
  EXPECT_EQ(seen, (Strings{"layout", "setup end"}));
  EXPECT_EQ(quickLoad->Count(), 0);  // ended: the sequence has let go of its children
  controller.OnUpdate();
  EXPECT_TRUE(controller.IsFinished());
}

}  // namespace
