#pragma once
// What a player is doing in an interaction view; Wait stands for an answer
// still being chosen. The suggestion interaction views' work gives it its uses.

namespace Vesko::View {

enum class EInteractionType { None = 0, Accusation = 1, Suggestion = 2, FollowUpQuestion = 3, ViriCard = 4, Wait = 5 };

}  // namespace Vesko::View
