#pragma once
// One networked device without a window: its facade over a room
// controller, its match (the rules' Match, wired as the game controller
// wires an online one, with no presenter), and its own seat played by the
// computer's turn strategy once the lobby is behind it, so that a match
// between several devices runs to its end with nobody at the keys. The
// lobby is driven as its menu would drive it (ready, add a computer seat).
//
// Several devices live in one test process: each keeps its own score
// register, and a received game that the match cannot follow is reloaded in
// place of the running match after the frame, as the application's shell
// does.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/host/MatchServices.h"
#include "game/state/EGameType.h"

namespace Qzt::Network {
class IMultiplayerController;
class NetworkMessage;
}  // namespace Qzt::Network
namespace Vesko {
class VeskoMultiplayer;
}
namespace Vesko::Data {
class GameData;
class ScoreControllerInstance;
}  // namespace Vesko::Data
namespace Vesko::DataStore {
class VeskoDataStore;
}
namespace Vesko::Logic {
class Match;
}

namespace E2E {

class IRoomWorld;

class HeadlessDevice {
public:
  // The content and the computer seats' short thinking times, once per process.
  static std::shared_ptr<const Vesko::DataStore::VeskoDataStore> Content();

  // The world gives the facade its connection; the name is the room user id.
  HeadlessDevice(std::string name, IRoomWorld& world);
  ~HeadlessDevice();
  HeadlessDevice(const HeadlessDevice&) = delete;
  HeadlessDevice& operator=(const HeadlessDevice&) = delete;

  const std::string& Name() const { return m_Name; }
  Vesko::VeskoMultiplayer& Facade() const { return *m_Facade; }
  Qzt::Network::IMultiplayerController& Controller() const;

  // Connects to the room service, as the game does before its first room.
  void Connect();
  // The connection is lost without a word.
  void Drop();

  // The lobby of a new match of that type, as the game controller creates
  // one before the room is there (an Online lobby brings its own bots).
  void CreateMatch(Vesko::Data::EGameType type, int seats);
  // The lobby a join starts with, before the room is joined; the master's
  // game replaces it when it arrives.
  void StartJoinedMatch();
  // One frame: the facade's tick (the connection's callbacks), the match,
  // then the reload it asked for, if any.
  void Frame();
  // The match is dropped (the room is not left).
  void EndMatch();

  // What the lobby menu sends for this device's player.
  void SetReady(bool ready = true);
  // The lobby menu's "add a computer seat" on the first free slot.
  void AddComputerSeat();

  Vesko::Logic::Match* Match() const { return m_Match.get(); }
  // Null without a match.
  Vesko::Data::GameData* Data() const;
  // This device's seat: the room user id.
  std::string PlayerId() const;
  bool Ended() const;
  // The whole replicated game, as the devices would exchange it.
  std::string GameDataJson() const;
  int Reloads() const { return m_Reloads; }
  // Every action that arrived from the room: the sender's actor number as
  // the service stamped it, and the action id the message carried (-1 when
  // it carried none).
  struct ReceivedAction {
    int sender;
    long long actionId;
  };
  const std::vector<ReceivedAction>& ReceivedActions() const { return m_Received; }

private:
  class Shell;
  void _Start(Vesko::Data::EGameType type, int seats);
  void _Reload();
  void _OnMessage(const Qzt::Network::NetworkMessage& message);

  std::string m_Name;
  IRoomWorld& m_World;
  std::shared_ptr<Vesko::VeskoMultiplayer> m_Facade;
  std::shared_ptr<Vesko::Data::ScoreControllerInstance> m_Scores;
  std::unique_ptr<Shell> m_Shell;
  Vesko::Host::MatchServices m_Services;
  std::unique_ptr<Vesko::Logic::Match> m_Match;
  std::shared_ptr<Vesko::Data::GameData> m_PendingReload;
  int m_Reloads = 0;
  std::vector<ReceivedAction> m_Received;
  std::shared_ptr<Qzt::Network::IMultiplayerController> m_Controller;
};

}  // namespace E2E
