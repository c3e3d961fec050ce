#include "game/actions/LobbySettingActions.h"

#include "core/logging/M.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/state/GameData.h"
#include "game/state/PlayerCustomisationData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Action {

using D = Events::Feedback::ActionFeedbackEventDispatchers;
using QztLogger::M;

namespace {

// Lobby edits name their seat by id; a seat that is not there changes nothing.
Data::GameData::PlayerPtr SeatOrLog(const Data::GameData& gameData, const std::string& playerId,
                                    const BaseAction& action) {
  auto seat = gameData.GetPlayerById(playerId);
  if (!seat) M::LogError("LobbyActions", "No seat with id " + playerId + " for: " + action.ToString());
  return seat;
}

}  // namespace

void ActionUpdateLobby::Do(Data::GameData& gameData, const DataStore::VeskoDataStore&, bool) {
  gameData.ACTION_SetGameType(m_GameType);
  gameData.ACTION_SetGameMode(m_GameMode);
  gameData.ACTION_SetThemeId(m_ThemeId);
  if (m_MaxPlayers != gameData.GetNumPlayers(true)) gameData.ACTION_UpdateNumPlayers(m_MaxPlayers);
  gameData.ACTION_SetCurrentPhase(Data::EPhase::Lobby);
}

std::shared_ptr<Feedback::IFeedback> ActionUpdateLobby::CreateFeedback(Logic::GameContext& gameContext) {
  return DispatchIn<Feedback::SequentialFeedback>(this, gameContext, &D::ActionUpdateLobbyDispatcher);
}

void ActionUpdateLobby::Reflect(Engine::Json::Archive& a) {
  PlayerAction::Reflect(a);
  a("m_GameType", m_GameType);
  a("m_MaxPlayers", m_MaxPlayers);
  a("m_ThemeId", m_ThemeId);
  a("m_GameMode", m_GameMode);
}

void ActionUnreserveLobbySlot::Do(Data::GameData& gameData, const DataStore::VeskoDataStore&, bool) {
  gameData.ACTION_UnreserveSlot(m_PlayerId);
}

ActionSetLobbyPlayerCustomisationData::ActionSetLobbyPlayerCustomisationData() = default;
ActionSetLobbyPlayerCustomisationData::ActionSetLobbyPlayerCustomisationData(
    std::string playerId, std::shared_ptr<Data::PlayerCustomisationData> data)
    : PlayerAction(std::move(playerId)), m_CustomisationData(std::move(data)) {}
ActionSetLobbyPlayerCustomisationData::~ActionSetLobbyPlayerCustomisationData() = default;

void ActionSetLobbyPlayerCustomisationData::Do(Data::GameData& gameData, const DataStore::VeskoDataStore&, bool) {
  if (const auto seat = SeatOrLog(gameData, m_PlayerId, *this))
    seat->ACTION_SetCustomisationData(m_CustomisationData ? m_CustomisationData
                                                          : std::make_shared<Data::PlayerCustomisationData>());
}

std::shared_ptr<Feedback::IFeedback> ActionSetLobbyPlayerCustomisationData::CreateFeedback(
    Logic::GameContext& gameContext) {
  return DispatchIn<Feedback::ParallelFeedback>(this, gameContext, &D::ActionLobbySetPlayerCustomisationData);
}

void ActionSetLobbyPlayerCustomisationData::Reflect(Engine::Json::Archive& a) {
  PlayerAction::Reflect(a);
  a("m_CustomisationData", m_CustomisationData);
}

void ActionSetLobbyPlayerViriSheetAssistantMode::Do(Data::GameData& gameData, const DataStore::VeskoDataStore&,
                                                    bool) {
  if (const auto seat = SeatOrLog(gameData, m_PlayerId, *this))
    seat->ACTION_SetViriSheetAssistantMode(m_ViriSheetAssistantMode);
}

std::shared_ptr<Feedback::IFeedback> ActionSetLobbyPlayerViriSheetAssistantMode::CreateFeedback(
    Logic::GameContext& gameContext) {
  return DispatchIn<Feedback::SequentialFeedback>(this, gameContext,
                                                  &D::ActionSetLobbyPlayerViriSheetAssistantModeDispatcher);
}

void ActionSetAIDifficulty::Do(Data::GameData& gameData, const DataStore::VeskoDataStore&, bool triggerConsequences) {
  if (!triggerConsequences) return;
  if (const auto seat = SeatOrLog(gameData, m_PlayerId, *this)) seat->ACTION_SetAIStrategy(m_NewAIStrategy);
}

std::string ActionSetLobbyStep::ToString() const { return "Lobby switched to " + Engine::Json::EnumToString(m_NewStep); }

void ActionSetLobbyStep::Do(Data::GameData& gameData, const DataStore::VeskoDataStore&, bool) {
  gameData.ACTION_SetLobbySetupPhase(m_NewStep);
}

std::shared_ptr<Feedback::IFeedback> ActionSetLobbyStep::CreateFeedback(Logic::GameContext& gameContext) {
  return DispatchIn<Feedback::SequentialFeedback>(this, gameContext, &D::LobbyChangedStepDispatcher);
}

void ActionSetRoomName::Do(Data::GameData& gameData, const DataStore::VeskoDataStore&, bool) {
  gameData.ACTION_SetRoomName(m_RoomName);
}

std::shared_ptr<Feedback::IFeedback> ActionSetRoomName::CreateFeedback(Logic::GameContext& gameContext) {
  return DispatchIn<Feedback::ParallelFeedback>(this, gameContext, &D::ActionSetRoomNameDispatcher);
}

std::shared_ptr<Feedback::IFeedback> ActionStartLobbyCountdown::CreateFeedback(Logic::GameContext& gameContext) {
  return DispatchIn<Feedback::ParallelFeedback>(this, gameContext, &D::ActionStartLobbyCountdownDispatcher);
}

}  // namespace Vesko::Action

namespace Vesko {

void ActionSetLobbyGameDifficulty::Do(Data::GameData& gameData, const DataStore::VeskoDataStore&, bool) {
  gameData.ACTION_SetGameDifficulty(m_GameDifficulty);
}

std::shared_ptr<Feedback::IFeedback> ActionSetLobbyGameDifficulty::CreateFeedback(Logic::GameContext& gameContext) {
  return Action::DispatchIn<Feedback::SequentialFeedback>(
      this, gameContext, &Events::Feedback::ActionFeedbackEventDispatchers::ActionSetLobbyGameDifficultyDispatcher);
}

}  // namespace Vesko
