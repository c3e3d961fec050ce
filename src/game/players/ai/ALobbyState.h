#pragma once
// A computer seat in the lobby. With online bots it acts like a person who
// joined: it may change its suspect after a while, gives way when someone
// takes its suspect's colour, and declares ready after a thinking time. In
// a simulation it declares ready at once; elsewhere the master client sets
// its readiness and this state only registers what it queued.

#include <deque>
#include <memory>
#include <string>

#include "game/players/PlayerState.h"
#include "game/players/QueuedIntents.h"

namespace Vesko::Action {
class BaseAction;
}
namespace Vesko::Data {
class GameData;
}

namespace Vesko::Logic {

class ALobbyState : public PlayerState {
public:
  static constexpr const char* kLogChannel = "ALobbyState";

  using PlayerState::PlayerState;
  int GetStateIndex() const override;
  void Enter(GameContext& gameContext) override;
  bool Update(GameContext& gameContext) override;

  // Whether another occupied seat plays a suspect of this seat's colour
  // (online bots only).
  static bool HasColourConflict(const GameContext& gameContext, const std::string& playerId);
  // Another player holds the reservation of the seat's slot: a joiner takes
  // it over. The joiner's own device adds its player to the lobby, so the
  // others may hear that before or after anything the master still sends for
  // the seat: a ready, a withdrawal or a change sent now would run on some
  // devices and be refused on others, whose lobbies would part. Such a seat
  // sends nothing more.
  static bool BeingReplaced(const Data::GameData& gameData, const std::string& playerId);

  float ThinkTime() const { return m_ThinkTime; }
  bool ShouldChange() const { return m_ShouldChange; }

private:
  void _RandomiseFlow(GameContext& gameContext);
  bool _ResolveConflicts(GameContext& gameContext);
  void _ChangeAICustomisation(GameContext& gameContext);

  float m_ThinkTime = 1.0f;
  bool m_ShouldChange = false;
  bool m_HasConflicts = false;
  IntentQueue m_Intents;
};

}  // namespace Vesko::Logic
