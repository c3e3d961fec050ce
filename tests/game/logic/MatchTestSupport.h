#pragma once
// A small headless match for the pipeline, phase and seat tests: test
// actions that record the order they run in, scripted seat states, a game
// logic that gives the seats those states, and a match that wires the
// context the way the game controller does (offline facade, presentation
// queue, registry, autosaves into a temporary folder).

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/logging/M.h"
#include "core/storage/savegame/FileSaveGameSystem.h"
#include "core/storage/serializers/JsonSerializer.h"
#include "engine/json/TypeRegistry.h"
#include "game/actions/ActionConsequenceRules.h"
#include "game/actions/ActionTypes.h"
#include "game/actions/PlayerAction.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/feedback/FeedbackController.h"
#include "game/host/IGameMessageValidator.h"
#include "game/logic/BoardPhaseLogic.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/logic/LobbyPhaseLogic.h"
#include "game/logic/PostGameAnalysisPhaseLogic.h"
#include "game/logic/SimulationTimeProvider.h"
#include "game/players/SeatControllers.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/state/StateJson.h"
#include "game/state/StateTestSupport.h"
#include "game/support/LoopbackMatchNetwork.h"
#include "game/utils/UPlayersTestSupport.h"
#include "support/TestSupport.h"

namespace MatchTesting {

using Vesko::Action::BaseAction;

// What the test actions did, in order: "run <value>", "present <value>".
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// A step that lasts the given number of updates.
class FramesFeedback : public Vesko::Feedback::IFeedback {
public:
  explicit FramesFeedback(int frames) : m_Left(frames) {}
  void OnStart() override {}
  void OnUpdate() override { --m_Left; }
  void OnEnd() override {}
  bool IsFinished() override { return m_Left <= 0; }

private:
  int m_Left;
};

// A seat's move: sets the seat's state (when m_NextState >= 0) and, when
// originated, adds m_Spawn consequences numbered m_Value*10+1.., the first
// of which spawns one of its own when m_Nested is set.
class StepAction : public Vesko::Action::PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Tests.StepAction, VeskoTests")

  StepAction() = default;
  StepAction(std::string playerId, int value, int nextState = -1, int spawn = 0, bool nested = false)
      : PlayerAction(std::move(playerId)), m_Value(value), m_NextState(nextState), m_Spawn(spawn), m_Nested(nested) {}

  int m_Value = 0;
  int m_NextState = -1;
  int m_Spawn = 0;
  bool m_Nested = false;
  int m_FeedbackFrames = 0;

  // Builds trees outside a run, as a received action's JSON would.
  void AddConsequence(Ptr consequence) { _AddConsequence(std::move(consequence)); }

  void Do(Vesko::Data::GameData& gameData, const Vesko::DataStore::VeskoDataStore&, bool trigger) override {
    Journal().push_back("run " + std::to_string(m_Value));
    if (m_NextState >= 0) {
      if (auto seat = gameData.GetPlayerById(m_PlayerId)) seat->ACTION_SetLogicState(m_NextState);
    }
    if (!trigger) return;
    for (int i = 1; i <= m_Spawn; ++i)
      _AddConsequence(std::make_shared<StepAction>(m_PlayerId, m_Value * 10 + i, -1, (m_Nested && i == 1) ? 1 : 0));
  }
  std::shared_ptr<Vesko::Feedback::IFeedback> CreateFeedback(Vesko::Logic::GameContext&) override {
    Journal().push_back("present " + std::to_string(m_Value));
    return std::make_shared<FramesFeedback>(m_FeedbackFrames);
  }
  void Reflect(Engine::Json::Archive& a) override {
    PlayerAction::Reflect(a);
    a("m_Value", m_Value);
    a("m_NextState", m_NextState);
  }
};

// Moves the match to another phase.
class PhaseAction : public BaseAction {
public:
  ENGINE_JSON_TYPE("Vesko.Tests.PhaseAction, VeskoTests")
  PhaseAction() = default;
  explicit PhaseAction(Vesko::Data::EPhase phase) : m_Phase(phase) {}
  Vesko::Data::EPhase m_Phase = Vesko::Data::EPhase::Lobby;
  void Do(Vesko::Data::GameData& gameData, const Vesko::DataStore::VeskoDataStore&, bool) override {
    Journal().push_back("phase");
    gameData.ACTION_SetCurrentPhase(m_Phase);
  }
  void Reflect(Engine::Json::Archive& a) override {
    BaseAction::Reflect(a);
    a("m_Phase", m_Phase);
  }
};

// Ends the game (the autosave is then deleted).
class EndAction : public BaseAction {
public:
  ENGINE_JSON_TYPE("Vesko.Tests.EndAction, VeskoTests")
  void Do(Vesko::Data::GameData& gameData, const Vesko::DataStore::VeskoDataStore&, bool) override {
    gameData.ACTION_SetGameEnded();
  }
};

// An action whose rules reject the state it meets.
class FailingAction : public BaseAction {
public:
  ENGINE_JSON_TYPE("Vesko.Tests.FailingAction, VeskoTests")
  void Do(Vesko::Data::GameData&, const Vesko::DataStore::VeskoDataStore&, bool) override {
    throw std::out_of_range("no such square");
  }
};

inline void RegisterTypes() {
  StateTesting::RegisterTypes();
  Vesko::Action::RegisterActionTypes();
  auto& registry = Engine::Json::TypeRegistry::Instance();
  registry.Register<StepAction>();
  registry.Register<PhaseAction>();
  registry.Register<EndAction>();
  registry.Register<FailingAction>();
  // The trees the steps make, in the consequence table the pipeline checks.
  Vesko::Action::AllowConsequenceForTests(
      {StepAction::kJsonTypeName, StepAction::kJsonTypeName, Vesko::Action::ESeatRelation::SameSeat});
  Vesko::Action::AllowConsequenceForTests(
      {StepAction::kJsonTypeName, FailingAction::kJsonTypeName, Vesko::Action::ESeatRelation::AnySeat});
}

// A seat state that logs its calls as "<seat>:<what> <state>" and, on its
// update, registers what its script gives (nothing: done at once).
class ScriptState : public Vesko::Logic::PlayerState {
public:
  using Script = std::function<BaseAction::Ptr(const std::string& playerId)>;
  ScriptState(std::string playerId, int index, std::vector<std::string>* log, Script script)
      : PlayerState(std::move(playerId)), m_Index(index), m_Log(log), m_Script(std::move(script)) {}

  int GetStateIndex() const override { return m_Index; }
  void Enter(Vesko::Logic::GameContext&) override { _Log("enter"); }
  void Exit(Vesko::Logic::GameContext&) override { _Log("exit"); }
  bool Update(Vesko::Logic::GameContext& context) override;

  int m_Updates = 0;

private:
  void _Log(const std::string& what) {
    if (m_Log) m_Log->push_back(m_PlayerId + ":" + what + " " + std::to_string(m_Index));
  }
  int m_Index;
  std::vector<std::string>* m_Log;
  Script m_Script;
};

// Seat scripts by state index; a seat controller of this match gets one
// ScriptState per listed index.
struct Scripts {
  std::vector<std::string> log;
  std::vector<std::pair<int, ScriptState::Script>> states;
  // The master-client logic every phase makes while this device is master.
  std::function<std::unique_ptr<Vesko::Logic::MasterClientPhaseLogic>()> master;
  int humanCreated = 0;
  int aiCreated = 0;
};

template <class Base>
class ScriptedLogic : public Base {
public:
  ScriptedLogic(Vesko::Logic::EPlayerLogicType feedback, Scripts* scripts) : Base(feedback), m_Scripts(scripts) {}
  void Init(Vesko::Data::GameData* game, const std::string& playerId) override {
    Base::Init(game, playerId);
    for (const auto& [index, script] : m_Scripts->states)
      this->_AddState(std::make_unique<ScriptState>(playerId, index, &m_Scripts->log, script));
  }

private:
  Scripts* m_Scripts;
};

template <class Base>
class ScriptedPhase : public Base {
public:
  explicit ScriptedPhase(Scripts* scripts) : m_Scripts(scripts) {}

protected:
  std::unique_ptr<Vesko::Logic::MasterClientPhaseLogic> _CreateMasterClientLogic() override {
    return m_Scripts->master ? m_Scripts->master() : nullptr;
  }

private:
  Scripts* m_Scripts;
};

class ScriptedGameLogic : public Vesko::Logic::GameLogic {
public:
  explicit ScriptedGameLogic(Scripts* scripts) : m_Scripts(scripts) {}

protected:
  std::shared_ptr<Vesko::Logic::GamePhaseLogic> _CreatePhaseLogic(Vesko::Data::EPhase phase) override {
    using Vesko::Data::EPhase;
    switch (phase) {
      case EPhase::Lobby: return std::make_shared<ScriptedPhase<Vesko::Logic::LobbyPhaseLogic>>(m_Scripts);
      case EPhase::Board: return std::make_shared<ScriptedPhase<Vesko::Logic::BoardPhaseLogic>>(m_Scripts);
      case EPhase::PostGameAnalysis:
        return std::make_shared<ScriptedPhase<Vesko::Logic::PostGameAnalysisPhaseLogic>>(m_Scripts);
      default: return nullptr;
    }
  }

  std::shared_ptr<Vesko::Logic::PlayerLogic> _CreatePlayerLogic(Vesko::Logic::EPlayerLogicType logicType,
                                                                Vesko::Logic::EPlayerLogicType feedbackType) override {
    using Vesko::Logic::EPlayerLogicType;
    if (logicType == EPlayerLogicType::Human) {
      ++m_Scripts->humanCreated;
      return std::make_shared<ScriptedLogic<Vesko::Logic::HumanPlayerLogic>>(feedbackType, m_Scripts);
    }
    if (logicType == EPlayerLogicType::AI) {
      ++m_Scripts->aiCreated;
      return std::make_shared<ScriptedLogic<Vesko::Logic::AIPlayerLogic>>(feedbackType, m_Scripts);
    }
    return GameLogic::_CreatePlayerLogic(logicType, feedbackType);
  }

private:
  Scripts* m_Scripts;
};

using LoadGameSaves = Qzt::Storage::SaveGameSystem::SaveGameSystem<Vesko::Data::LoadGameData>;

// Autosaves go to a fresh folder of the test process.
inline std::string InstallSaves() {
  const std::string folder = Testing::NewTempSubdir("match-saves");
  LoadGameSaves::Init(std::make_shared<Qzt::Storage::SaveGameSystem::FileSaveGameSystem<Vesko::Data::LoadGameData>>(
      std::make_shared<Qzt::Storage::Serializers::JsonSerializer<Vesko::Data::LoadGameData>>(
          Vesko::Data::StateJsonOptions()),
      folder, ".vz2"));
  return folder;
}

// A match of human seat "me" (this device) and computer seats "player_1" and
// "player_2", with scripted states in every human and computer controller.
struct Match {
  explicit Match(Vesko::Data::EGameType type = Vesko::Data::EGameType::SinglePlayer,
                 Vesko::Data::EPhase phase = Vesko::Data::EPhase::Board)
      : gameData(std::make_shared<Vesko::Data::GameData>()),
        localGameData(std::make_shared<Vesko::LocalGameData>()),
        dataStore(std::make_shared<Vesko::DataStore::VeskoDataStore>()),
        logic(&scripts),
        context(gameData, localGameData, &logic, &feedback, nullptr, &clock, &multiplayer, dataStore, &registry,
                nullptr, nullptr) {
    QztLogger::M::Init();
    RegisterTypes();
    Journal().clear();
    gameData->ACTION_SetPlayers({StateTesting::Human("me"), StateTesting::Computer(1), StateTesting::Computer(2)});
    gameData->ACTION_SetGameType(type);
    gameData->ACTION_SetCurrentPhase(phase);
    gameData->CheckAndClearPhaseChanged();
    localGameData->SetLocalPlayerId(std::string("me"));
  }

  // Enters the phase and installs every seat's controller.
  void Start() {
    logic.Enter(context);
    logic.ReaffirmAllPlayerLogicTypes(context);
  }

  Vesko::Data::GameData& Data() const { return *context.GetGameData(); }
  const Qzt::Network::MockMultiplayerController& Sink() const { return multiplayer.MockController(); }

  std::shared_ptr<Vesko::Data::GameData> gameData;
  std::shared_ptr<Vesko::LocalGameData> localGameData;
  std::shared_ptr<Vesko::DataStore::VeskoDataStore> dataStore;
  Scripts scripts;
  ScriptedGameLogic logic;
  Vesko::Feedback::FeedbackController feedback;
  Vesko::Logic::SimulationTimeProvider clock;
  GameTesting::LoopbackMatchNetwork multiplayer;
  Vesko::Events::EventDispatcherRegistry registry;
  Vesko::Logic::GameContext context;
};

// The same match on a device in a room (actor 3, master unless told), so
// that the facade reads its message queue.
struct RoomMatch : Match {
  explicit RoomMatch(Vesko::Data::EGameType type = Vesko::Data::EGameType::SinglePlayer,
                     Vesko::Data::EPhase phase = Vesko::Data::EPhase::Board, bool master = true)
      : Match(type, phase) {
    room->localPlayer = room->Add("me", 3);
    room->localPlayer->IsMasterClient = master;
    multiplayer.SetController(room);
    // The pipeline is fed the tests' own actions, which the game's receive
    // validator rightly refuses; that validator has tests of its own.
    multiplayer.SetMessageValidator(std::make_shared<Vesko::IGameMessageValidator>());
  }
  void Receive(int code, const std::string& text) {
    multiplayer.OnMessageReceived(Qzt::Network::NetworkMessage(static_cast<std::uint8_t>(code), Engine::ToBytes(text)));
  }
  std::shared_ptr<UPlayersTesting::FakeMultiplayerController> room =
      std::make_shared<UPlayersTesting::FakeMultiplayerController>();
};

inline bool ScriptState::Update(Vesko::Logic::GameContext& context) {
  ++m_Updates;
  _Log("update");
  if (!m_Script) return true;
  BaseAction::Ptr action = m_Script(m_PlayerId);
  if (!action) return false;
  context.GetGameLogic()->RegisterAction(context, action, true);
  return true;
}

}  // namespace MatchTesting
