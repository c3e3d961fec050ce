/*
 * Runs one player's end of an online match without a window: a facade and its room controller, a
 * Match on top of them, and a seat whose turns the computer's states play. Frame() drives it all:
 * the facade's tick delivers room events, the match updates, and a received game parked by the
 * Shell during the frame then replaces the match. _Start and _Reload build the Match from the same
 * kind of parts, so a reloaded game keeps the same seat logic. Work that builds, updates or
 * destroys a match runs inside a ScoreController::Scope on this device's own scores, because
 * several devices share the process.
 */
#include "net/e2e/support/HeadlessDevice.h"

#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/logging/M.h"
#include "game/actions/ActionCreateLobby.h"
#include "game/actions/ActionTypes.h"
#include "game/actions/ReceiveValidator.h"
#include "game/ai/AIStrategyManager.h"
#include "game/content/AIConfig.h"
#include "game/content/AIThinkingTimes.h"
#include "game/content/BotsConfig.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/host/EMatchMessage.h"
#include "game/host/IMatchShell.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/logic/LoadGameLogic.h"
#include "game/logic/Match.h"
#include "game/logic/MultiplayerTimeProvider.h"
#include "game/players/EPlayerState.h"
#include "game/players/PlayerLogic.h"
#include "game/players/StateSets.h"
#include "game/players/TransitionStates.h"
#include "game/simulation/Simulation.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameOptions.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ScoreController.h"
#include "game/state/StateJson.h"
#include "net/VeskoMultiplayer.h"
#include "net/e2e/support/RoomWorld.h"

namespace E2E {

using Vesko::Data::EGameType;
using Vesko::Logic::EPlayerLogicType;

namespace {

constexpr const char* kChannel = "HeadlessDevice";
// The computer seats think for a fiftieth of their usual time, so that a
// whole match between devices takes seconds.
constexpr float kThinkingScale = 0.02f;
// Sizes the logic of each new match and the lobby of a joined one. The lobby made by CreateMatch
// takes its own seat count, so a 3-seat lobby still runs on logic built for 6.
constexpr int kMatchSeats = 6;
// The version every device of these matches connects with.
constexpr const char* kMultiplayerVersion = "6";

// This device's own seat: the lobby as a person uses it (through the menu's
// events), every later decision by the computer's states. It stays a human
// controller to the seat rule, which therefore never replaces it.
class DeviceSeatLogic : public Vesko::Logic::PlayerLogic {
public:
  // The base is told Human whatever plays the turns; the feedback type is passed through
  // unchanged.
  explicit DeviceSeatLogic(EPlayerLogicType feedbackType) : PlayerLogic(EPlayerLogicType::Human, feedbackType) {}
  int GetNumStates() const override { return static_cast<int>(Vesko::Players::EPlayerState::NumStates); }
  // The base is initialised first, then the states are collected and handed over one by one. Only
  // the lobby states come from the human set; turns, Viri cards and waiting use the computer's, so
  // nothing after the lobby waits for input.
  void Init(Vesko::Data::GameData* game, const std::string& playerId) override {
    PlayerLogic::Init(game, playerId);
    Vesko::Logic::StateList states;
    states.push_back(std::make_unique<Vesko::Logic::EnterBoardFromLobbyState>(playerId));
    states.push_back(std::make_unique<Vesko::Logic::EnterPostGameAnalysisFromBoardState>(playerId));
    Vesko::Logic::AddHumanLobbyStates(states, playerId);
    Vesko::Logic::AddComputerTurnStates(states, playerId);
    Vesko::Logic::AddComputerViriCardStates(states, playerId);
    Vesko::Logic::AddComputerWaitingStates(states, playerId);
    for (auto& state : states) _AddState(std::move(state));
  }
};

class DeviceGameLogic : public Vesko::Logic::GameLogic {
public:
  using GameLogic::GameLogic;

protected:
  // Swaps in DeviceSeatLogic for Human seats only. Computer and other seat types still get the
  // base class's logic.
  std::shared_ptr<Vesko::Logic::PlayerLogic> _CreatePlayerLogic(EPlayerLogicType logicType,
                                                                EPlayerLogicType feedbackType) override {
    if (logicType == EPlayerLogicType::Human) return std::make_shared<DeviceSeatLogic>(feedbackType);
    return GameLogic::_CreatePlayerLogic(logicType, feedbackType);
  }
};

// A plain function, so that _Start can call it directly and _Reload can hand it to LoadGameLogic
// as the factory.
std::unique_ptr<Vesko::Logic::GameLogic> MakeLogic(int seats) { return std::make_unique<DeviceGameLogic>(seats); }

// Scales copies of the thinking times and leaves the store's entries alone. Content() calls this
// each time, so scaling in place would compound: 5 seconds would become 0.1 on the first call and
// 0.002 on the second, while a fresh copy gives 0.1 each time.
void LoadShortThinkingTimes(const Vesko::DataStore::VeskoDataStore& store) {
  using Vesko::AI::AIStrategyManager;
  using Vesko::DataStore::EVeskoDataType;
  std::vector<std::shared_ptr<Vesko::DataStore::AIThinkingTimes>> times;
  for (const auto& time :
       store.GetMetadataCollectionArray<Vesko::DataStore::AIThinkingTimes>(EVeskoDataType::AIThinkingTimes)) {
    if (!time) continue;
    auto shorter = std::make_shared<Vesko::DataStore::AIThinkingTimes>(*time);
    for (float& value : shorter->Time) value *= kThinkingScale;
    for (float& value : shorter->TimeOnline) value *= kThinkingScale;
    times.push_back(std::move(shorter));
  }
  // The tables are static and may be filled already, by an earlier call or by other code, so they
  // are reset before loading.
  AIStrategyManager::ResetForTests();
  std::string failures;
  if (!AIStrategyManager::LoadStrategies(
          store.GetMetadataCollectionArray<Vesko::DataStore::AIConfig>(EVeskoDataType::AIConfig), times,
          store.GetMetadataCollectionArray<Vesko::DataStore::BotsConfig>(EVeskoDataType::BotsConfig), &failures))
    throw std::runtime_error("the computer strategies do not load: " + failures);
}

}  // namespace

// Reloads a received game after the frame that asked for it.
class HeadlessDevice::Shell : public Vesko::Host::IMatchShell {
public:
  explicit Shell(HeadlessDevice& device) : m_Device(device) {}
  Vesko::Host::EAppType AppType() const override { return Vesko::Host::EAppType::MainBinary; }
  void SetSceneLoading(bool) override {}
  // Only parks the game. _Reload destroys the running match, which must not happen while a call
  // from that match is still on the stack. If two games arrive within one frame, the later one
  // replaces the earlier.
  bool ReloadReceivedGame(Vesko::Logic::GameContext&, std::shared_ptr<Vesko::Data::GameData> received) override {
    m_Device.m_PendingReload = std::move(received);
    return true;
  }
  bool LeaveMatchToCaseFileProgress(Vesko::Logic::GameContext&) override { return false; }

private:
  HeadlessDevice& m_Device;
};

std::shared_ptr<const Vesko::DataStore::VeskoDataStore> HeadlessDevice::Content() {
  static std::once_flag once;
  static std::shared_ptr<const Vesko::DataStore::VeskoDataStore> store;
  // If loading throws, call_once leaves the flag unset, so the next call tries again instead of
  // returning a null store.
  std::call_once(once, [] {
    QztLogger::M::Init();
    Vesko::Action::RegisterActionTypes();
    store = Vesko::Simulation::Simulation::LoadContent();
    if (!store) throw std::runtime_error("the built content does not load");
  });
  // Other code in the process may have loaded strategy tables of its own.
  LoadShortThinkingTimes(*store);
  return store;
}

HeadlessDevice::HeadlessDevice(std::string name, IRoomWorld& world)
    : m_Name(std::move(name)),
      m_World(world),
      m_Facade(std::make_shared<Vesko::VeskoMultiplayer>(std::make_shared<Vesko::Action::ReceiveValidator>())),
      m_Scores(std::make_shared<Vesko::Data::ScoreControllerInstance>()),
      m_Shell(std::make_unique<Shell>(*this)),
      m_Services(Vesko::Host::HeadlessServices()) {
  m_Services.Shell = m_Shell.get();
  // Install has to come before ControllerPtr(), because it gives the facade its controller; the
  // message handler must be added to that one.
  m_World.Install(*m_Facade, m_Name);
  m_Controller = m_Facade->ControllerPtr();
  m_Controller->OnMessageReceivedEvent.Add(this, &HeadlessDevice::_OnMessage);
}

// The controller is shared and may outlive the device, so the handler is removed first. EndMatch
// is called explicitly because the member's own destruction would run without the score scope.
HeadlessDevice::~HeadlessDevice() {
  m_Controller->OnMessageReceivedEvent.Remove(this, &HeadlessDevice::_OnMessage);
  EndMatch();
}

void HeadlessDevice::_OnMessage(const Qzt::Network::NetworkMessage& message) {
  if (message.Code != static_cast<std::uint8_t>(Vesko::Host::EMatchMessage::Action)) return;
  // Parsing with exceptions off turns malformed text into a value that is not an object. Such a
  // message is still recorded, with id -1, and so is one whose id is a string or a fraction.
  const auto json = nlohmann::json::parse(Engine::ToString(message.Message), nullptr, false);
  const long long id = json.is_object() && json.contains("m_ActionId") && json["m_ActionId"].is_number_integer()
                           ? json["m_ActionId"].get<long long>()
                           : -1;
  m_Received.push_back({message.SenderActorNumber, id});
}

Qzt::Network::IMultiplayerController& HeadlessDevice::Controller() const { return m_Facade->Controller(); }

Vesko::Data::GameData* HeadlessDevice::Data() const { return m_Match ? &m_Match->Data() : nullptr; }

// Empty while the controller has no local player; the loopback controller reports none outside a
// room.
std::string HeadlessDevice::PlayerId() const {
  const auto local = Controller().GetLocalPlayer();
  return local ? local->UserId : std::string();
}

bool HeadlessDevice::Ended() const { return m_Match && m_Match->Data().Ended(); }

std::string HeadlessDevice::GameDataJson() const { return m_Match ? Vesko::Data::WriteState(m_Match->Data()) : ""; }

void HeadlessDevice::CreateMatch(EGameType type, int seats) { _Start(type, seats); }

void HeadlessDevice::StartJoinedMatch() { _Start(EGameType::Online, kMatchSeats); }

void HeadlessDevice::_Start(EGameType type, int seats) {
  const auto store = Content();
  // Opened before the old match is reset, so that its teardown, the new match's construction and
  // its start all work on this device's scores.
  Vesko::Data::ScoreController::Scope scores(m_Scores);
  m_Match.reset();
  m_Facade->SetLocal(false);
  auto gameData = std::make_shared<Vesko::Data::GameData>();
  if (type == EGameType::Online) gameData->SetHasOnlineBots(true);
  Vesko::Logic::Match::Parts parts;
  parts.Store = store;
  parts.Data = gameData;
  parts.Logic = MakeLogic(kMatchSeats);
  parts.Clock = std::make_unique<Vesko::Logic::MultiplayerTimeProvider>(m_Facade->ControllerPtr());
  parts.Multiplayer = m_Facade.get();
  parts.NotesHearEvents = true;
  parts.Services = &m_Services;
  m_Match = std::make_unique<Vesko::Logic::Match>(std::move(parts));
  // The room user id the client was given: the lobby is made before the
  // room exists, and the seat belongs to the user id it will have there.
  m_Match->Start(std::make_shared<Vesko::Action::ActionCreateLobby>(m_Name, type, Vesko::Data::EGameMode::Classic,
                                                                    store->DefaultThemeId(), seats, "Normal",
                                                                    "Assisted"));
}

void HeadlessDevice::Connect() {
  if (m_Facade->Client())
    m_Facade->ConnectIfNeeded(kMultiplayerVersion);
  else
    m_Controller->Connect();
}

void HeadlessDevice::Drop() { m_World.Drop(*m_Facade); }

// The facade ticks even without a match, since connecting and entering a room can come before the
// lobby.
void HeadlessDevice::Frame() {
  m_Facade->Tick();
  if (!m_Match) return;
  {
    Vesko::Data::ScoreController::Scope scores(m_Scores);
    m_Match->Update();
  }
  // Runs after the update has returned and its score scope has closed; _Reload opens a scope of
  // its own.
  if (m_PendingReload) _Reload();
}

void HeadlessDevice::_Reload() {
  // The pending slot is emptied before the load starts, so a game that arrives during the load is
  // kept for a later frame.
  auto received = std::move(m_PendingReload);
  m_PendingReload.reset();
  // The local game data is taken from the old match's context, so it must be fetched before the
  // reset below. It carries this device's local state over into the reloaded match.
  auto local = m_Match ? m_Match->Context().GetLocalGameDataPtr() : nullptr;
  Vesko::Data::ScoreController::Scope scores(m_Scores);
  m_Match.reset();
  ++m_Reloads;
  QztLogger::M::Log(kChannel, m_Name + ": loading the received game");
  Vesko::Logic::Match::Parts parts;
  parts.Store = Content();
  parts.Data = received;
  parts.Local = std::move(local);
  // The seat count comes from the received game, not from the lobby this device started with.
  auto loader = std::make_unique<Vesko::Logic::LoadGameLogic>(received->GetNumPlayers(true));
  loader->SetGameLogicFactory(&MakeLogic);
  parts.Logic = std::move(loader);
  parts.Clock = std::make_unique<Vesko::Logic::MultiplayerTimeProvider>(m_Facade->ControllerPtr());
  parts.Multiplayer = m_Facade.get();
  parts.NotesHearEvents = true;
  parts.Services = &m_Services;
  m_Match = std::make_unique<Vesko::Logic::Match>(std::move(parts));
  m_Match->StartLoad(Vesko::Data::LoadGameOptions());
}

// Does nothing without a match, so the destructor can call it after a test already has.
void HeadlessDevice::EndMatch() {
  if (!m_Match) return;
  Vesko::Data::ScoreController::Scope scores(m_Scores);
  m_Match.reset();
}

void HeadlessDevice::SetReady(bool ready) {
  if (!m_Match) return;
  m_Match->Registry().InputDispachers.LobbyLocalPlayerReadyChanged.Dispatch(ready);
}

// The slot is chosen from this device's own copy of the game, so seats still on their way from
// other devices are not counted. When the lookup names a player to be replaced, that id goes along
// with the slot; otherwise an empty string does.
void HeadlessDevice::AddComputerSeat() {
  if (!m_Match) return;
  std::optional<std::string> replaced;
  const int slot = m_Match->Data().GetFirstUnreservedSlot(replaced);
  m_Match->Registry().InputDispachers.LobbySlotAddCPUDispatcher.Dispatch(slot, replaced.value_or(std::string()));
}

}  // namespace E2E
