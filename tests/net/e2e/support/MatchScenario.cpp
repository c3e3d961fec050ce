/*
 * Drives several headless devices through connecting, entering a room, playing and ending, all
 * over one room world. The steps that wait go through RunUntil, which hands the playing devices to
 * the pump and, on a timeout, prints where the devices stood. Host and Join set up a match on the
 * device before they configure a network helper, and _RunNetworkHelper carries that helper to its
 * outcome. Retired devices stay owned by the scenario but get no frames from later runs.
 */
#include "net/e2e/support/MatchScenario.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/logging/M.h"
#include "engine/core/Random.h"
#include "engine/json/EnumInfo.h"
#include "frontend/rooms/UPlayersRooms.h"
#include "game/content/VeskoDataStore.h"
#include "game/host/room/RoomParameters.h"
#include "game/state/EGameMode.h"
#include "game/state/EPhase.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "net/NetworkHelper.h"
#include "net/VeskoMultiplayer.h"
#include "net/e2e/support/MatchAgreement.h"

namespace E2E {

using Vesko::Data::EPhase;

namespace {
// The front end's range (a header constant; the front end itself sits above the network layer).
constexpr auto kRoomCodes = Vesko::U::kCrossPlayRoomCodes;
}  // namespace

int DrawRoomCode() { return Engine::Random::Range(kRoomCodes.first, kRoomCodes.second); }

// The length and digit checks come first, so std::stoi cannot throw here. Leading zeros pass: 0042
// is read as 42 and then tested against the range, whose upper end is excluded.
bool IsInCrossPlayRoomCodeRange(const std::string& code) {
  if (code.size() != 4 || code.find_first_not_of("0123456789") != std::string::npos) return false;
  const int value = std::stoi(code);
  return value >= kRoomCodes.first && value < kRoomCodes.second;
}

MatchScenario::MatchScenario(std::unique_ptr<IRoomWorld> world) : m_World(std::move(world)) {
  // The pump reaches the world through this hook, so queued room events are delivered as part of
  // its run.
  m_Pump.service = [this] { m_World->Service(); };
}

// The devices go before the world their controllers belong to.
MatchScenario::~MatchScenario() { m_Devices.clear(); }

HeadlessDevice& MatchScenario::AddDevice(const std::string& name) {
  // Devices are held by pointer, so the returned reference stays valid when the vector grows with
  // later additions.
  m_Devices.push_back(std::make_unique<HeadlessDevice>(name, *m_World));
  return *m_Devices.back();
}

std::vector<HeadlessDevice*> MatchScenario::Devices() const {
  std::vector<HeadlessDevice*> devices;
  for (const auto& device : m_Devices) devices.push_back(device.get());
  return devices;
}

std::vector<HeadlessDevice*> MatchScenario::Playing() const {
  std::vector<HeadlessDevice*> devices;
  for (const auto& device : m_Devices)
    if (std::find(m_Retired.begin(), m_Retired.end(), device.get()) == m_Retired.end()) devices.push_back(device.get());
  return devices;
}

// The device is marked, not destroyed, so references to it remain good and the timeout report
// still lists it. Retiring it twice changes nothing, since Playing just looks for its address.
void MatchScenario::Retire(HeadlessDevice& device) { m_Retired.push_back(&device); }

bool MatchScenario::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  // The list of devices is fixed when the run starts; one retired by the condition itself leaves
  // the frames from the next run on.
  if (m_Pump.Until(Playing(), done, limit)) return true;
  // A scenario that ran out of time says where each device stood, so that a
  // run that was only starved can be told from one that stalled or ended.
  std::string summary = "the condition did not hold within " + std::to_string(limit.count()) + " ms:";
  for (const auto& device : m_Devices) {
    const HeadlessDevice& d = *device;
    summary += "\n  " + d.Name() + (std::find(m_Retired.begin(), m_Retired.end(), &d) != m_Retired.end()
                                         ? " (retired)"
                                         : "");
    summary += d.Controller().IsConnectedAndReady() ? ", connected" : ", not connected";
    summary += d.Controller().IsInRoom() ? ", in room" : ", in no room";
    const Vesko::Data::GameData* data = d.Data();
    if (!data) {
      summary += ", no match";
      continue;
    }
    summary += std::string(", phase ") + Engine::Json::EnumToString(data->CurrentPhase());
    summary += std::string(d.Ended() ? ", ended" : ", playing") + ", turns " + std::to_string(Turns(d));
    const auto& roots = data->GameHistory().Actions();
    summary += ", " + std::to_string(roots.size()) + " root actions";
    // The last root action can be null, so it is checked before its type name is read.
    if (!roots.empty() && roots.back()) summary += std::string(", the last ") + roots.back()->JsonTypeName();
  }
  std::fprintf(stderr, "%s\n", summary.c_str());
  return false;
}

bool MatchScenario::ConnectAll() {
  // Connect's result is not looked at; the wait below decides by the controllers' ready state.
  for (HeadlessDevice* device : Playing()) device->Connect();
  return RunUntil([this] {
    return std::all_of(m_Devices.begin(), m_Devices.end(),
                       [](const auto& device) { return device->Controller().IsConnectedAndReady(); });
  });
}

bool MatchScenario::_RunNetworkHelper(HeadlessDevice& device, Vesko::Network::NetworkHelper& helper) {
  // Stays empty until the helper reports, which keeps a failed attempt apart from one that never
  // finished. The handler is added before Start so that an outcome raised during Start is caught.
  std::optional<bool> outcome;
  helper.OnFinishedEvent.Add([&](bool success, const std::string& message, Qzt::Network::EErrorCode code) {
    outcome = success;
    if (!success)
      QztLogger::M::LogError("MatchScenario", device.Name() + ": the room attempt failed: " + message + " (" +
                                                  Qzt::Network::ToString(code) + ")");
  });
  helper.Start();
  const bool finished = RunUntil([&] { return outcome.has_value(); });
  // Runs after a timeout as well as after an outcome.
  helper.Exit();
  // The order matters: after a timeout outcome is empty and must not be read. A reported success
  // counts only if the controller also says it is in a room.
  return finished && *outcome && device.Controller().IsInRoom();
}

bool MatchScenario::Host(HeadlessDevice& device, const std::string& roomName, Vesko::Data::EGameType type, int seats,
                         bool visible) {
  // As the game does: the lobby first, then the room it is played in, made
  // by the match's network helper with the room's parameters.
  device.CreateMatch(type, seats);
  if (!device.Match()) return false;
  const auto store = HeadlessDevice::Content();
  auto parameters = Vesko::RoomParameters::CreateDefault(store.get());
  using P = Vesko::RoomParameters::EParameter;
  parameters.SetParameterValues(P::Board, {store->DefaultThemeId()});
  parameters.SetParameterValues(P::GameMode, {Engine::Json::EnumToString(Vesko::Data::EGameMode::Classic)});
  parameters.SetParameterValues(P::NumPlayers, {std::to_string(seats)});
  parameters.SetParameterValues(P::VeskoMultiplayerVersion, {Vesko::RoomParameters::kMultiplayerVersion});
  parameters.SetParameterValues(P::GameType, {Engine::Json::EnumToString(type)});
  Vesko::Network::NetworkHelper helper(device.Facade().ControllerPtr());
  // The seat count is narrowed to one byte here, so it must lie within 0 to 255: 4 stays 4, but
  // 256 would become 0.
  helper.ConfigureForRoomCreation(parameters, static_cast<std::uint8_t>(seats), roomName, visible);
  return _RunNetworkHelper(device, helper);
}

bool MatchScenario::Join(HeadlessDevice& device, const std::string& roomName) {
  device.StartJoinedMatch();
  // Without a match no attempt to join is made.
  if (!device.Match()) return false;
  Vesko::Network::NetworkHelper helper(device.Facade().ControllerPtr());
  helper.ConfigureForRoomJoining(roomName);
  return _RunNetworkHelper(device, helper);
}

bool MatchScenario::UntilSeated(HeadlessDevice& device) {
  const std::string id = device.PlayerId();
  return RunUntil([&] {
    // Read afresh at each check, so a device retired meanwhile no longer holds up the wait. A
    // device without game data counts as satisfied.
    const auto playing = Playing();
    return std::all_of(playing.begin(), playing.end(),
                       [&](const HeadlessDevice* d) { return !d->Data() || d->Data()->GetPlayerById(id); });
  });
}

bool MatchScenario::UntilOnBoard() {
  return RunUntil([&] {
    const auto playing = Playing();
    return std::all_of(playing.begin(), playing.end(), [](const HeadlessDevice* d) {
      // Here, unlike in UntilSeated, a device without game data fails the condition. All devices
      // must be in the board phase at the same check.
      return d->Data() && d->Data()->CurrentPhase() == EPhase::Board;
    });
  });
}

bool MatchScenario::UntilEnded(std::chrono::milliseconds limit) {
  // Taken once, so both waits below look at the same devices.
  const auto playing = Playing();
  const bool ended = RunUntil(
      [&] { return std::all_of(playing.begin(), playing.end(), [](const HeadlessDevice* d) { return d->Ended(); }); },
      limit);
  // The post-game steps of the last seats may still be on their way.
  RunUntil(
      [&] {
        return std::all_of(playing.begin(), playing.end(), [&](const HeadlessDevice* d) {
          // Everyone is compared with the first playing device, which stands for agreement among
          // all. With no devices the lambda never runs, so front is not called on an empty list.
          return GameDisagreement(playing.front()->GameDataJson(), d->GameDataJson()).empty();
        });
      },
      std::chrono::seconds(5));
  // The second wait does not affect the result: games that still differ after its five seconds are
  // left for the caller to compare. With the default limit the two waits together can take about
  // 185 seconds.
  return ended;
}

// Takes the maximum over the seats, skipping null ones: turns of 3, 4 and 4 give 4. A device
// without a game gives 0.
int MatchScenario::Turns(const HeadlessDevice& device) {
  int turns = 0;
  if (const auto* data = device.Data())
    for (const auto& seat : data->Players())
      if (seat) turns = std::max(turns, seat->Turn());
  return turns;
}

}  // namespace E2E
