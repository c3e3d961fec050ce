#pragma once
// The first menu of the front end: the companion app opens on its join
// menu, the main application on the main menu.

#include <memory>
#include <string>

namespace Vesko::UI::MenuSystem {
class Menu;
}

namespace Vesko::U {

// The names of the front end's first menus in the menu registry.
inline constexpr const char* kCompanionAppFirstMenu = "CompanionAppJoinGameMenu";
inline constexpr const char* kMainAppFirstMenu = "MainMenu";
// The first menu of the front end for this application (the companion
// app's join menu, else the main menu), by its registry name.
std::string GetFirstMenuNameForApplication();
// That menu, made by the menu factory under the context "frontend"; null
// without a factory or when the registry lacks it.
std::shared_ptr<UI::MenuSystem::Menu> GetFirstMenuForApplication();

}  // namespace Vesko::U
