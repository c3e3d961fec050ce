#pragma once
// Reporting a player from a match: whether the match offers it (a match
// with friends or an online one) and opening the report popup over the
// current menu, its reports sent to the room service through the room
// client (a report counts once the service stored it).

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::Rooms {

inline constexpr const char* kReportPlayerTerm = "Buttons/Button/ReportPlayer";

bool OffersPlayerReports(const Logic::GameContext* gameContext);
// False (logged) when the popup cannot be made or shown.
bool OpenReportPlayerPopup(Logic::GameContext& gameContext);

}  // namespace Vesko::Rooms
