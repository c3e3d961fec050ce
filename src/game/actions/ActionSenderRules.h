#pragma once
// Which device may send a root action of each class: one table, keyed by the
// class's JSON type name. A root action whose class the table does not list
// is refused on receipt (only consequences may carry such classes).
// Consequences are never checked for their sender: they address other
// seats by design.

#include <optional>
#include <span>
#include <string_view>

namespace Vesko::Action {

enum class ESenderRule {
  // The device driving the acting seat: the owner for a human seat; the
  // master client for a computer seat, a human seat it has taken over, or
  // one whose player has left the room. A seat not yet seated is its
  // player's own (a joiner adding itself).
  SeatDriver,
  // The seat's driver, or the master client.
  SeatDriverOrMaster,
  // The master client alone (the match flow: start, turn end, lobby
  // changes, primary player, platform user).
  Master,
  // The device driving the current turn's seat, or the acting seat's own
  // driver: the turn seat asks every other seat to confirm, and reveals and
  // moves for the viri cards.
  TurnDriver,
  // A lobby edit of a seat: its driver, the master client, and, for a
  // computer seat, any human seated in the lobby.
  LobbySeatEdit,
  // The master client or the device of the local-play primary player.
  MasterOrPrimaryPlayer,
};

struct SenderRule {
  std::string_view ActionType;
  ESenderRule Rule;
};

// The table, in the order of the action catalogue.
std::span<const SenderRule> AllowedSenders();
// None for a class the table does not list.
std::optional<ESenderRule> FindSenderRule(std::string_view actionType);
const char* ToString(ESenderRule rule);

}  // namespace Vesko::Action
