#include "views/virisheet/ViriSheetLayout.h"

#include "game/utils/UNotes.h"
#include "ui/utils/ScreenUtils.h"

namespace Vesko::U {

bool IsViriSheetOnlyHasOverviewMode() { return IsInFourByThree(); }

bool IsInFourByThree() { return IsInFourByThree(Utils::ScreenUtils::GetCurrentScreenAspectRatio()); }

}  // namespace Vesko::U
