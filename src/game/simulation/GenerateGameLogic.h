#pragma once
// The game logic of the game generator: a match logic that, after each
// action it registers, asks its triggers whether that action (or, failing
// that, one of its consequences) is the moment to stop. The first moment
// found is kept as a saved game, "generated": the match state at that
// moment as a single-player game, with the load options pointing at the
// triggering action. The match that produced it goes on only until its
// creator sees HasTriggered.

#include <memory>
#include <vector>

#include "core/storage/serializers/JsonSerializer.h"
#include "game/logic/GameLogic.h"
#include "game/simulation/GenerateGameTriggers.h"

namespace Vesko::Data {
class GameData;
class LoadGameData;
}  // namespace Vesko::Data

namespace Vesko::Logic {

class GenerateGameLogic : public GameLogic {
public:
  static constexpr const char* kLogChannel = "GenerateGameLogic";
  // The saved game's name in the save-game system.
  static constexpr const char* kGeneratedSaveName = "generated";

  explicit GenerateGameLogic(int numPlayers);
  ~GenerateGameLogic() override;

  std::string GetTypeName() const override { return "Vesko.Logic.GenerateGameLogic"; }

  // An action matches when every trigger accepts it; none matches an empty list.
  std::vector<GenerateGameTriggers::ActionTriggerDelegate> ActionTriggers;
  // Null until a trigger has fired; the first moment found stays.
  std::shared_ptr<Data::LoadGameData> GenerateGame;

  bool HasTriggered() const { return GenerateGame != nullptr; }
  // The seat made a human's in the saved game (-1: none), before it is
  // written, so that the file holds what gets loaded.
  void SetHumanPlayerIndex(int index) { m_HumanPlayerIndex = index; }

  void RegisterAction(GameContext& context, Action::BaseAction::Ptr action, bool replicate) override;

  // The root itself when every trigger accepts it, else the first of its
  // consequences (depth-first, in list order) that every trigger accepts;
  // null when none does.
  Action::BaseAction::Ptr _FindTriggeringAction(const GameContext& context, const Action::BaseAction::Ptr& root) const;

private:
  bool _Matches(const GameContext& context, const Action::BaseAction& action) const;
  void _Generate(GameContext& context, const Action::BaseAction::Ptr& root, const Action::BaseAction& triggering);

  Qzt::Storage::Serializers::JsonSerializer<Data::GameData> m_GameDataJsonSerializer;
  int m_HumanPlayerIndex = -1;
};

}  // namespace Vesko::Logic
