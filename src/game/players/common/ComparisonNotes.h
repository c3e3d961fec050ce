#pragma once
// The viri-sheet notes a seat offers to the post-game comparison.

#include <memory>
#include <string>

namespace Vesko::Data {
class ViriSheetNotes;
}

namespace Vesko::Logic {

class GameContext;

// This device's manual notes merged with the seat's automatic ones: what a
// human (or a human's seat the computer took over) has written down.
std::shared_ptr<Data::ViriSheetNotes> MergedComparisonNotes(const GameContext& gameContext,
                                                            const std::string& playerId);
// A computer's knowledge as marks, with every non-empty cell of its
// assisted notes laid over the same cell.
std::shared_ptr<Data::ViriSheetNotes> ComputerComparisonNotes(const GameContext& gameContext,
                                                              const std::string& playerId);
// Registers the notes for the comparison; a seat whose notes cannot be
// built is logged and sends nothing.
void SendComparisonNotes(GameContext& gameContext, const std::string& playerId,
                         std::shared_ptr<Data::ViriSheetNotes> notes);

}  // namespace Vesko::Logic
