/*
 * Wires up the per-match context and takes diagnostic snapshots of it. The constructor stores all
 * references first and only then announces the context to the view and the local-play link.
 * GetDebugData reads the presentation queue, then the game logic, its phase and its seats, and
 * leaves the fields of an absent part at their defaults. ToJson turns such a snapshot into text
 * through a small adapter that carries the JSON type name and field names.
 */
#include "game/logic/GameContext.h"

#include <nlohmann/json.hpp>

#include "engine/json/Archive.h"
#include "engine/json/EnumInfo.h"
#include "game/feedback/FeedbackController.h"
#include "game/host/IGameView.h"
#include "game/host/LocalPlayNetworkHandler.h"
#include "game/logic/GameLogic.h"
#include "game/logic/GamePhaseLogic.h"
#include "game/players/EPlayerState.h"
#include "game/state/GameData.h"

namespace Vesko::Logic {

namespace {

// Points at the snapshot instead of holding it, so the pointed-to data must live until writing is
// done.
struct DebugDataJson {
  ENGINE_JSON_VALUE_TYPE("Vesko.Logic.GameContext+DebugData, Vesko")
  GameContext::DebugData* data;
  void Reflect(Engine::Json::Archive& a) {
    a("RoomName", data->RoomName);
    a("ActiveFeedbacks", data->ActiveFeedbacks);
    a("ActiveGameLogicType", data->ActiveGameLogicType);
    a("ActiveGamePhaseType", data->ActiveGamePhaseType);
    a("IsFeedbackControllerFinished", data->IsFeedbackControllerFinished);
    a("PlayerStates", data->PlayerStates);
    a("PlayerLogicTypes", data->PlayerLogicTypes);
    a("PlayerIds", data->PlayerIds);
  }
};

}  // namespace

GameContext::GameContext(std::shared_ptr<Data::GameData> gameData, std::shared_ptr<LocalGameData> localGameData,
                         GameLogic* gameLogic, Feedback::FeedbackController* feedbackController,
                         View::IGameView* gameView, ITimeProvider* timeProvider, Host::IMatchNetwork* multiplayer,
                         std::shared_ptr<const DataStore::VeskoDataStore> dataStore,
                         Events::EventDispatcherRegistry* eventDispatcher, LocalDataSystemLogic* localDataSystemLogic,
                         Network::LocalPlayNetworkHandler* localPlayNetworkHandler)
    : m_GameData(std::move(gameData)),
      m_DataStore(std::move(dataStore)),
      m_LocalGameData(std::move(localGameData)),
      m_GameLogic(gameLogic),
      m_FeedbackController(feedbackController),
      m_EventDispatcher(eventDispatcher),
      m_TimeProvider(timeProvider),
      m_Multiplayer(multiplayer),
      m_GameView(gameView),
      m_LocalDataSystemLogic(localDataSystemLogic),
      m_LocalPlayNetworkHandler(localPlayNetworkHandler) {
  // Stays in the body, after the initialiser list, because the view and the link receive a context
  // whose members are all set. The view comes before the link.
  if (m_GameView) m_GameView->SetContext(*this);
  if (m_LocalPlayNetworkHandler) m_LocalPlayNetworkHandler->Init(*this);
}

GameContext::DebugData GameContext::GetDebugData() const {
  DebugData data;
  if (!m_FeedbackController) return data;
  data.IsFeedbackControllerFinished = m_FeedbackController->IsFinished();
  data.ActiveFeedbacks = m_FeedbackController->DEBUG_GetActiveFeedbacks();
  if (m_GameLogic) {
    data.ActiveGamePhaseType = Engine::Json::EnumToString(m_GameLogic->GetCurrentPhaseType());
    data.ActiveGameLogicType = m_GameLogic->GetTypeName();
    const GamePhaseLogic* phase = m_GameLogic->GetCurrentPhaseLogic();
    if (phase) {
      data.PlayerIds = phase->GetPlayerIds(*this);
      for (const auto& id : *data.PlayerIds) {
        // Empty seats stay in PlayerIds but get no state or type entry. Seats "a", null, "b" give
        // three ids and two states, so an index into one list does not fit the other.
        if (!id || id->empty()) continue;
        const auto state = static_cast<Players::EPlayerState>(m_GameLogic->GetPlayerLogicStateIndex(*this, *id));
        // A state index without a name in the enum is written as its number.
        const auto name = Engine::Json::EnumName(state);
        data.PlayerStates.push_back(name ? std::string(*name) : std::to_string(static_cast<int>(state)));
        // A seat without a controller is listed as None, which keeps the states and the types
        // paired entry by entry.
        const PlayerLogic* logic = m_GameLogic->GetPlayerLogic(*id);
        data.PlayerLogicTypes.push_back(
            Engine::Json::EnumToString(logic ? logic->LogicType() : EPlayerLogicType::None));
      }
    }
  }
  if (m_GameData) data.RoomName = m_GameData->RoomName();
  return data;
}

std::string GameContext::DebugData::ToJson() const {
  // The adapter needs a mutable pointer because Reflect binds non-const fields, while this method
  // is const; hence the copy.
  DebugData copy = *this;
  DebugDataJson json{&copy};
  // The written text is parsed again only to print it with an indent of two spaces.
  return Engine::Json::Parse(Engine::Json::Write(json)).dump(2);
}

}  // namespace Vesko::Logic
