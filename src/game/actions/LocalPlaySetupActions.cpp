/*
 * Applies the local-play setup choices to the game, presents them and checks them. Most Do methods
 * pass one stored value to one setter, while the primary player change goes over the whole seat
 * list. Actions for a seat find it through SeatOrLog, so an unknown id is logged and changes
 * nothing. CheckSelf returns the first problem as text or an empty string, and Do does not repeat
 * its tests of phase, mode or name length.
 */
#include "game/actions/LocalPlaySetupActions.h"

#include "core/logging/M.h"
#include "engine/json/EnumInfo.h"
#include "engine/json/TypeRegistry.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/actions/ActionLocalPlaySetTheme.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Action {

using D = Events::Feedback::ActionFeedbackEventDispatchers;
using QztLogger::M;

namespace {

// The phones name seats by id; one that is not there changes nothing.
Data::GameData::PlayerPtr SeatOrLog(const Data::GameData& gameData, const PlayerAction& action) {
  // The action supplies both the id to look up and the text for the log. Callers still have to
  // test the result for null.
  auto seat = gameData.GetPlayerById(action.PlayerId());
  if (!seat) M::LogError("LocalPlaySetupActions", "No seat with id " + action.PlayerId() + " for: " + action.ToString());
  return seat;
}

}  // namespace

void ActionLocalPlaySetGameMode::Do(Data::GameData& gameData, const DataStore::VeskoDataStore&, bool) {
  // The value is stored untested; CheckSelf is where a number that names no mode is refused.
  gameData.ACTION_SetGameMode(m_NewGameMode);
}

std::shared_ptr<Feedback::IFeedback> ActionLocalPlaySetGameMode::CreateFeedback(Logic::GameContext& gameContext) {
  return DispatchIn<Feedback::ParallelFeedback>(this, gameContext, &D::LocalPlayGameModeChanged);
}

void ActionLocalPlaySetChangingThemeFlag::Do(Data::GameData& gameData, const DataStore::VeskoDataStore&, bool) {
  gameData.ACTION_SetChangingThemeFlag(m_NewChangingThemeFlag);
}

std::shared_ptr<Feedback::IFeedback> ActionLocalPlaySetChangingThemeFlag::CreateFeedback(
    Logic::GameContext& gameContext) {
  return DispatchIn<Feedback::ParallelFeedback>(this, gameContext, &D::LobbyChangeThemeEditFlag);
}

void ActionLocalPlaySetChangingGameModeFlag::Do(Data::GameData& gameData, const DataStore::VeskoDataStore&, bool) {
  gameData.ACTION_SetChangingGameModeFlag(m_NewChangingGameModeFlag);
}

std::shared_ptr<Feedback::IFeedback> ActionLocalPlaySetChangingGameModeFlag::CreateFeedback(
    Logic::GameContext& gameContext) {
  return DispatchIn<Feedback::ParallelFeedback>(this, gameContext, &D::LobbyChangeGameModeEditFlag);
}

void ActionLocalPlaySetPrimaryPlayer::Do(Data::GameData& gameData, const DataStore::VeskoDataStore&, bool) {
  const auto seat = SeatOrLog(gameData, *this);
  // Leaving before the loop matters: with an unknown id the present primary player keeps the role
  // instead of being cleared with no successor.
  if (!seat) return;
  for (const auto& other : gameData.Players()) {
    // Null entries in the seat list are skipped. The loop does not spare the chosen seat, whose
    // flag is set again afterwards.
    if (other) other->ACTION_SetLocalPlaySettingUpGame(false);
  }
  // This has to follow the loop, which would otherwise wipe it. If A is primary and B is selected,
  // all flags go false and then B's goes true; with m_NewLocalPlayPrimarySelected false, no seat
  // is left primary.
  seat->ACTION_SetLocalPlaySettingUpGame(m_NewLocalPlayPrimarySelected);
}

std::shared_ptr<Feedback::IFeedback> ActionLocalPlaySetPrimaryPlayer::CreateFeedback(
    Logic::GameContext& gameContext) {
  return DispatchIn<Feedback::ParallelFeedback>(this, gameContext, &D::PrimaryPlayerSelectedDispatcher);
}

void ActionLocalPlaySetConfirmUsername::Do(Data::GameData& gameData, const DataStore::VeskoDataStore&, bool) {
  // Only the confirmation reaches the seat. m_WasDoneByMaster stays in the action, where
  // WasDoneByMaster() offers it to readers.
  if (const auto seat = SeatOrLog(gameData, *this)) seat->ACTION_SetLocalPlayUsernameConfirmed(m_WasUsernameConfirmed);
}

std::shared_ptr<Feedback::IFeedback> ActionLocalPlaySetConfirmUsername::CreateFeedback(
    Logic::GameContext& gameContext) {
  return DispatchIn<Feedback::ParallelFeedback>(this, gameContext,
                                                &D::PlayerUsernameConfirmationStateChangedDispatcher);
}

void ActionLocalPlaySetPlatformUser::Do(Data::GameData& gameData, const DataStore::VeskoDataStore&, bool) {
  // Only the flag changes here; the seat's name is set by its own action,
  // ActionSetLocalPlayPlayerName.
  if (const auto seat = SeatOrLog(gameData, *this)) seat->ACTION_SetLocalPlayPlatformPlayer(m_UsesPlatformUser);
}

std::shared_ptr<Feedback::IFeedback> ActionLocalPlaySetPlatformUser::CreateFeedback(Logic::GameContext& gameContext) {
  return DispatchIn<Feedback::ParallelFeedback>(this, gameContext, &D::PlayerUsingPlatformDataChangeDispatcher);
}

void ActionSetLocalPlayPlayerName::Do(Data::GameData& gameData, const DataStore::VeskoDataStore&, bool) {
  if (const auto seat = SeatOrLog(gameData, *this)) seat->ACTION_SetPlayerName(m_NewPlayerName);
}

std::shared_ptr<Feedback::IFeedback> ActionSetLocalPlayPlayerName::CreateFeedback(Logic::GameContext& gameContext) {
  return DispatchIn<Feedback::ParallelFeedback>(this, gameContext, &D::PlayerChangedNameDispatcher);
}

// [SECTION] The checks

namespace {

std::string InTheLobby(const CheckScope& scope) { return Checks::InPhase(scope.Game, Data::EPhase::Lobby); }

std::string SeatInTheLobby(const CheckScope& scope, const std::string& playerId) {
  // The seat is looked for only once the phase is right, so outside the lobby the phase is the
  // problem reported.
  if (auto problem = InTheLobby(scope); !problem.empty()) return problem;
  return Checks::SeatExists(scope.Game, playerId);
}

}  // namespace

std::string ActionLocalPlaySetGameMode::CheckSelf(const CheckScope& scope) const {
  if (auto problem = InTheLobby(scope); !problem.empty()) return problem;
  // A mode passes when its value has an enumerator name. Any other value has no name to print, so
  // the message below gives its number.
  if (Engine::Json::EnumName(m_NewGameMode)) return {};
  return "no such game mode: " + std::to_string(static_cast<int>(m_NewGameMode));
}

// Both values of the flag are valid, which leaves only the phase to test.
std::string ActionLocalPlaySetChangingThemeFlag::CheckSelf(const CheckScope& scope) const { return InTheLobby(scope); }

std::string ActionLocalPlaySetChangingGameModeFlag::CheckSelf(const CheckScope& scope) const {
  return InTheLobby(scope);
}

// The master hands the primary role on in any phase, when the primary player leaves.
std::string ActionLocalPlaySetPrimaryPlayer::CheckSelf(const CheckScope& scope) const {
  return Checks::SeatExists(scope.Game, m_PlayerId);
}

std::string ActionLocalPlaySetConfirmUsername::CheckSelf(const CheckScope& scope) const {
  return SeatInTheLobby(scope, m_PlayerId);
}

std::string ActionLocalPlaySetPlatformUser::CheckSelf(const CheckScope& scope) const {
  return SeatInTheLobby(scope, m_PlayerId);
}

std::string ActionSetLocalPlayPlayerName::CheckSelf(const CheckScope& scope) const {
  if (auto problem = SeatInTheLobby(scope, m_PlayerId); !problem.empty()) return problem;
  // The limit is in bytes: 256 pass and 257 are refused. Only the upper end is tested, so an empty
  // name passes, unlike an empty room name in ActionSetRoomName.
  if (m_NewPlayerName.size() > kMaxPlayerNameLength)
    return "a name of " + std::to_string(m_NewPlayerName.size()) + " bytes";
  return {};
}

void RegisterLocalPlaySetupActionTypes() {
  auto& r = Engine::Json::TypeRegistry::Instance();
  // The theme change is declared in a header of its own but registered here, so one call covers
  // the local-play setup actions.
  r.Register<ActionLocalPlaySetTheme>();
  r.Register<ActionLocalPlaySetGameMode>();
  r.Register<ActionLocalPlaySetChangingThemeFlag>();
  r.Register<ActionLocalPlaySetChangingGameModeFlag>();
  r.Register<ActionLocalPlaySetPrimaryPlayer>();
  r.Register<ActionLocalPlaySetConfirmUsername>();
  r.Register<ActionLocalPlaySetPlatformUser>();
  r.Register<ActionSetLocalPlayPlayerName>();
}

}  // namespace Vesko::Action
