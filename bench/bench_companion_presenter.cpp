// The phone's presenter building its step trees in a six-seat local-play
// match of the built content, as an action's presentation does when it
// begins: the reply to a suggestion on the suggester's phone (the passing
// seats, the notes on both columns, the shown card), and a reveal by all six
// seats on a phone (one answer per seat, its own last). CPU time, and heap
// allocations per build ("allocs", counted by a global operator new).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchTreeBuild.h"
#include "BenchContent.h"
#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "game/actions/ActionShowCardsForViriCard.h"
#include "game/actions/ActionStartTurn.h"
#include "game/actions/ActionSuggest.h"
#include "game/actions/ActionSuggestionReply.h"
#include "game/content/ViriCard.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/feedback/FeedbackController.h"
#include "game/local/LocalDataSystemLogic.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ViriSheetNotes.h"
#include "views/match/companion/CompanionGameView.h"

namespace {

using namespace Vesko;

// Both benchmarks build a complete match in memory around a phone presenter, apply an action to
// its game data with Do, and then hand the dispatcher of that action to Bench::MeasureTree.
// PhoneMatch owns the game data, logic, event registry and presenter and ties them together
// through one GameContext. OnPhone decides how long the match lives and keeps the logs quiet
// around it.
constexpr int kSeats = 6;

std::string Seat(int i) { return "p" + std::to_string(i); }

// A six-seat local-play match on p0's phone, each seat dealt three cards.
struct PhoneMatch {
  // The content is borrowed: the shared pointer has an empty deleter, so destroying the match
  // leaves the caller's store alone. The content must therefore outlive the match.
  explicit PhoneMatch(const DataStore::VeskoDataStore& content)
      : store(&content, [](const DataStore::VeskoDataStore*) {}) {
    std::vector<Data::GameData::PlayerPtr> players;
    for (int i = 0; i < kSeats; ++i)
      players.push_back(std::make_shared<Data::PlayerData>(Seat(i), Data::EPlayerType::Human, Seat(i), Seat(i),
                                                           std::string("LinuxPlayer"), std::string()));
    gameData->ACTION_SetPlayers(players);
    gameData->ACTION_SetThemeId(std::string("Harrowmere"));
    gameData->ACTION_SetBoardId(std::string("Harrowmere"));
    gameData->ACTION_SetGameMode(Data::EGameMode::Classic);
    gameData->ACTION_SetGameType(Data::EGameType::LocalPlay);
    gameData->ACTION_SetPlayOrder({0, 1, 2, 3, 4, 5});
    gameData->ACTION_SetCurrentPlayOrderIndex(0);
    gameData->ACTION_SetCurrentPhase(Data::EPhase::Board);
    gameData->ACTION_SetCardDeck(Data::GameCardDeck::Create(
        content, "Harrowmere", {"Harrowmere_Vantreece", "Harrowmere_Quell", "Harrowmere_Sallow", "Harrowmere_Fenwright"}));
    const auto& deck = gameData->CardDeck();
    // Without a deck the list is empty and every hand below stays empty.
    const std::vector<std::int64_t> cards = deck ? deck->CardSet().Unpack() : std::vector<std::int64_t>{};
    std::vector<int> counts(kSeats, 3);
    for (int i = 0; i < kSeats; ++i) {
      Data::GameCardSet hand;
      for (int k = 0; k < 3; ++k) {
        // Skips the first three cards, then gives each seat three in a row: seat 0 takes indexes 3
        // to 5, seat 4 takes 15 to 17. Full hands for all six seats need 21 cards.
        const std::size_t at = static_cast<std::size_t>(3 + i * 3 + k);
        // A shorter deck gives smaller hands instead of a read past the end. Add returns the
        // enlarged set, so its result has to be assigned back.
        if (at < cards.size()) hand = hand.Add(Data::GameCardSet(cards[at]));
      }
      players[i]->ACTION_SetCardHand(hand);
      // Created after this seat's hand is set, from game data that already holds the players and
      // the deck. Seats later in the loop have no hand yet at this point.
      players[i]->ACTION_SetViriSheetAssistedNotes(
          std::make_shared<Data::ViriSheetNotes>(Data::ViriSheetNotes::Create(*gameData, Seat(i), counts)));
      // All six players are of the Human type in their data; what makes this p0's phone is the
      // logic type here and the local player id below.
      logic.SetPlayerLogicType(Seat(i), i == 0 ? Logic::EPlayerLogicType::Human : Logic::EPlayerLogicType::Remote);
    }
    localGameData->SetLocalPlayerId(Seat(0));
    // The context is filled before the presenter receives it and runs Init. It holds pointers into
    // this object, so the match must stay in place while the presenter lives.
    context.SetGameLogic(&logic);
    context.SetEventDispatcher(&registry);
    context.SetLocalDataSystemLogic(&notes);
    context.SetFeedbackController(&queue);
    presenter = Engine::SceneObject::Create("CompanionGameView")->AddComponent<View::CompanionGameView>();
    context.SetGameView(presenter);
    presenter->SetContext(context);
    presenter->Init();
    gameData->GameHistory().RegisterAction(std::make_shared<Action::ActionStartTurn>(Seat(0)));
  }
  // The destructor body runs before the members are destroyed, so the presenter can clean up while
  // the registry, logic and context still exist.
  ~PhoneMatch() {
    presenter->Cleanup();
    Engine::Object::DestroyImmediate(presenter->sceneObject());
  }
  Data::GameCardSet HandOf(int i) const { return gameData->GetPlayerById(Seat(i))->CardHand(); }

  std::shared_ptr<Data::GameData> gameData = std::make_shared<Data::GameData>();
  std::shared_ptr<LocalGameData> localGameData = std::make_shared<LocalGameData>();
  std::shared_ptr<const DataStore::VeskoDataStore> store;
  // Members are initialised in declaration order: the context needs the three pointers above it,
  // and notes needs the registry, so these lines cannot be reordered freely.
  Logic::GameContext context{gameData, store, localGameData};
  Logic::GameLogic logic;
  Events::EventDispatcherRegistry registry;
  LocalDataSystemLogic notes{nullptr, &registry};
  Feedback::FeedbackController queue;
  View::CompanionGameView* presenter = nullptr;
};

// Runs the measurement on the phone's match with the logs off; skipped
// without the built content.
template <class Measure>
void OnPhone(benchmark::State& state, Measure&& measure) {
  const DataStore::VeskoDataStore* content = BenchContent::Content();
  if (content == nullptr) {
    state.SkipWithError("the built content is missing (build the content target)");
    return;
  }
  QztLogger::M::SetLogsEnabled(false);
  {
    // The inner scope ends the match before the logs are switched on again, so its teardown is
    // quiet too.
    PhoneMatch match(*content);
    measure(match, *content);
  }
  QztLogger::M::SetLogsEnabled(true);
}

void BM_CompanionReplyTree(benchmark::State& state) {
  OnPhone(state, [&](PhoneMatch& match, const DataStore::VeskoDataStore& content) {
    // p0 suggests; p4 holds one of the cards, p1 to p3 pass.
    const Data::GameCardSet shown(match.HandOf(4).Lowest());
    // Two cards: the lowest of p4, which is the one shown, and the lowest of p0's own hand.
    const Data::GameCardSet suggestion = shown.Add(Data::GameCardSet(match.HandOf(0).Lowest()));
    auto suggest = std::make_shared<Action::ActionSuggest>(Seat(0), suggestion);
    suggest->Do(*match.gameData, content, false);
    // The suggestion is carried out and recorded before the reply is made, so the reply finds it
    // in the history.
    match.gameData->GameHistory().RegisterAction(suggest);
    Action::ActionSuggestionReply reply(Seat(4), suggestion, shown, Seat(0));
    reply.Do(*match.gameData, content, false);
    Bench::MeasureTree(state, match.registry.ActionFeedbackDispatchers.ActionSuggestionReplyDispatcher, &reply);
  });
}

void BM_CompanionSixSeatRevealTree(benchmark::State& state) {
  OnPhone(state, [&](PhoneMatch& match, const DataStore::VeskoDataStore& content) {
    auto card = std::make_shared<DataStore::ViriCard>();
    // The card is made by hand with just its target set; the other fields keep their defaults.
    card->Target = DataStore::EViriCardTarget::AllPlayers;
    match.gameData->ACTION_SetLatestViriCard(card);
    std::vector<Action::ActionShowCardsForViriCard::CardToReveal> reveals;
    // Seats are added in the order p0 to p5, each with the lowest card of its hand as a raw value.
    for (int i = 0; i < kSeats; ++i) reveals.emplace_back(Seat(i), match.HandOf(i).Lowest().Value());
    Action::ActionShowCardsForViriCard reveal(reveals);
    reveal.Do(*match.gameData, content, false);
    Bench::MeasureTree(state, match.registry.ActionFeedbackDispatchers.ActionShowCardsForViriCardDispatcher, &reveal);
  });
}

}  // namespace

BENCHMARK(BM_CompanionReplyTree);
BENCHMARK(BM_CompanionSixSeatRevealTree);
BENCHMARK_MAIN();
