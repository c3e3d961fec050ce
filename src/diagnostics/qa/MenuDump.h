#pragma once
// What the open menus show, for tests that drive the real window from
// outside: one JSON object with the window's size and, for every menu of
// the menu manager's stack (bottom first, overlays after their root, then
// the global overlays), its name (the template's), whether it is the active
// menu and has focus, the texts it shows and its controls, each with its
// rectangle in window pixels from the top-left corner:
//
//   {"width":1280,"height":720,"menus":[{"name":"GDPRAgeGatePopup",
//     "active":true,"focused":true,
//     "texts":[{"text":"Day","x":..,"y":..,"w":..,"h":..}],
//     "controls":[{"name":"Confirm","kind":"VeskoButton","label":"Confirm",
//                  "interactable":false,"x":..,"y":..,"w":..,"h":..}]}]}
//
// A text shows when its object is active, it is enabled, has text and is not
// faded out (its colour's and its canvas groups' alpha above zero).

#include <string>

namespace Vesko::Diagnostics {

class MenuDump {
public:
  static std::string ActiveMenusJson();
};

}  // namespace Vesko::Diagnostics
