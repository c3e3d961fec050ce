// The match HUD. The main screen's presenter building, for a six-seat match
// of the built content, the tree of a suggestion nobody answers (every
// other seat shown passing) and the tree of the end of the match (score
// set-up, achievements, arrest and photograph): CPU time and heap
// allocations per build ("allocs", counted by a global operator new). And
// the CPU time of a frame of our own update and draw on llvmpipe with the
// HUD animating: six hand cards breathing while three envelope cards turn
// over and over (manual time from the renderer's frame statistics).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchAllocations.h"
#include "BenchTreeBuild.h"
#include "BenchContent.h"
#include "BenchGraphics.h"
#include "core/logging/M.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionEndGame.h"
#include "game/actions/ActionStartTurn.h"
#include "game/actions/ActionSuggest.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/feedback/FeedbackController.h"
#include "game/local/LocalDataSystemLogic.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "views/match/SolutionCardView.h"
#include "views/match/SolutionCardViewTemplate.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/SuggestionCardViewTemplate.h"
#include "views/match/presenter/GameView.h"

namespace {

using namespace Vesko;

// Seat i plays entry i, and the whole list also goes to the card deck, so it needs at least six
// entries, each a suspect id in the built content.
const std::vector<std::string> kSuspects = {"Harrowmere_Vantreece", "Harrowmere_Quell",  "Harrowmere_Sallow",
                                            "Harrowmere_Fenwright", "Harrowmere_Crane", "Harrowmere_Marchbank"};

// A six-seat match of the built content presented on p0's device, with the
// presenter subscribed.
struct SixSeatMatch {
  // Fills the game data first, then gives the context its services, and initialises the view last,
  // when the context it receives is complete.
  explicit SixSeatMatch(const DataStore::VeskoDataStore* content)
      : store(content, [](const DataStore::VeskoDataStore*) {}) {
    std::vector<Data::GameData::PlayerPtr> players;
    for (int i = 0; i < 6; ++i) {
      const std::string id = "p" + std::to_string(i);
      players.push_back(std::make_shared<Data::PlayerData>(
          id, i == 0 ? Data::EPlayerType::Human : Data::EPlayerType::AI, id, id, std::string("LinuxPlayer"),
          std::string()));
      players.back()->ACTION_SetSuspectId(kSuspects[static_cast<std::size_t>(i)], std::nullopt);
    }
    gameData->ACTION_SetPlayers(players);
    gameData->ACTION_SetThemeId(std::string("Harrowmere"));
    gameData->ACTION_SetBoardId(std::string("Harrowmere"));
    gameData->ACTION_SetGameType(Data::EGameType::Online);
    gameData->ACTION_SetPlayOrder({0, 1, 2, 3, 4, 5});
    // Index 0 of the play order is seat 0, so p0 is the current player as well as the local one
    // and the only human.
    gameData->ACTION_SetCurrentPlayOrderIndex(0);
    gameData->ACTION_SetCurrentPhase(Data::EPhase::Board);
    gameData->ACTION_SetCardDeck(Data::GameCardDeck::Create(*content, "Harrowmere", kSuspects));
    localGameData->SetLocalPlayerId(std::string("p0"));
    for (int i = 0; i < 6; ++i)
      logic.SetPlayerLogicType("p" + std::to_string(i),
                               i == 0 ? Logic::EPlayerLogicType::Human : Logic::EPlayerLogicType::AI);
    // The context gets the addresses of members here, so the match must stay where it was built: a
    // copied or moved one would hold a context pointing into the old object.
    context.SetGameLogic(&logic);
    context.SetEventDispatcher(&registry);
    context.SetLocalDataSystemLogic(&notes);
    context.SetFeedbackController(&queue);
    gameView = Engine::SceneObject::Create("GameView")->AddComponent<View::GameView>();
    context.SetGameView(gameView);
    gameView->SetContext(context);
    gameView->Init();
  }
  // Runs before the members are destroyed, so the view is cleaned up while the context, registry
  // and queue it was set up with still exist. gameView is a plain pointer, hence the explicit
  // destroy.
  ~SixSeatMatch() {
    gameView->Cleanup();
    Engine::Object::DestroyImmediate(gameView->sceneObject());
  }
  // Turns a content card id into a set holding that one card of this match's deck; callers join
  // such sets with |. It reads the deck, so the constructor must have set that first.
  Data::GameCardSet Card(const std::string& id) const {
    return Data::GameCardSet(gameData->CardDeck()->GetGameCardIdForCardId(id));
  }

  // Held through a deleter that does nothing: the match borrows the content and must not free it.
  std::shared_ptr<const DataStore::VeskoDataStore> store;
  std::shared_ptr<Data::GameData> gameData = std::make_shared<Data::GameData>();
  std::shared_ptr<LocalGameData> localGameData = std::make_shared<LocalGameData>();
  // Members are initialised in the order they are declared: context takes the three pointers above
  // it, and notes takes the address of registry. Keep that order when moving members.
  Logic::GameContext context{gameData, store, localGameData};
  Logic::GameLogic logic;
  Events::EventDispatcherRegistry registry;
  LocalDataSystemLogic notes{nullptr, &registry};
  Feedback::FeedbackController queue;
  View::GameView* gameView = nullptr;
};

// Runs the measurement on a six-seat match with the logs off; skipped
// without the built content.
template <class Measure>
void WithSixSeatMatch(benchmark::State& state, Measure&& measure) {
  const DataStore::VeskoDataStore* content = BenchContent::Content();
  if (content == nullptr) {
    state.SkipWithError("the built content is missing (build the content target)");
    return;
  }
  QztLogger::M::SetLogsEnabled(false);
  {
    // The inner block ends the match before the logs come back on, so its teardown stays silent
    // too.
    SixSeatMatch match(content);
    // Puts the start of p0's turn in the history before measuring, so the trees are built for a
    // turn already under way.
    match.gameData->GameHistory().RegisterAction(std::make_shared<Action::ActionStartTurn>("p0"));
    measure(match, *content);
  }
  QztLogger::M::SetLogsEnabled(true);
}

void BM_SuggestionTreeNobodyAnswersSixSeats(benchmark::State& state) {
  WithSixSeatMatch(state, [&](SixSeatMatch& match, const DataStore::VeskoDataStore&) {
    // Handed to the dispatcher without a Do call here, unlike the accusation in the next
    // benchmark.
    Action::ActionSuggest suggest("p0", match.Card("Harrowmere_Quell") | match.Card("Harrowmere_Sextant") |
                                            match.Card("Harrowmere_Boathouse"));
    Bench::MeasureTree(state, match.registry.ActionFeedbackDispatchers.ActionSuggestDispatcher, &suggest);
  });
}
BENCHMARK(BM_SuggestionTreeNobodyAnswersSixSeats);

void BM_EndOfMatchTreeSixSeats(benchmark::State& state) {
  WithSixSeatMatch(state, [&](SixSeatMatch& match, const DataStore::VeskoDataStore& content) {
    const Data::GameCardSet solution =
        match.Card("Harrowmere_Quell") | match.Card("Harrowmere_Sextant") | match.Card("Harrowmere_Boathouse");
    // The solution and the accusation are the same three cards, so the accusation is right. It is
    // carried out with Do and then registered, both before the measurement, so the end of the
    // match is built from a state that already holds it.
    match.gameData->ACTION_SetSolution(solution);
    auto accusation = std::make_shared<Action::ActionAccuse>("p0", solution);
    accusation->Do(*match.gameData, content, false);
    match.gameData->GameHistory().RegisterAction(accusation);
    Action::ActionEndGame end;
    Bench::MeasureTree(state, match.registry.ActionFeedbackDispatchers.ActionEndGameDispatcher, &end);
  });
}
BENCHMARK(BM_EndOfMatchTreeSixSeats);

// A card widget under the canvas, set up and shown.
template <class T>
T* MakeCard(Engine::SceneObject* root, Engine::SceneObject* canvas, Logic::GameContext& context,
            const DataStore::VeskoDataStore& store, const Data::GameCardDeck& deck, const std::string& cardId,
            float x, float y) {
  root->transform()->SetParent(canvas->transform(), false);
  // root must already carry a T, since the result is used unchecked; the callers pass what the
  // matching template's Build returns.
  T* card = root->GetComponent<T>();
  card->Init(context);
  card->SetViewActiveState(true);
  card->Setup(store, deck, deck.GetGameCardIdForCardId(cardId), "");
  card->GetTransform()->SetAnchoredPosition({x, y});
  return card;
}

void BM_HudAnimatingFrame_OpenGL(benchmark::State& state) {
  // Checked here as well as in WithSixSeatMatch, so that missing content is reported before
  // graphics are started and nothing has to be stopped.
  if (BenchContent::Content() == nullptr) {
    state.SkipWithError("the built content is missing (build the content target)");
    return;
  }
  if (!Bench::StartBenchGraphics(state, Engine::RendererBackend::OpenGL)) return;
  WithSixSeatMatch(state, [&](SixSeatMatch& match, const DataStore::VeskoDataStore& store) {
    using Engine::SceneObject;
    const DataStore::VeskoDataStore* content = &store;
    const Data::GameCardDeck& deck = *match.gameData->CardDeck();
    SceneObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Engine::UI::RectTransform>();
    canvas->AddComponent<Engine::UI::Canvas>();
    const std::vector<std::string> hand = {"Harrowmere_Vantreece", "Harrowmere_Sallow", "Harrowmere_Oar",
                                           "Harrowmere_Inkwell",   "Harrowmere_Chapel", "Harrowmere_Aviary"};
    for (std::size_t i = 0; i < hand.size(); ++i) {
      // The hand lies in a row at y -200, with x running -500, -300, -100, 100, 300, 500. The
      // envelope cards below sit at x -250, 0 and 250, at y 150.
      auto* card = MakeCard<View::SuggestionCardView>(View::SuggestionCardViewTemplate::Build(), canvas, match.context,
                                                      *content, deck, hand[i], -500.0f + 200.0f * static_cast<float>(i),
                                                      -200.0f);
      card->SetInteractableStyle(View::EInteractableStyle::HighlightInteractable);
      card->SetInteractable(true);
    }
    std::vector<View::SolutionCardView*> envelope;
    const std::vector<std::string> solution = {"Harrowmere_Quell", "Harrowmere_Sextant", "Harrowmere_Boathouse"};
    for (std::size_t i = 0; i < solution.size(); ++i) {
      envelope.push_back(MakeCard<View::SolutionCardView>(View::SolutionCardViewTemplate::Build(), canvas,
                                                          match.context, *content, deck, solution[i],
                                                          -250.0f + 250.0f * static_cast<float>(i), 150.0f));
    }
    // A queue of this benchmark's own, apart from match.queue, so the loop below has to update it
    // by hand.
    Feedback::FeedbackController flips;
    Engine::FrameLoop::Step(1.0f / 60.0f);  // uploads happen here, not in the measured frames
    for (auto _ : state) {
      // Once the queue has finished, each card is turned to its back and a fresh flip is added, so
      // the envelope keeps turning for the whole run. ShowBack comes first so that every flip
      // starts from the same side.
      if (flips.IsFinished()) {
        for (View::SolutionCardView* card : envelope) {
          card->ShowBack();
          flips.Add(card->ConstructFlipCardFeedback());
        }
      }
      flips.OnUpdate();
      Engine::FrameLoop::Step(1.0f / 60.0f);
      // With UseManualTime the benchmark counts what is set here instead of the clock, so each
      // iteration has to set it. The figure is in milliseconds and the benchmark wants seconds:
      // 2.5 becomes 0.0025.
      state.SetIterationTime(Engine::Graphics::lastFrameStats().cpuFrameMs / 1000.0);
    }
  });
  // Comes after WithSixSeatMatch has returned, so the match is destroyed while graphics are still
  // running.
  Bench::StopBenchGraphics();
}
// A fixed 240 frames of 1/60 second cover 4 seconds of animation in every run, whatever the
// machine's speed.
BENCHMARK(BM_HudAnimatingFrame_OpenGL)->Iterations(240)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return Bench::RunOffscreenBenchmarks(argc, argv); }
