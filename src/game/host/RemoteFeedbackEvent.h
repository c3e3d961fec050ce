#pragma once
// The local-play barrier message (code 4): one device tells the others that
// its presentation of an action reached a checkpoint. Written and read as
// the game-state JSON ("$type" on the object); the sender's actor number is
// not part of the text but stamped on receipt from the room's own record.

#include <string>
#include <vector>

#include "engine/json/Archive.h"
#include "game/state/ERemoteFeedbackEventSituation.h"

namespace Vesko::Network {

struct RemoteFeedbackEvent {
  ERemoteFeedbackEventSituation Situation = ERemoteFeedbackEventSituation::ShuffleCard;
  // The sender's user id, set by the sending handler.
  std::string Origin;
  int ActionId = 0;
  // Actor numbers; empty: every other device of the room.
  std::vector<int> Targets;
  // The room member that sent it, as the room service reported it; -1 for
  // one this device built. Not written.
  int SenderActorNumber = -1;

  ENGINE_JSON_VALUE_TYPE("Vesko.Network.RemoteFeedbackEvent, Vesko")
  void Reflect(Engine::Json::Archive& a) {
    a("Situation", Situation);
    a("Origin", Origin);
    a("ActionId", ActionId);
    a("Targets", Targets);
  }

  // "ShowDice u1": the situation and the origin.
  std::string ToString() const;
};

// The local time as the barrier logs print it, "hh:mm:ss.ffff" (12-hour clock).
std::string BarrierLogTime();

}  // namespace Vesko::Network
