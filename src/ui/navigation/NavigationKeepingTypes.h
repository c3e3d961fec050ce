#pragma once
// The provider types that keep gamepad navigation: a BaseNavigableProvider
// never takes navigation from a provider whose exact type is registered here
// (a subclass of a registered type does not count). The layers above the UI
// register their own types (the viri sheet's view and tool bar), so this
// layer needs none of their headers. Main thread only.

#include <typeindex>

namespace Vesko::UI::Input {

class NavigationKeepingTypes {
public:
  // Registering a type again changes nothing.
  static void Register(std::type_index exactType);
  static bool IsRegistered(std::type_index exactType);
};

}  // namespace Vesko::UI::Input
