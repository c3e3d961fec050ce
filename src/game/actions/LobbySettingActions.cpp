/*
 * Applies, presents and checks the small lobby edits. CheckSelf reads the game and the content and
 * returns the first problem as text, with an empty string for none. Do writes the action's stored
 * values through the ACTION_ setters and relies on CheckSelf for the phase, the ranges and the
 * content ids. CreateFeedback passes the action to one dispatcher for its presentation.
 */
#include "game/actions/LobbySettingActions.h"

#include "core/logging/M.h"
#include "engine/json/EnumInfo.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/GameData.h"
#include "game/state/PlayerCustomisationData.h"
#include "game/state/PlayerData.h"
#include "game/state/TextLimits.h"

namespace Vesko::Action {

using D = Events::Feedback::ActionFeedbackEventDispatchers;
using QztLogger::M;

namespace {

// Lobby edits name their seat by id; a seat that is not there changes nothing.
Data::GameData::PlayerPtr SeatOrLog(const Data::GameData& gameData, const std::string& playerId,
                                    const BaseAction& action) {
  // The null pointer is still returned after logging, so a caller has to test the result before
  // using it.
  auto seat = gameData.GetPlayerById(playerId);
  if (!seat) M::LogError("LobbyActions", "No seat with id " + playerId + " for: " + action.ToString());
  return seat;
}

}  // namespace

void ActionUpdateLobby::Do(Data::GameData& gameData, const DataStore::VeskoDataStore&, bool) {
  gameData.ACTION_SetGameType(m_GameType);
  gameData.ACTION_SetGameMode(m_GameMode);
  gameData.ACTION_SetThemeId(m_ThemeId);
  // The seat count is touched only when it differs: with GetNumPlayers(true) at 4 and m_MaxPlayers
  // 4, repeating the action leaves the seats alone.
  if (m_MaxPlayers != gameData.GetNumPlayers(true)) gameData.ACTION_UpdateNumPlayers(m_MaxPlayers);
  // CheckSelf admits the action in the lobby only, so after a passed check the game is in this
  // phase already; a run without the check is moved into it.
  gameData.ACTION_SetCurrentPhase(Data::EPhase::Lobby);
}

std::shared_ptr<Feedback::IFeedback> ActionUpdateLobby::CreateFeedback(Logic::GameContext& gameContext) {
  // The template argument names the container for the feedback, and the member pointer selects the
  // dispatcher that receives the action.
  return DispatchIn<Feedback::SequentialFeedback>(this, gameContext, &D::ActionUpdateLobbyDispatcher);
}

void ActionUpdateLobby::Reflect(Engine::Json::Archive& a) {
  PlayerAction::Reflect(a);
  a("m_GameType", m_GameType);
  a("m_MaxPlayers", m_MaxPlayers);
  // The theme id is the one free text among these members, so it alone is read with a length
  // limit; whether the theme exists is left to CheckSelf.
  Data::BoundedText(a, "m_ThemeId", m_ThemeId, Data::kMaxIdLength);
  a("m_GameMode", m_GameMode);
}

void ActionUnreserveLobbySlot::Do(Data::GameData& gameData, const DataStore::VeskoDataStore&, bool) {
  // The id goes straight to the game without SeatOrLog, because it names a reservation and not a
  // seat to edit. CheckSelf asks for no seat either.
  gameData.ACTION_UnreserveSlot(m_PlayerId);
}

// The constructors and the destructor are defined here because the header only declares
// PlayerCustomisationData, while this file includes its definition.
ActionSetLobbyPlayerCustomisationData::ActionSetLobbyPlayerCustomisationData() = default;
ActionSetLobbyPlayerCustomisationData::ActionSetLobbyPlayerCustomisationData(
    std::string playerId, std::shared_ptr<Data::PlayerCustomisationData> data)
    : PlayerAction(std::move(playerId)), m_CustomisationData(std::move(data)) {}
ActionSetLobbyPlayerCustomisationData::~ActionSetLobbyPlayerCustomisationData() = default;

void ActionSetLobbyPlayerCustomisationData::Do(Data::GameData& gameData, const DataStore::VeskoDataStore&, bool) {
  // An action without data gives the seat a default-made object instead of null. Otherwise the
  // seat is handed the action's own shared pointer; no copy is made here.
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
  // The mode is passed on as it stands. That the content knows it is established by CheckSelf, not
  // here.
  if (const auto seat = SeatOrLog(gameData, m_PlayerId, *this))
    seat->ACTION_SetViriSheetAssistantMode(m_ViriSheetAssistantMode);
}

std::shared_ptr<Feedback::IFeedback> ActionSetLobbyPlayerViriSheetAssistantMode::CreateFeedback(
    Logic::GameContext& gameContext) {
  return DispatchIn<Feedback::SequentialFeedback>(this, gameContext,
                                                  &D::ActionSetLobbyPlayerViriSheetAssistantModeDispatcher);
}

void ActionSetAIDifficulty::Do(Data::GameData& gameData, const DataStore::VeskoDataStore&, bool triggerConsequences) {
  // The other edits in this file ignore this parameter. Here a run with false ends before the seat
  // lookup, so it neither changes the strategy nor logs a missing seat.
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

// [SECTION] The checks

namespace {

std::string InTheLobby(const CheckScope& scope) { return Checks::InPhase(scope.Game, Data::EPhase::Lobby); }

std::string SeatInTheLobby(const CheckScope& scope, const std::string& playerId) {
  // The phase comes first: outside the lobby that is the problem reported, even when the seat is
  // missing too.
  if (auto problem = InTheLobby(scope); !problem.empty()) return problem;
  return Checks::SeatExists(scope.Game, playerId);
}

}  // namespace

std::string ActionUpdateLobby::CheckSelf(const CheckScope& scope) const {
  if (auto problem = InTheLobby(scope); !problem.empty()) return problem;
  // An enum variable can hold a number that no enumerator has, so type and mode are tested before
  // Do stores them in the game.
  if (auto problem = Checks::Known(m_GameType, "game type"); !problem.empty()) return problem;
  if (auto problem = Checks::Known(m_GameMode, "game mode"); !problem.empty()) return problem;
  if (!scope.Content.GetThemeById(m_ThemeId)) return "no theme '" + m_ThemeId + "'";
  // Both ends are allowed: 0 and NUM_MAX_PLAYERS pass, while -1 or one above the maximum is
  // refused before it can reach ACTION_UpdateNumPlayers.
  if (m_MaxPlayers < 0 || m_MaxPlayers > Data::GameData::NUM_MAX_PLAYERS)
    return "a lobby cannot have " + std::to_string(m_MaxPlayers) + " seats";
  return {};
}

std::string ActionUnreserveLobbySlot::CheckSelf(const CheckScope& scope) const { return InTheLobby(scope); }

std::string ActionSetLobbyPlayerCustomisationData::CheckSelf(const CheckScope& scope) const {
  if (auto problem = SeatInTheLobby(scope, m_PlayerId); !problem.empty()) return problem;
  // Missing data is valid, since Do replaces it with defaults. Leaving here also keeps the loop
  // below from dereferencing null.
  if (!m_CustomisationData) return {};
  // The loop holds addresses to avoid copying the ids. This works because the accessors return
  // references; one that returned by value would not compile here.
  for (const std::string* item :
       {&m_CustomisationData->ViriSheetId(), &m_CustomisationData->CardBackId(), &m_CustomisationData->DiceId()}) {
    // An empty id passes without a lookup. With an empty sheet id, a known card back and unknown
    // dice, the dice id is the one named in the problem.
    if (!item->empty() && !scope.Content.GetVanityItem(*item)) return "no vanity item '" + *item + "'";
  }
  return {};
}

std::string ActionSetLobbyPlayerViriSheetAssistantMode::CheckSelf(const CheckScope& scope) const {
  if (auto problem = SeatInTheLobby(scope, m_PlayerId); !problem.empty()) return problem;
  // An empty mode gets no exemption, unlike the item ids above; it is looked up like any other.
  if (scope.Content.GetViriSheetAssistantMode(m_ViriSheetAssistantMode)) return {};
  return "no assistance level '" + m_ViriSheetAssistantMode + "'";
}

// Neither the phase nor the seat is asked for, so a missing seat first shows in Do, which logs it.
std::string ActionSetAIDifficulty::CheckSelf(const CheckScope& scope) const { return Checks::MadeHere(scope); }

std::string ActionSetLobbyStep::CheckSelf(const CheckScope& scope) const {
  if (auto problem = InTheLobby(scope); !problem.empty()) return problem;
  return Checks::Known(m_NewStep, "setup step");
}

std::string ActionSetRoomName::CheckSelf(const CheckScope& scope) const {
  if (auto problem = InTheLobby(scope); !problem.empty()) return problem;
  if (m_RoomName.empty()) return "an empty room name";
  // The size counts bytes, not characters: 256 pass and 257 are refused, and a name with
  // multi-byte characters reaches the limit sooner.
  if (m_RoomName.size() > kMaxRoomNameLength) return "a room name of " + std::to_string(m_RoomName.size()) + " bytes";
  return {};
}

std::string ActionStartLobbyCountdown::CheckSelf(const CheckScope& scope) const { return InTheLobby(scope); }

}  // namespace Vesko::Action

namespace Vesko {

void ActionSetLobbyGameDifficulty::Do(Data::GameData& gameData, const DataStore::VeskoDataStore&, bool) {
  gameData.ACTION_SetGameDifficulty(m_GameDifficulty);
}

std::shared_ptr<Feedback::IFeedback> ActionSetLobbyGameDifficulty::CreateFeedback(Logic::GameContext& gameContext) {
  return Action::DispatchIn<Feedback::SequentialFeedback>(
      this, gameContext, &Events::Feedback::ActionFeedbackEventDispatchers::ActionSetLobbyGameDifficultyDispatcher);
}

// This class is in Vesko, where the InTheLobby helper is not found by its plain name, so the phase
// check is called directly.
std::string ActionSetLobbyGameDifficulty::CheckSelf(const Action::CheckScope& scope) const {
  if (auto problem = Action::Checks::InPhase(scope.Game, Data::EPhase::Lobby); !problem.empty()) return problem;
  // The empty string is spelled out because a bare {} cannot be an operand of the conditional
  // operator.
  return scope.Content.GetGameDifficulty(m_GameDifficulty) ? std::string()
                                                           : "no difficulty '" + m_GameDifficulty + "'";
}

}  // namespace Vesko
