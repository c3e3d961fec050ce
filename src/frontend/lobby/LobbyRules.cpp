/*
 * Pure functions that turn seat and device state into what the lobby shows, without touching a
 * widget or keeping state. ControlsFor combines the smaller seat predicates into one set of flags.
 * BuildSlotMapping and SlotMappingNeedsRebuild must agree on which seat comes first, while
 * NextVisualOrder separately decides where seats stand. The rest choose set-up screens, countdown
 * numbers and localization terms.
 */
#include "frontend/lobby/LobbyRules.h"

#include <algorithm>

namespace Vesko::Lobby {

using Data::EGameType;
using Data::EPlayerType;
using Logic::EPlayerLogicType;

// Online matches fall to the default: no device there may add, edit or remove other seats.
bool PlayerControlsLobby(const SlotStatus& slot) {
  switch (slot.GameType) {
    case EGameType::SinglePlayer:
      return true;
    case EGameType::PlayWithFriends:
      return slot.IsHostingOnlineWithFriends;
    case EGameType::LocalPlay:
      return slot.IsLocalPrimaryPlayer;
    default:
      return false;
  }
}

namespace {

// A seat the lobby's controller may edit or remove.
bool IsControlledSeat(const SlotStatus& slot) {
  // The local-play test also accepts a player type of None, so an empty seat passes it. Callers
  // have to check Filled themselves, as ControlsFor does.
  return slot.PlayerLogicType == EPlayerLogicType::AI ||
         (slot.GameType == EGameType::LocalPlay && slot.PlayerType != EPlayerType::Human);
}

}  // namespace

bool CanAddCPU(const SlotStatus& slot) {
  return PlayerControlsLobby(slot) && !slot.Filled && !slot.IsPrimaryPlayerReady;
}

// Once this device's player is ready the line-up is frozen, so removal is refused until that is
// cancelled.
bool CanPlayerBeRemoved(const SlotStatus& slot) {
  return PlayerControlsLobby(slot) && !slot.IsPrimaryPlayerReady && IsControlledSeat(slot);
}

bool CanEditPlayer(const SlotStatus& slot) {
  // A seat presented as human here stays editable without lobby control, which lets a guest change
  // their own player.
  if (slot.PlayerLogicType == EPlayerLogicType::Human) return true;
  return PlayerControlsLobby(slot) && !slot.IsPrimaryPlayerReady && IsControlledSeat(slot);
}

bool IsWaitingForSlotToBeFilled(const SlotStatus& slot) {
  if (slot.Filled) return false;
  return slot.GameType == EGameType::Online ||
         (slot.GameType == EGameType::PlayWithFriends && !slot.IsHostingOnlineWithFriends);
}

bool ShouldShowReady(const SlotStatus& slot) { return slot.GameType != EGameType::SinglePlayer; }

// For a friends host who is not ready, a filled AI seat that is not ready gives Remove, EditAI and
// InvisibleEdit. If SeatReady is set, those three vanish and ReadyMark appears.
SlotControls ControlsFor(const SlotStatus& slot) {
  SlotControls shown;
  shown.EmptyContainer = !slot.Filled;
  shown.AddCPU = CanAddCPU(slot);
  shown.WaitingIndicator = IsWaitingForSlotToBeFilled(slot);
  shown.FilledContainer = slot.Filled;
  const bool ready = slot.Filled && slot.SeatReady;
  // An empty seat has nothing to edit or remove.
  const bool editable = slot.Filled && CanEditPlayer(slot) && !ready;
  const bool computer = slot.PlayerLogicType == EPlayerLogicType::AI;
  shown.Remove = slot.Filled && CanPlayerBeRemoved(slot) && !ready;
  shown.ReadyMark = ready && ShouldShowReady(slot);
  shown.Edit = editable && !computer;
  shown.EditAI = editable && computer;
  shown.InvisibleEdit = editable;
  return shown;
}

bool ShouldShowForStep(int servedSteps, int flowTypes, Data::EGameSetupStep step, bool isLocalPlay,
                       bool isCompanionApp) {
  const int bits = static_cast<int>(step);
  // The step may hold several bits and all must be served: with servedSteps 6, step 2 passes, but
  // step 3 leaves 3 & 6 = 2 and fails.
  if ((bits & servedSteps) != bits) return false;
  if (!isLocalPlay) return true;
  return (flowTypes & (isCompanionApp ? CompanionApp : Platform)) != 0;
}

// An out-of-range primary seat counts as 0. Four seats with primary 2 give {2, 0, 1, 3}.
std::vector<int> BuildSlotMapping(int seatCount, int primarySeat) {
  std::vector<int> mapping;
  if (seatCount <= 0) return mapping;
  if (primarySeat < 0 || primarySeat >= seatCount) primarySeat = 0;
  mapping.push_back(primarySeat);
  for (int seat = 0; seat < seatCount; ++seat)
    if (seat != primarySeat) mapping.push_back(seat);
  return mapping;
}

// Comparing the size and first entry is enough for a mapping made by BuildSlotMapping, because the
// remaining seats follow in ascending order. The fallback to 0 must match the one there, or a
// missing primary seat would ask for a rebuild every time.
bool SlotMappingNeedsRebuild(const std::vector<int>& mapping, int seatCount, int primarySeat) {
  if (static_cast<int>(mapping.size()) != seatCount) return true;
  const int first = primarySeat >= 0 && primarySeat < seatCount ? primarySeat : 0;
  return !mapping.empty() && mapping.front() != first;
}

std::vector<int> NextVisualOrder(const std::vector<int>& current, const std::function<bool(int)>& occupied,
                                 std::optional<int> primarySeat, bool isLocalPlay) {
  std::vector<int> filled;
  std::vector<int> empty;
  for (int seat : current) (occupied(seat) ? filled : empty).push_back(seat);
  std::vector<int> next = std::move(filled);
  next.insert(next.end(), empty.begin(), empty.end());
  if (!isLocalPlay && primarySeat) {
    auto it = std::find(next.begin(), next.end(), *primarySeat);
    // Rotating moves the primary seat to the front and keeps the others in order. From {0, 1, 2,
    // 3} with 1 and 3 occupied and primary 3, the grouping gives {1, 3, 0, 2} and this gives {3,
    // 1, 0, 2}. An empty primary seat is moved too.
    if (it != next.end()) std::rotate(next.begin(), it, it + 1);
  }
  return next;
}

std::string JoinIndexes(const std::vector<int>& indexes) {
  std::string text;
  for (std::size_t i = 0; i < indexes.size(); ++i) text += (i ? ", " : "") + std::to_string(indexes[i]);
  return text;
}

int CountdownNumber(double countdownStartTime, double now) {
  return static_cast<int>(countdownStartTime + kCountdownSeconds - now) + 1;
}

const char* GameTypeTerm(Data::EGameType gameType) {
  switch (gameType) {
    case EGameType::PlayWithFriends:
      return "Buttons/Button/OnlineWithFriends";
    case EGameType::Online:
      return "Buttons/Button/OnlineMultiplayer";
    case EGameType::LocalPlay:
      return "Buttons/Button/LocalPlay";
    default:
      return "Buttons/Button/SinglePlayer";
  }
}

// The match is exact and case-sensitive, and "Normal" maps to the term named Medium.
const char* DifficultyTerm(const std::string& difficulty) {
  if (difficulty == "Easy") return "GeneralFrontend/Text/DifficultyEasy";
  if (difficulty == "Normal") return "GeneralFrontend/Text/DifficultyMedium";
  if (difficulty == "Hard") return "GeneralFrontend/Text/DifficultyHard";
  return "";
}

const char* GameModeTerm(Data::EGameMode gameMode) {
  switch (gameMode) {
    case Data::EGameMode::Variant:
      return "Buttons/Button/Variant";
    case Data::EGameMode::ViriCards:
      return "Buttons/Button/ViriCards";
    default:
      return "Buttons/Button/Classic";
  }
}

}  // namespace Vesko::Lobby
