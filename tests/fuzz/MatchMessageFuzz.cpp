// A match message from a peer (code 0, a root action as JSON with its type
// names; code 1, a whole game state) through the real receive path: the
// network's queue, the receive validator with the sender's actor number
// stamped on the message, each action's own check as the pipeline runs it.
//
// The first byte picks the receiving device (a device that only watches, or
// the master), the sender (the master, the guest, the watcher, someone not
// in the room), the code and one of nine moments of three real matches (an
// online one, a local-play one and a single-player one, which alone keeps an
// autosave); the rest is the payload. What must hold: an action that leaves no entry in the
// history (refused, or its rules threw) leaves the state and the autosave as
// they were, and an accepted match still reads back as it writes.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../game/actions/MatchDriver.h"
#include "../game/actions/ReplayHarness.h"
#include "engine/codec/Bytes.h"
#include "core/storage/savegame/SaveGameSystem.h"
#include "game/actions/ReceiveValidator.h"
#include "game/logic/GamePhaseLogic.h"
#include "game/state/LoadGameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ScoreController.h"
#include "game/state/StateJson.h"
#include "support/FuzzSupport.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using namespace ReplayTesting;
using Vesko::Data::GameData;

namespace {

constexpr const char* kGuest = "guest";
constexpr int kGuestActor = 3;
constexpr int kStrangerActor = 9;

struct Moment {
  std::string state;
  Vesko::Data::ScoreControllerInstance scores;
};

// The host's seat 0, a guest's human seat 1 on a third device, computers.
std::shared_ptr<GameData> GuestMatch(Vesko::Data::EGameType type) {
  auto match = NewMatch(4, Vesko::Data::EGameMode::Classic, type);
  auto players = match->Players();
  auto guest = std::make_shared<Vesko::Data::PlayerData>(kGuest, Vesko::Data::EPlayerType::Human, kGuest, kGuest,
                                                         std::string("LinuxPlayer"), std::nullopt);
  guest->ACTION_SetSuspectId(players[1]->SuspectId(), std::nullopt);
  players[1] = guest;
  match->ACTION_SetPlayers(players);
  return match;
}

struct Setup {
  std::vector<std::unique_ptr<ReplayHarness>> harnesses;
  std::vector<Moment> moments;
};

// A real match played for a while; the state after its start, after some
// turns and later is where the inputs arrive. With VESKO_FUZZ_WRITE_SEEDS set
// to a folder, the roots the match sent and its states are written there as
// inputs (the seed corpus is made so).
const Setup& TheSetup() {
  static const Setup setup = [] {
    Fuzz::Content();
    Setup s;
    const char* seeds = std::getenv("VESKO_FUZZ_WRITE_SEEDS");
    using Vesko::Data::EGameType;
    for (auto type : {EGameType::PlayWithFriends, EGameType::LocalPlay, EGameType::SinglePlayer}) {
      const std::size_t first = s.moments.size();
      // A single-player match has one person and computers, and is the one
      // that keeps an autosave.
      auto match = type == EGameType::SinglePlayer ? NewMatch(4, Vesko::Data::EGameMode::Classic, type) : GuestMatch(type);
      auto& harness = *s.harnesses.emplace_back(std::make_unique<ReplayHarness>(match));
      MatchDriver driver(harness, 11);
      for (int roots : {1, 25, 70}) {
        while (harness.ActionsRun() < roots)
          if (auto next = driver.Next(); !next || !harness.Run(next)) break;
        s.moments.push_back({Vesko::Data::WriteState(harness.Mirror()), Vesko::Data::ScoreController::Current()});
      }
      if (!seeds || !*seeds) continue;
      fs::create_directories(seeds);
      const std::string prefix = type == EGameType::LocalPlay ? "local-" : type == EGameType::SinglePlayer ? "single-" : "";
      const auto& roots = harness.SentRoots();
      for (std::size_t i = 0; i < roots.size(); ++i) {
        // From the master to the watcher, at the moment nearest before it:
        // the roots that come next there, and every third (sixth) one besides.
        if (i % (first ? 6 : 3) != 0 && i != 1 && i != 25 && i != 70) continue;
        const std::size_t moment = first + (i >= 70 ? 2 : i >= 25 ? 1 : 0);
        std::ofstream(fs::path(seeds) / (prefix + "root-" + std::to_string(i)), std::ios::binary)
            << static_cast<char>(moment << 4) << roots[i];
      }
      for (std::size_t m = first; m < s.moments.size(); ++m)
        std::ofstream(fs::path(seeds) / (prefix + "state-" + std::to_string(m - first)), std::ios::binary)
            << static_cast<char>(1 | (m << 4)) << s.moments[m].state;
    }
    // The autosave check below means something only where a moment keeps one.
    bool anyAutosaves = false;
    for (const Moment& moment : s.moments) {
      GameData state;
      if (Vesko::Data::TryReadState(moment.state, state) && Vesko::Logic::GamePhaseLogic::ShouldSave(state, nullptr))
        anyAutosaves = true;
    }
    if (!anyAutosaves) Fuzz::Fail("no moment keeps an autosave: the autosave check would check nothing");
    return s;
  }();
  return setup;
}

// Every file the saves folder holds, with its bytes.
std::map<std::string, std::string> Files(const fs::path& folder) {
  std::map<std::string, std::string> files;
  std::error_code ignored;
  for (fs::recursive_directory_iterator it(folder, ignored), end; it != end; it.increment(ignored))
    if (it->is_regular_file()) {
      std::ifstream in(it->path(), std::ios::binary);
      files[it->path().string()] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
  return files;
}

// A moment's state as read for one receiving device, with what it wrote
// then: kept for the next input on that device while no input changes it
// (the check below proves that after each input), so that most inputs start
// without reading the whole match again; the device, its room and the scores
// are new for every input. After an input that ran something, the next one
// reads the moment afresh.
struct Prepared {
  std::shared_ptr<GameData> state;
  std::string written;
  int history = 0;
};

Prepared& PreparedFor(const Moment& moment, std::size_t index, bool toMaster) {
  static std::map<std::size_t, Prepared> prepared;
  Prepared& entry = prepared[index * 2 + (toMaster ? 1 : 0)];
  if (!entry.state) {
    entry.state = std::make_shared<GameData>();
    if (!Vesko::Data::TryReadState(moment.state, *entry.state)) Fuzz::Fail("a moment of the match does not read back");
    entry.written = Vesko::Data::WriteState(*entry.state);
    entry.history = entry.state->GameHistory().Count();
  }
  return entry;
}

// Which prepared state's autosave the saves folder holds, with its files.
struct SavedFolder {
  const Prepared* of = nullptr;
  std::map<std::string, std::string> files;
};

}  // namespace

// Set up before the first input, so that the fuzzer's time-out counts only
// the inputs (playing the two matches takes seconds under the sanitizers).
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  TheSetup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Setup& setup = TheSetup();
  const std::uint8_t head = data[0];
  const std::uint8_t code = head & 1;
  const bool toMaster = head & 2;
  const std::size_t momentIndex = (head >> 4) % setup.moments.size();
  const Moment& moment = setup.moments[momentIndex];
  static const int kSenders[] = {kOriginActor, kGuestActor, kMirrorActor, kStrangerActor};
  int sender = kSenders[(head >> 2) & 3];
  if (toMaster && sender == kOriginActor) sender = kGuestActor;

  Vesko::Data::ScoreController::Scope scores(std::make_shared<Vesko::Data::ScoreControllerInstance>(moment.scores));
  Prepared& prepared = PreparedFor(moment, momentIndex, toMaster);
  const std::shared_ptr<GameData> state = prepared.state;
  Device device(state, toMaster ? std::optional<std::string>(kHostId) : std::nullopt);
  auto room = std::make_shared<UPlayersTesting::FakeMultiplayerController>();
  room->Add(kHostId, kOriginActor)->IsMasterClient = true;
  room->Add("mirror", kMirrorActor);
  room->Add(kGuest, kGuestActor);
  room->localPlayer = room->players[toMaster ? 0 : 1];
  device.multiplayer.SetController(room);
  device.multiplayer.SetMessageValidator(std::make_shared<Vesko::Action::ReceiveValidator>());

  // The autosave as the device kept it before the message: the
  // single-player moments keep one; networked matches keep none today
  // (ShouldSave), so there the check is that none appears.
  // The folder is only written again for another prepared state than the
  // one whose autosave it holds (unchanged by the input before, as checked).
  using Saves = Qzt::Storage::SaveGameSystem::SaveGameSystem<Vesko::Data::LoadGameData>;
  static SavedFolder folder;
  const fs::path saves = Testing::TempDir();
  if (folder.of != &prepared) {
    const std::string autosave = Vesko::Logic::GamePhaseLogic::AutoSaveName(state->GameType());
    if (Vesko::Logic::GamePhaseLogic::ShouldSave(*state, device.local.get())) {
      Saves::SaveGame(Vesko::Data::LoadGameData(state, device.local), autosave);
      if (!Saves::SaveExists(autosave)) Fuzz::Fail("the autosave before the message was not written");
    } else if (Saves::SaveExists(autosave))
      Saves::DeleteGame(autosave);
    folder = {&prepared, Files(saves)};
  }
  const std::map<std::string, std::string>& savedBefore = folder.files;
  const std::string& before = prepared.written;
  const int historyBefore = prepared.history;

  Qzt::Network::NetworkMessage message(code, Engine::Bytes(data + 1, data + size));
  message.SenderActorNumber = sender;
  device.multiplayer.OnMessageReceived(message);
  device.phase->_ReceiveIncomingActions(device.context);

  const GameData& after = device.Data();
  bool unchanged = false;
  if (&after == state.get() && after.GameHistory().Count() == historyBefore) {
    if (Vesko::Data::WriteState(after) != before) Fuzz::Fail("a message that ran nothing changed the match");
    if (Files(saves) != savedBefore) Fuzz::Fail("a message that ran nothing changed the autosave");
    unchanged = true;
  }
  if (!unchanged) {
    // Read afresh for the next input; the folder is written again then.
    prepared = Prepared{};
    folder = SavedFolder{};
  }
  if (&after != state.get() || after.GameHistory().Count() != historyBefore) {
    const std::string written = Vesko::Data::WriteState(after);
    GameData copy;
    if (!Vesko::Data::TryReadState(written, copy) || Vesko::Data::WriteState(copy) != written)
      Fuzz::Fail("an accepted match does not read back as it was written");
  }
  return 0;
}
