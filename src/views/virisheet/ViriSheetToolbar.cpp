#include "views/virisheet/ViriSheetToolbar.h"

#include <typeinfo>

#include "ui/navigation/NavigationKeepingTypes.h"

namespace Vesko::View {

ViriSheetToolbar::ViriSheetToolbar() { UI::Input::NavigationKeepingTypes::Register(typeid(ViriSheetToolbar)); }

}  // namespace Vesko::View
