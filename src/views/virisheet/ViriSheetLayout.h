#pragma once
// The viri sheet's layout on this device's screen.

namespace Vesko::U {

// The viri sheet offers only its overview on 4:3-like screens.
bool IsViriSheetOnlyHasOverviewMode();
// Whether the screen is 4:3-like (IsInFourByThree of its aspect ratio).
bool IsInFourByThree();

}  // namespace Vesko::U
