// The foyer's suspects: one per seated player on its seat's locator, shown
// and hidden together with the view.

#include "views/board/cutscene/AccusationView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "presentation/StepsTestSupport.h"
#include "views/steps/reenactment/ReenactmentFakes.h"

namespace {

// Replaces model loading with bare named objects, so the test can tell who stands on a locator
// from the name of its child.
class TestFoyer : public Engine::Cloneable<TestFoyer, Vesko::View::AccusationView> {
public:
  Vesko::View::SuspectView* InstantiateSuspect(const std::string& suspectId, Engine::Transform* container) override {
    // The object is created as a child of the container, which is what lets the checks find it
    // through GetChild(0) of the locator.
    Engine::SceneObject* object = Engine::SceneObject::Create("Model_" + suspectId, container->sceneObject());
    return object->AddComponent<ReenactmentFakes::FakeSuspectView>();
  }
};

class Foyer : public StepsTesting::FrameTest {};

TEST_F(Foyer, EachSeatedPlayersSuspectStandsOnItsSeatsLocatorAndTheyAreShownTogether) {
  auto gameData = std::make_shared<Vesko::Data::GameData>();
  std::vector<std::shared_ptr<Vesko::Data::PlayerData>> players;
  for (const char* suspect : {"Mora", "Tilde", "Vera"}) {
    auto player = std::make_shared<Vesko::Data::PlayerData>(suspect, Vesko::Data::EPlayerType::AI, suspect, suspect,
                                                            std::nullopt, std::nullopt);
    // The model names expected below, such as Model_Mora, are built from this suspect id.
    player->ACTION_SetSuspectId(std::string(suspect), std::nullopt);
    players.push_back(player);
  }
  gameData->ACTION_SetPlayers(players);
  Vesko::Events::EventDispatcherRegistry registry;
  Vesko::Logic::GameContext context;
  context.SetGameData(gameData);
  context.SetEventDispatcher(&registry);

  Engine::SceneObject* root = Engine::SceneObject::Create("Foyer");
  auto* foyer = root->AddComponent<TestFoyer>();
  std::vector<Engine::Transform*> locators;
  // Four locators for three players, so the last one has to stay empty.
  for (int i = 0; i < 4; ++i) locators.push_back(Engine::SceneObject::Create("Spot" + std::to_string(i), root)->transform());
  // A figure left from an earlier match goes.
  Engine::SceneObject::Create("Stale", locators[0]->sceneObject());
  foyer->SetLocators(locators);
  foyer->Init(context);
  // The children are read after one frame. A figure still ahead of the new model by then would
  // make the first entry Stale instead of Model_Mora.
  Frame();

  std::vector<std::string> standing;
  // A locator without children yields an empty text, which keeps GetChild(0) from being asked of
  // an empty one.
  for (Engine::Transform* locator : locators)
    standing.push_back(locator->sceneObject()->childCount() ? locator->sceneObject()->GetChild(0)->name() : "");
  EXPECT_EQ(standing, (std::vector<std::string>{"Model_Mora", "Model_Tilde", "Model_Vera", ""}));
  EXPECT_FALSE(root->activeSelf()) << "hidden until an accusation";

  Vesko::Feedback::FeedbackController queue;
  // The view starts hidden, so showing first and hiding second makes both passes a real change.
  for (bool state : {true, false}) {
    queue.Add(registry.ViewFeedbackDispatchers.SetCharactersInFoyerDispatcher.Dispatch(state));
    ASSERT_TRUE(PlayToEnd(queue));
    EXPECT_EQ(root->activeSelf(), state);
    // The models' own flags are checked, not just the root's. Locator 3 is left out because it has
    // no child to ask.
    for (Engine::Transform* locator : {locators[0], locators[2]})
      EXPECT_EQ(locator->sceneObject()->GetChild(0)->activeSelf(), state);
  }
  foyer->Cleanup();
  // After Cleanup the view no longer answers the dispatcher, so the dispatch yields an empty
  // feedback.
  EXPECT_TRUE(registry.ViewFeedbackDispatchers.SetCharactersInFoyerDispatcher.Dispatch(true)->Empty());
}

}  // namespace
