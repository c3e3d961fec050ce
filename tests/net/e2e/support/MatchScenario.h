#pragma once
// The steps the scenarios share: devices on one room world, connected,
// brought into one room and run frame by frame until a condition holds.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/host/room/IMultiplayerController.h"
#include "game/state/EGameType.h"
#include "net/e2e/support/DevicePump.h"
#include "net/e2e/support/HeadlessDevice.h"
#include "net/e2e/support/RoomWorld.h"

namespace Vesko::Network {
class NetworkHelper;
}

namespace E2E {

// A private room's code as the front end draws one when cross-play is on
// (the desktop's setting): four digits from the cross-play range.
int DrawRoomCode();
bool IsInCrossPlayRoomCodeRange(const std::string& code);

class MatchScenario {
public:
  explicit MatchScenario(std::unique_ptr<IRoomWorld> world);
  ~MatchScenario();

  IRoomWorld& World() const { return *m_World; }
  HeadlessDevice& AddDevice(const std::string& name);
  std::vector<HeadlessDevice*> Devices() const;
  // Every device that still plays (not dropped from the scenario).
  std::vector<HeadlessDevice*> Playing() const;
  // Stops running a device's frames (it left or vanished).
  void Retire(HeadlessDevice& device);

  // Frames of every playing device until done() holds; false on the limit.
  // The limits are generous: the suite runs these next to every other test,
  // and a starved scenario is slow, not wrong; a healthy one ends early.
  bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(60));
  // Connects every device to the service.
  bool ConnectAll();
  // The device makes the lobby of a new match, then its room through the
  // match's network helper (the room's parameters, a private room's code).
  bool Host(HeadlessDevice& device, const std::string& roomName, Vesko::Data::EGameType type, int seats,
            bool visible);
  // The device starts the join's lobby, then joins the room by its code
  // through the network helper.
  bool Join(HeadlessDevice& device, const std::string& roomName);
  // Until the device's seat sits in the lobby of every playing device that has one.
  bool UntilSeated(HeadlessDevice& device);
  // Every playing device has left the lobby for the board.
  bool UntilOnBoard();
  // Every playing device's match has ended (and then, for a few seconds at
  // most, until their games agree: the last post-game steps travel).
  bool UntilEnded(std::chrono::milliseconds limit = std::chrono::seconds(180));
  // The highest number of turns any seat of the device's game has had.
  static int Turns(const HeadlessDevice& device);

private:
  // Runs one configured attempt to get into a room to its outcome.
  bool _RunNetworkHelper(HeadlessDevice& device, Vesko::Network::NetworkHelper& helper);

  std::unique_ptr<IRoomWorld> m_World;
  std::vector<std::unique_ptr<HeadlessDevice>> m_Devices;
  std::vector<HeadlessDevice*> m_Retired;
  DevicePump m_Pump;
};

}  // namespace E2E
