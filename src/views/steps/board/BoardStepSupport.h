#pragma once
// What the board-scene steps share: whether the saved-game loader replays
// (its replay skips the timed animations), the player a token stands for,
// and the black screen fade that covers a token's arrival in a room.

#include <string>

#include "game/feedback/IFeedback.h"

namespace Vesko {
class GameBoard;
}
namespace Vesko::Data {
class GameData;
}
namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::View {
class PlayerView;
}

namespace Vesko::Feedback {

// False without a context or a game logic.
bool IsReplayingSavedGame(const Logic::GameContext* gameContext);

// The player id of the token; empty without a view or a player.
std::string PlayerIdOf(const View::PlayerView* playerView);

// Whether the player's last move went through a secret passage: from one
// room to another that a passage of the first leads to. (The board model
// also answers yes for a move within a room that has a passage.)
bool UsedSecretPassage(const GameBoard& board, const std::string& playerId, const Data::GameData& gameData);

// The screen fades to opaque black over the seconds (the view event
// EnableFadeScreenDispatcher). A context without dispatchers gives a step
// that does nothing, logged.
FeedbackPtr MakeBlackScreenFade(Logic::GameContext& gameContext, float seconds);

}  // namespace Vesko::Feedback
