#pragma once
// The lobby's decisions that depend on nothing but the seats and this
// device: which controls a seat offers, whether a set-up screen shows for a
// step, which slot shows which seat, where each seat stands on screen, and
// which number the ready countdown shows. The views apply them.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/logic/EPlayerLogicType.h"
#include "game/state/EGameMode.h"
#include "game/state/EGameSetupStep.h"
#include "game/state/EGameType.h"
#include "game/state/EPlayerType.h"

namespace Vesko::Lobby {

// [SECTION] Seat controls

// What a slot knows of its seat and of this device.
struct SlotStatus {
  Data::EGameType GameType = Data::EGameType::SinglePlayer;
  bool Filled = false;
  // The seat's presentation on this device, and its player's kind.
  Logic::EPlayerLogicType PlayerLogicType = Logic::EPlayerLogicType::None;
  Data::EPlayerType PlayerType = Data::EPlayerType::None;
  bool IsHostingOnlineWithFriends = false;
  // This device's own player is ready.
  bool IsPrimaryPlayerReady = false;
  // This device's player leads the local-play set-up.
  bool IsLocalPrimaryPlayer = false;
  // The seat's own player is ready.
  bool SeatReady = false;
};

// What the slot shows.
struct SlotControls {
  bool EmptyContainer = false;
  bool AddCPU = false;
  bool WaitingIndicator = false;
  bool FilledContainer = false;
  bool Remove = false;
  bool ReadyMark = false;
  bool Edit = false;
  bool EditAI = false;
  bool InvisibleEdit = false;

  bool operator==(const SlotControls&) const = default;
};

bool PlayerControlsLobby(const SlotStatus& slot);
bool CanAddCPU(const SlotStatus& slot);
bool CanPlayerBeRemoved(const SlotStatus& slot);
bool CanEditPlayer(const SlotStatus& slot);
bool IsWaitingForSlotToBeFilled(const SlotStatus& slot);
bool ShouldShowReady(const SlotStatus& slot);
SlotControls ControlsFor(const SlotStatus& slot);

// [SECTION] Set-up screens

// The applications a set-up screen belongs to (flags).
enum EApplicationFlowType : int { CompanionApp = 2, Platform = 4 };

// A screen serving servedSteps in flowTypes shows for step when every bit
// of the step is served and, in local play, it belongs to this application.
bool ShouldShowForStep(int servedSteps, int flowTypes, Data::EGameSetupStep step, bool isLocalPlay,
                       bool isCompanionApp);

// [SECTION] Slots and positions

// Slot k shows seat mapping[k]: the primary player's seat (0 without one)
// first, then every other seat in ascending order.
std::vector<int> BuildSlotMapping(int seatCount, int primarySeat);
// Whether the mapping no longer fits the seats.
bool SlotMappingNeedsRebuild(const std::vector<int>& mapping, int seatCount, int primarySeat);
// The next visual order (position i shows seat order[i]): occupied seats
// before empty ones, each group in its current order; outside local play
// the primary player's seat first.
std::vector<int> NextVisualOrder(const std::vector<int>& current, const std::function<bool(int)>& occupied,
                                 std::optional<int> primarySeat, bool isLocalPlay);
// "0, 2, 5".
std::string JoinIndexes(const std::vector<int>& indexes);

// [SECTION] Countdown

inline constexpr double kCountdownSeconds = 3.0;
// The whole seconds left, plus one: 3, 2, 1, then 0 and below.
int CountdownNumber(double countdownStartTime, double now);

// [SECTION] Texts

const char* GameTypeTerm(Data::EGameType gameType);
// The mode's button term ("Buttons/Button/Classic", ...).
const char* GameModeTerm(Data::EGameMode gameMode);
// The difficulty's term; empty for a difficulty the lobby does not name.
const char* DifficultyTerm(const std::string& difficulty);

}  // namespace Vesko::Lobby
