#pragma once
// Two devices of one room playing the same match: the origin (actor 1, the
// master client) runs every root action with consequences on and sends it;
// the mirror (actor 2) gets only each root's JSON through its receive path
// (with the receive validator installed) and runs it as received; a
// simulation sends nothing, so its roots are written for the mirror as a
// sender would write them. After every action the harness checks that both
// hold the same match, in JSON and in every derived field, except what is
// kept per device (the latest wrong accuser, the presentation times, the
// seats' changed flags that each device's own logic pass clears, the
// decision memory a computer seat's pickers keep in its sheet), and that
// the origin's state written, read back and written again is the same text.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/actions/BaseAction.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/logic/BoardPhaseLogic.h"
#include "game/logic/GameContext.h"
#include "game/logic/SimulationTimeProvider.h"
#include "game/state/EGameMode.h"
#include "game/state/EGameType.h"
#include "game/support/LoopbackMatchNetwork.h"
#include "game/utils/UPlayersTestSupport.h"

namespace Vesko::DataStore {
class VeskoDataStore;
}
namespace Vesko::Data {
class GameData;
}
namespace Vesko {
class LocalGameData;
}

namespace ReplayTesting {

constexpr const char* kTheme = "Harrowmere";
constexpr const char* kHostId = "host";
constexpr int kOriginActor = 1;
constexpr int kMirrorActor = 2;

// The built content, with its computer strategies registered.
std::shared_ptr<const Vesko::DataStore::VeskoDataStore> Content();

// A board-phase match before its start: seat 0 the host's human seat,
// the others computer seats, each with a suspect of the theme.
std::shared_ptr<Vesko::Data::GameData> NewMatch(int seats, Vesko::Data::EGameMode mode,
                                                Vesko::Data::EGameType type = Vesko::Data::EGameType::PlayWithFriends);

// The board phase with its receive path open to the harness.
class DevicePhase : public Vesko::Logic::BoardPhaseLogic {
public:
  using BoardPhaseLogic::_ReceiveIncomingActions;
};

struct Device {
  Device(std::shared_ptr<Vesko::Data::GameData> data, std::optional<std::string> localPlayer);

  Vesko::Data::GameData& Data() const { return *context.GetGameData(); }

  std::shared_ptr<Vesko::LocalGameData> local;
  Vesko::Logic::SimulationTimeProvider clock;
  GameTesting::LoopbackMatchNetwork multiplayer;
  Vesko::Events::EventDispatcherRegistry registry;
  Vesko::Logic::GameContext context;
  std::shared_ptr<DevicePhase> phase = std::make_shared<DevicePhase>();
};

class ReplayHarness {
public:
  // The mirror starts from the origin's JSON, as a joiner does.
  explicit ReplayHarness(std::shared_ptr<Vesko::Data::GameData> initial);
  ~ReplayHarness();

  // Registers the root on the origin, hands its JSON to the mirror and
  // checks both devices; false (with a test failure) on any difference or
  // when the mirror refused the action.
  bool Run(Vesko::Action::BaseAction::Ptr root);

  // Empty when both devices hold the same match, else the first difference.
  std::string Compare() const;
  // Empty when the origin's state, as written (first), survives a read and
  // a second write.
  std::string CheckRoundTrip(const std::string& first) const;

  Vesko::Data::GameData& Origin() const { return m_Origin->Data(); }
  Vesko::Data::GameData& Mirror() const { return m_Mirror->Data(); }
  Device& OriginDevice() const { return *m_Origin; }
  Device& MirrorDevice() const { return *m_Mirror; }
  UPlayersTesting::FakeMultiplayerController& MirrorRoom() const { return *m_MirrorRoom; }
  int ActionsRun() const { return m_ActionsRun; }
  // Every root sent so far, as sent.
  const std::vector<std::string>& SentRoots() const { return m_SentRoots; }

private:
  // originJson: the origin's state as just written.
  std::string _Compare(const std::string& originJson) const;

  std::unique_ptr<Device> m_Origin;
  std::unique_ptr<Device> m_Mirror;
  std::shared_ptr<UPlayersTesting::FakeMultiplayerController> m_MirrorRoom;
  std::vector<std::string> m_SentRoots;
  int m_ActionsRun = 0;
};

// The JSON of the match with what is kept per device left out.
std::string ComparableJson(const Vesko::Data::GameData& gameData);
// The derived state of a match as text, one line per fact, for comparison.
std::string DerivedState(const Vesko::Data::GameData& gameData);

}  // namespace ReplayTesting
