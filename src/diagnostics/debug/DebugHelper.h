#pragma once
// Keyboard shortcuts of a development build, ticked once per frame by the
// game controller with the running match's context (null between matches)
// while the development tools have them on (the game's -debugKeys option).
// While the match's presentation queue has nothing left to play, on the
// frame a key is released:
//   F   shows the first seat's hand (and, pressed again, hides it);
//   S   replays the first-player pick;
//   F1  the local player accuses with the envelope's cards (a win);
//   F2  the local player makes a wrong accusation that is still well formed:
//       one card per category, one of them from its own hand (never in the
//       envelope), the others outside the envelope, drawn from the engine's
//       shared generator. With an empty hand it logs and does nothing.
// In every frame, match or not, the game runs ten times faster while the
// left shift key is held, and at its normal time scale otherwise (1 unless
// the program set another: the game's -timeScale option).

#include <optional>
#include <string>

namespace Vesko::Data {
class GameCardSet;
class GameData;
}  // namespace Vesko::Data
namespace Vesko::DataStore {
class VeskoDataStore;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko {

class DebugHelper {
public:
  static constexpr const char* kLogChannel = "DebugHelper";
  static constexpr float kFastTimeScale = 10.0f;

  static void Update(Logic::GameContext* gameContext);
  // The time scale without the shift key; not finite or below zero: 1.
  static void SetNormalTimeScale(float scale);
  static float NormalTimeScale() { return s_NormalTimeScale; }
  // "Solution: " and every card's name followed by ", ", in card order.
  static void PrintSolution(const DataStore::VeskoDataStore& dataStore, const Data::GameData& gameData,
                            const Data::GameCardSet& solution);
  // The accusation F2 makes for the player; none (logged) when the player
  // has no cards or a category has no card outside the envelope.
  static std::optional<Data::GameCardSet> DrawWrongAccusation(const Data::GameData& gameData,
                                                              const std::string& playerId);

  // Whether the next F shows the hand (true) or hides it.
  static bool IsOpen() { return s_Open; }
  static void ResetForTests() {
    s_Open = true;
    s_NormalTimeScale = 1.0f;
  }

private:
  static void _HandleKeys(Logic::GameContext& gameContext);
  static void _Accuse(Logic::GameContext& gameContext, bool win);
  static std::optional<std::string> _LocalPlayerId(const Logic::GameContext& gameContext);

  static bool s_Open;
  static float s_NormalTimeScale;
};

}  // namespace Vesko
