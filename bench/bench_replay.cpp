// A recorded match replayed on a second device: the origin plays a
// Classic match of four seats through actions (about 300 roots, every one
// sent as JSON); the mirror reads each root from its queue, checks it with
// the receive validator and runs it as received. Also the match restored
// from its saved state by the load game logic, and the write and read of
// the match's whole state, as a save or a joiner's message holds it.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BenchContent.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/ReadOnlyPersistentStorage.h"
#include "core/storage/SaveData.h"
#include "core/storage/savegame/FileSaveGameSystem.h"
#include "core/storage/serializers/JsonSerializer.h"
#include "engine/codec/Bytes.h"
#include "engine/core/Random.h"
#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionEndTurn.h"
#include "game/actions/ActionMove.h"
#include "game/actions/ActionRollDice.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/ActionStartGame.h"
#include "game/actions/ActionSuggest.h"
#include "game/actions/ActionSuggestionReply.h"
#include "game/actions/ActionTypes.h"
#include "game/actions/ReceiveValidator.h"
#include "game/ai/AIStrategyManager.h"
#include "game/board/GameBoard.h"
#include "game/content/AIConfig.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/feedback/FeedbackController.h"
#include "game/host/OfflineMatchNetwork.h"
#include "game/logic/ActionFilter.h"
#include "game/logic/ActionHistory.h"
#include "game/logic/BoardPhaseLogic.h"
#include "game/logic/GameContext.h"
#include "game/logic/LoadGameLogic.h"
#include "game/logic/SimulationTimeProvider.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameData.h"
#include "game/state/LoadGameOptions.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/state/StateJson.h"
#include "net/VeskoMultiplayer.h"
#include "tests/game/logic/replay/WideRoot.h"

namespace {

using namespace Vesko;
using namespace Vesko::Action;
using Data::GameCardSet;
using Players::EPlayerState;

// The least number of recorded roots a match needs to be accepted. Record takes the first match
// that reaches it, so the replayed count may be higher; the actions counter reports the count in
// use.
constexpr int kTargetActions = 300;

// The mirror's room: the origin (actor 1) is the master.
class BenchRoom : public Qzt::Network::IMultiplayerController {
public:
  // The mirror itself is the local player, actor 2. Actor 1 must stay in the list, since the
  // replayed messages name it as their sender.
  BenchRoom() {
    auto host = std::make_shared<Qzt::Network::NetworkPlayer>();
    host->UserId = "host";
    host->ActorNumber = 1;
    host->IsMasterClient = true;
    m_Local = std::make_shared<Qzt::Network::NetworkPlayer>();
    m_Local->UserId = "mirror";
    m_Local->ActorNumber = 2;
    m_Players = {host, m_Local};
  }
  bool IsInRoom() const override { return true; }
  std::vector<PlayerPtr> GetRoomPlayers() const override { return m_Players; }
  PlayerPtr GetLocalPlayer() const override { return m_Local; }
  // Finds a player by user id with a linear search; an unknown id gives null.
  PlayerPtr GetPlayer(const std::string& id) const override {
    for (const auto& p : m_Players)
      if (p->UserId == id) return p;
    return nullptr;
  }
  std::shared_ptr<Qzt::Network::NetworkRoomOptions> GetRoomOptions() const override { return nullptr; }
  // Property writes are dropped, as this room has no other end to send them to.
  void SetLocalPlayerProperty(const std::string&, const Qzt::Network::PropertyValue&) override {}

private:
  std::vector<PlayerPtr> m_Players;
  PlayerPtr m_Local;
};

// Republishes the base class's receive step as public, so that the mirror benchmark can call it
// directly after each message instead of running a whole frame.
class Phase : public Logic::BoardPhaseLogic {
public:
  using BoardPhaseLogic::_ReceiveIncomingActions;
};

// One end of the match: a game state with the services its context needs. The origin keeps the
// controller it starts with, whose sent messages Record reads back; the mirror swaps in a
// BenchRoom.
struct Device {
  explicit Device(std::shared_ptr<Data::GameData> data, std::shared_ptr<const DataStore::VeskoDataStore> store)
      : context(std::move(data), std::make_shared<LocalGameData>(), nullptr, nullptr, nullptr, &clock, &multiplayer,
                std::move(store), &registry, nullptr, nullptr) {}
  Logic::SimulationTimeProvider clock;
  // A received root passes the game's receive checks, as on a real device.
  VeskoMultiplayer multiplayer{std::make_shared<ReceiveValidator>()};
  Events::EventDispatcherRegistry registry;
  // Declared after the clock, multiplayer and registry because it is constructed with their
  // addresses. Members are built in declaration order and destroyed in reverse, so the three exist
  // before the context and outlive it.
  Logic::GameContext context;
  std::shared_ptr<Phase> phase = std::make_shared<Phase>();
};

// Does the process-wide setup once, inside the initialiser of a static, and gives the same content
// store on later calls. The benchmarks get here through Record before they read or write any
// state. The result is null when there is no built content.
std::shared_ptr<const DataStore::VeskoDataStore> Store() {
  static std::shared_ptr<const DataStore::VeskoDataStore> store = [] {
    // The empty deleter makes this a borrowed pointer: the store stays with BenchContent and is
    // not deleted when the last copy goes.
    std::shared_ptr<const DataStore::VeskoDataStore> s(BenchContent::Content(),
                                                       [](const DataStore::VeskoDataStore*) {});
    RegisterActionTypes();
    Qzt::Storage::PersistentStorage::Init(std::make_shared<Qzt::Storage::ReadOnlyPersistentStorage<Qzt::Storage::SaveData>>(
        std::make_shared<Qzt::Storage::SaveData>()));
    // Every registration updates (in a match with a room: deletes) the autosave.
    const auto folder = std::filesystem::temp_directory_path() / "bench_replay_saves";
    // An existing folder is no error here, so a second run can use the folder of the first.
    std::filesystem::create_directories(folder);
    using Saves = Qzt::Storage::SaveGameSystem::SaveGameSystem<Data::LoadGameData>;
    Saves::Init(std::make_shared<Qzt::Storage::SaveGameSystem::FileSaveGameSystem<Data::LoadGameData>>(
        std::make_shared<Qzt::Storage::Serializers::JsonSerializer<Data::LoadGameData>>(Data::StateJsonOptions()),
        folder.string(), ".vz2"));
    return BenchContent::Content() ? s : nullptr;
  }();
  return store;
}

// Builds a match of four AI seats that stands at the start of the board phase, with no action
// registered yet. Seat i takes the theme's suspect i, so the theme must list at least four.
std::shared_ptr<Data::GameData> NewMatch(const DataStore::VeskoDataStore& store) {
  auto match = std::make_shared<Data::GameData>();
  match->ACTION_SetGameType(Data::EGameType::PlayWithFriends);
  match->ACTION_SetThemeId(std::string("Harrowmere"));
  match->ACTION_SetBoardId(std::string("Harrowmere"));
  const auto suspects = store.GetSuspectIdsForTheme("Harrowmere");
  std::vector<Data::GameData::PlayerPtr> seats;
  for (int i = 0; i < 4; ++i) {
    auto seat = Data::PlayerData::GenerateAIPlayer(*match, store, i);
    seat->ACTION_SetSuspectId(suspects[static_cast<std::size_t>(i)], std::nullopt);
    seats.push_back(seat);
  }
  match->ACTION_SetPlayers(seats);
  match->ACTION_SetCurrentPhase(Data::EPhase::Board);
  match->CheckAndClearPhaseChanged();
  return match;
}

// A plain policy: roll, walk into the nearest reachable room when there is
// one, suggest there, show the first card that refutes, confirm, end the
// turn; after enough turns each seat accuses with the envelope.
BaseAction::Ptr NextRoot(const Data::GameData& g, const DataStore::VeskoDataStore& store, std::mt19937& rng,
                         int turnsBeforeAccusing) {
  // An empty history means the match has not begun, so the start action comes before anything
  // else. Once the match has ended the null return stops Record's loop.
  if (g.GameHistory().Empty()) return std::make_shared<ActionStartGame>();
  if (g.Ended()) return nullptr;
  const auto board = store.GetGameBoardById(*g.BoardId());
  // The first seat in list order that waits for a decision supplies the next root, whether or not
  // it is that seat's turn; this lets another seat answer a suggestion. Seats in other states are
  // passed over.
  for (const auto& seat : g.Players()) {
    const std::string& id = seat->PlayerId();
    switch (static_cast<EPlayerState>(seat->LogicStateIndex())) {
      case EPlayerState::RollDice:
        // The braces fix the order of the two draws, first die then second, which keeps the
        // recording repeatable. Each draw gives 1 to 6: a random value of 13 leaves 1 after the
        // remainder, so the die shows 2.
        return std::make_shared<ActionRollDice>(
            id, std::vector<std::int32_t>{1 + static_cast<int>(rng() % 6), 1 + static_cast<int>(rng() % 6)}, nullptr);
      case EPlayerState::Move: {
        const auto squares = seat->GetReachableSpaces().Keys();
        // The first key that lies in a room wins, in the order Keys returns them. The seat then
        // moves to a free locator of that room, not to the key itself.
        for (const auto& square : squares)
          if (const auto* room = board->GetBoardLocation(square))
            return std::make_shared<ActionMove>(id, board->GetUnoccupiedLocatorInRoom(id, *room, g));
        // With no room in reach, any reachable square will do. The list must not be empty, as its
        // size is the divisor.
        return std::make_shared<ActionMove>(id, squares[rng() % squares.size()]);
      }
      case EPlayerState::PickSuggestion: {
        const auto& deck = *g.CardDeck();
        // The suggestion must name the room the seat stands in, so the room card comes from the
        // board position while suspect and weapon are drawn at random. The seat has to be in a
        // room when this state is reached.
        const auto* room = board->GetBoardLocation(seat->BoardPosition());
        const auto suspects = deck.GetCategory(DataStore::ECardCategory::Suspect)->CardSet.Unpack();
        const auto weapons = deck.GetCategory(DataStore::ECardCategory::Weapon)->CardSet.Unpack();
        return std::make_shared<ActionSuggest>(id, GameCardSet(deck.GetGameCardIdForCardId(room->CardId))
                                                       .Add(GameCardSet(suspects[rng() % suspects.size()]))
                                                       .Add(GameCardSet(weapons[rng() % weapons.size()])));
      }
      case EPlayerState::PickSuggestionReply: {
        // The suggestion to answer is looked up in the history. The filter admits ActionSuggest,
        // which is what makes the static cast below valid.
        const auto found = g.GameHistory().FindAction(*Logic::ActionTypeFilter::Of<ActionSuggest>());
        const auto& suggest = static_cast<const ActionSuggest&>(*found);
        // Shows the first card common to the hand and the suggestion. A seat asked to reply must
        // hold at least one of them, or there is no front element to take.
        return std::make_shared<ActionSuggestionReply>(
            id, suggest.Suggestion(), GameCardSet(seat->CardHand().Intersection(suggest.Suggestion()).Unpack().front()),
            suggest.PlayerId());
      }
      case EPlayerState::ConfirmReady: return std::make_shared<ActionSetPlayerState_Ready>(id, EPlayerState::Idle);
      case EPlayerState::PickTurnEndOption:
        // With a limit of 4, a seat on turn 3 ends its turn and a seat on turn 4 goes on to
        // accuse. A higher limit therefore makes a longer match, which Record uses to reach its
        // target.
        if (seat->Turn() >= turnsBeforeAccusing) return std::make_shared<ActionSetPlayerState_PickAccusation>(id);
        return std::make_shared<ActionSetPlayerState_Ready>(id, EPlayerState::Ready);
      case EPlayerState::PickAccusation: return std::make_shared<ActionAccuse>(id, g.Solution());
      default: break;
    }
  }
  // Reached when no seat waits for a decision. The current seat is then either moved on to its
  // end-of-turn choice, if that is its next state, or its turn is ended.
  const auto turnSeat = g.GetCurrentPlayer();
  if (turnSeat->NextState() == EPlayerState::PickTurnEndOption)
    return std::make_shared<ActionSetPlayerState_PickTurnEndOption>(turnSeat->PlayerId());
  return std::make_shared<ActionEndTurn>(turnSeat->PlayerId());
}

// A finished match as serialised text: the state before the first action, the messages in the
// order they were sent, and the state after the last one. The mirror starts from the first and
// consumes the second; the load, write and read benchmarks use the third.
struct Recording {
  std::string initial;
  std::vector<std::string> roots;
  std::string finalState;
};

// Plays matches with later and later accusations until one reaches the
// target length; every root as the origin sent it.
const Recording* Record() {
  static std::unique_ptr<Recording> recording;
  // A finished recording is kept for the whole process, so later benchmarks share it and pay
  // nothing for it. Null means there is no content or no try was long enough, and callers must
  // check for it.
  if (recording || !Store()) return recording.get();
  // Tries limits 4 to 59 and stops at the first match that is long enough. Both generators are
  // seeded again on each pass, so the tries differ in the limit alone.
  for (int turns = 4; turns < 60 && !recording; ++turns) {
    // The same deal and decisions on every run.
    Engine::Random::InitState(7);
    auto match = NewMatch(*Store());
    auto candidate = std::make_unique<Recording>();
    // Must be written before any action is registered, because the mirror replays all the roots on
    // top of this state.
    candidate->initial = Data::WriteState(*match);
    Device origin(match, Store());
    std::mt19937 rng(7);
    // The policy reads the same GameData object that the origin's context changes, so each
    // decision sees the outcome of the root before it.
    while (auto root = NextRoot(*match, *Store(), rng, turns)) {
      origin.phase->RegisterAction(origin.context, root, true);
      origin.clock.Update();
    }
    for (const auto& message : origin.multiplayer.MockController().SentMessages())
      candidate->roots.push_back(Engine::ToString(message.Message));
    candidate->finalState = Data::WriteState(*match);
    if (static_cast<int>(candidate->roots.size()) >= kTargetActions) recording = std::move(candidate);
  }
  return recording.get();
}

// Times the receiving and running of the recorded roots on a second device. Recording happens
// before the loop and is not part of the figure.
void BM_MirrorReplaysRecordedMatch(benchmark::State& state) {
  const Recording* recording = Record();
  if (!recording) {
    state.SkipWithError("the built content is missing (build the content target)");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    // A replay changes the match, so each iteration starts from a newly read initial state, built
    // while the timer is paused.
    auto data = std::make_shared<Data::GameData>();
    Data::TryReadState(recording->initial, *data);
    Device mirror(data, Store());
    mirror.multiplayer.SetController(std::make_shared<BenchRoom>());
    state.ResumeTiming();
    for (const std::string& root : recording->roots) {
      Qzt::Network::NetworkMessage message(0, Engine::ToBytes(root));
      // Matches the actor number of the host in BenchRoom, so the message comes from a player the
      // room knows.
      message.SenderActorNumber = 1;
      mirror.multiplayer.OnMessageReceived(message);
      // Each message is taken from the queue and run before the next one arrives, so the roots are
      // applied one by one in their recorded order.
      mirror.phase->_ReceiveIncomingActions(mirror.context);
    }
    // A refused root would leave the history short, and the time would then cover less work than
    // the counter claims.
    if (data->GameHistory().Count() != static_cast<int>(recording->roots.size()))
      state.SkipWithError("the mirror refused part of the match");
  }
  state.counters["actions"] = static_cast<double>(recording->roots.size());
}
BENCHMARK(BM_MirrorReplaysRecordedMatch)->Unit(benchmark::kMillisecond);

// The saved match restored as a loading device does it: a fresh context
// around the saved state, updated frame by frame (quick load, presentation
// in skip mode) until the replay hands over to a plain game logic.
void ReplaySave(benchmark::State& state, const std::shared_ptr<Data::GameData>& saved) {
  const int seats = static_cast<int>(saved->Players().size());
  // Holds all that one load needs. The context takes the addresses of its neighbours, so it is
  // created once they exist, and as the last member it is destroyed first.
  struct Loading {
    explicit Loading(int seats) : loader(seats) {}
    Logic::LoadGameLogic loader;
    Feedback::FeedbackController feedback;
    Logic::SimulationTimeProvider clock;
    Host::OfflineMatchNetwork multiplayer;
    Events::EventDispatcherRegistry registry;
    std::unique_ptr<Logic::GameContext> context;
  };
  // Lives outside the loop so that the frame count of the last iteration can be reported after it.
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto loading = std::make_unique<Loading>(seats);
    loading->context = std::make_unique<Logic::GameContext>(saved, std::make_shared<LocalGameData>(), &loading->loader,
                                                            &loading->feedback, nullptr, &loading->clock,
                                                            &loading->multiplayer, Store(), &loading->registry,
                                                            nullptr, nullptr);
    Logic::LoadGameLogic& loader = loading->loader;
    Logic::GameContext& context = *loading->context;
    state.ResumeTiming();
    loader.StartLoadGame(context, Data::LoadGameOptions());
    // One Update stands for one frame. The cap keeps a replay that never gets over from hanging
    // the run.
    for (frames = 0; frames < 100000 && !loader.IsOver(); ++frames) loader.Update(context);
    state.PauseTiming();
    // A good load has handed over a next game logic and holds as many actions as the save.
    if (!loader.NextGameLogic() || context.GetGameData()->GameHistory().Count() != saved->GameHistory().Count())
      state.SkipWithError("the replay did not restore the saved match");
    // Released while the timer is paused, so that tearing down the loader and context is not
    // counted.
    loading.reset();
    state.ResumeTiming();
  }
  state.counters["actions"] = static_cast<double>(saved->GameHistory().Count());
  state.counters["frames"] = frames;
}

void BM_LoadGameLogicReplaysSavedMatch(benchmark::State& state) {
  const Recording* recording = Record();
  if (!recording) {
    state.SkipWithError("the built content is missing (build the content target)");
    return;
  }
  // Read once, outside the timed loop; ReplaySave hands this same object to the context of each
  // iteration.
  auto saved = std::make_shared<Data::GameData>();
  Data::TryReadState(recording->finalState, *saved);
  ReplaySave(state, saved);
}
BENCHMARK(BM_LoadGameLogicReplaysSavedMatch)->Unit(benchmark::kMillisecond);

// The same match edited to carry the argument's number of extra
// consequences under one root: the replay's work stays linear in them.
void BM_LoadGameLogicReplaysWideRoot(benchmark::State& state) {
  const Recording* recording = Record();
  if (!recording) {
    state.SkipWithError("the built content is missing (build the content target)");
    return;
  }
  Data::GameData finished;
  Data::TryReadState(recording->finalState, finished);
  const auto saved = ReplayTesting::WithWideRoot(finished, static_cast<int>(state.range(0)));
  // Null means that the edited match could not be made, so there is nothing to load.
  if (!saved) {
    state.SkipWithError("the recorded match has no roll to widen");
    return;
  }
  ReplaySave(state, saved);
}
// One load at each size is enough to compare them: if the work is linear, 40,000 consequences take
// about twice as long as 20,000.
BENCHMARK(BM_LoadGameLogicReplaysWideRoot)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Times writing alone: the state is read once before the loop and then written again and again.
// The bytes counter is the size of the recorded text.
void BM_WriteGameDataOfRecordedMatch(benchmark::State& state) {
  const Recording* recording = Record();
  if (!recording) {
    state.SkipWithError("the built content is missing (build the content target)");
    return;
  }
  Data::GameData data;
  Data::TryReadState(recording->finalState, data);
  for (auto _ : state) benchmark::DoNotOptimize(Data::WriteState(data));
  state.counters["bytes"] = static_cast<double>(recording->finalState.size());
}
BENCHMARK(BM_WriteGameDataOfRecordedMatch)->Unit(benchmark::kMicrosecond);

// Each iteration reads into a new GameData, so creating and destroying that object is part of the
// time.
void BM_ReadGameDataOfRecordedMatch(benchmark::State& state) {
  const Recording* recording = Record();
  if (!recording) {
    state.SkipWithError("the built content is missing (build the content target)");
    return;
  }
  for (auto _ : state) {
    Data::GameData data;
    benchmark::DoNotOptimize(Data::TryReadState(recording->finalState, data));
  }
  state.counters["bytes"] = static_cast<double>(recording->finalState.size());
}
BENCHMARK(BM_ReadGameDataOfRecordedMatch)->Unit(benchmark::kMicrosecond);

}  // namespace

// The stock main is enough because setup is lazy: whichever benchmark a filter selects, its first
// call to Record prepares the content and the recording.
BENCHMARK_MAIN();
