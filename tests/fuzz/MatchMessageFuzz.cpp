// A match message from a peer (code 0, a root action as JSON with its type
// names; code 1, a whole game state) through the real receive path: the
// network's queue, the receive validator with the sender's actor number
// stamped on the message, each action's own check as the pipeline runs it.
//
// The first byte picks the receiving device (a device that only watches, or
// the master), the sender (the master, the guest, the watcher, someone not
// in the room), the code and one of three moments of a real match; the rest
// is the payload. What must hold: an action that leaves no entry in the
// history (refused, or its rules threw) leaves the state and the autosave as
// they were, and an accepted match still reads back as it writes.

#include <cstdint>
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
#include "game/actions/ReceiveValidator.h"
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
std::shared_ptr<GameData> GuestMatch() {
  auto match = NewMatch(4, Vesko::Data::EGameMode::Classic);
  auto players = match->Players();
  auto guest = std::make_shared<Vesko::Data::PlayerData>(kGuest, Vesko::Data::EPlayerType::Human, kGuest, kGuest,
                                                         std::string("LinuxPlayer"), std::nullopt);
  guest->ACTION_SetSuspectId(players[1]->SuspectId(), std::nullopt);
  players[1] = guest;
  match->ACTION_SetPlayers(players);
  return match;
}

struct Setup {
  std::unique_ptr<ReplayHarness> harness;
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
    s.harness = std::make_unique<ReplayHarness>(GuestMatch());
    MatchDriver driver(*s.harness, 11);
    for (int roots : {1, 25, 70}) {
      while (s.harness->ActionsRun() < roots)
        if (auto next = driver.Next(); !next || !s.harness->Run(next)) break;
      s.moments.push_back({Vesko::Data::WriteState(s.harness->Mirror()), Vesko::Data::ScoreController::Current()});
    }
    if (const char* dir = std::getenv("VESKO_FUZZ_WRITE_SEEDS"); dir && *dir) {
      fs::create_directories(dir);
      const auto& roots = s.harness->SentRoots();
      for (std::size_t i = 0; i < roots.size(); ++i) {
        // From the master to the watcher, at the moment nearest before it:
        // the roots that come next there, and every third one besides.
        if (i % 3 != 0 && i != 1 && i != 25 && i != 70) continue;
        const std::uint8_t head = static_cast<std::uint8_t>((i >= 70 ? 2 : i >= 25 ? 1 : 0) << 4);
        std::ofstream(fs::path(dir) / ("root-" + std::to_string(i)), std::ios::binary)
            << static_cast<char>(head) << roots[i];
      }
      for (std::size_t m = 0; m < s.moments.size(); ++m)
        std::ofstream(fs::path(dir) / ("state-" + std::to_string(m)), std::ios::binary)
            << static_cast<char>(1 | (m << 4)) << s.moments[m].state;
    }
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Setup& setup = TheSetup();
  const std::uint8_t head = data[0];
  const std::uint8_t code = head & 1;
  const bool toMaster = head & 2;
  const Moment& moment = setup.moments[(head >> 4) % setup.moments.size()];
  static const int kSenders[] = {kOriginActor, kGuestActor, kMirrorActor, kStrangerActor};
  int sender = kSenders[(head >> 2) & 3];
  if (toMaster && sender == kOriginActor) sender = kGuestActor;

  Vesko::Data::ScoreController::Scope scores(std::make_shared<Vesko::Data::ScoreControllerInstance>(moment.scores));
  auto state = std::make_shared<GameData>();
  if (!Vesko::Data::TryReadState(moment.state, *state)) Fuzz::Fail("a moment of the match does not read back");
  Device device(state, toMaster ? std::optional<std::string>(kHostId) : std::nullopt);
  auto room = std::make_shared<UPlayersTesting::FakeMultiplayerController>();
  room->Add(kHostId, kOriginActor)->IsMasterClient = true;
  room->Add("mirror", kMirrorActor);
  room->Add(kGuest, kGuestActor);
  room->localPlayer = room->players[toMaster ? 0 : 1];
  device.multiplayer.SetController(room);
  device.multiplayer.SetMessageValidator(std::make_shared<Vesko::Action::ReceiveValidator>());

  const fs::path saves = Testing::TempDir();
  const std::map<std::string, std::string> savedBefore = Files(saves);
  const std::string before = Vesko::Data::WriteState(*state);
  const int historyBefore = state->GameHistory().Count();

  Qzt::Network::NetworkMessage message(code, Engine::Bytes(data + 1, data + size));
  message.SenderActorNumber = sender;
  device.multiplayer.OnMessageReceived(message);
  device.phase->_ReceiveIncomingActions(device.context);

  const GameData& after = device.Data();
  if (&after == state.get() && after.GameHistory().Count() == historyBefore) {
    if (Vesko::Data::WriteState(after) != before) Fuzz::Fail("a message that ran nothing changed the match");
    if (Files(saves) != savedBefore) Fuzz::Fail("a message that ran nothing changed the autosave");
  }
  if (&after != state.get() || after.GameHistory().Count() != historyBefore) {
    const std::string written = Vesko::Data::WriteState(after);
    GameData copy;
    if (!Vesko::Data::TryReadState(written, copy) || Vesko::Data::WriteState(copy) != written)
      Fuzz::Fail("an accepted match does not read back as it was written");
  }
  return 0;
}
