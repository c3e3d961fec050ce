/*
 * Registers a maker for each set-up screen, so that other screens can open it by menu name without
 * knowing its class. This has to run before the first such request, or PlayScreen::Create finds
 * nothing to make.
 */
#include "frontend/play/PlayMenus.h"

#include "frontend/play/CreateJoinMenu.h"
#include "frontend/play/GameModesMenu.h"
#include "frontend/play/NumberOfPlayersSelectionMenu.h"
#include "frontend/play/OnlineMultiplayerMenu.h"
#include "frontend/play/PlayMenu.h"
#include "frontend/play/RoomFilterMenu.h"
#include "frontend/play/ThemeSelectionMenu.h"
#include "frontend/rooms/RoomListMenu.h"
#include "frontend/rooms/RoomsMenu.h"
#include "frontend/suspects/SuspectSelectionScreen.h"
#include "ui/menus/MenuFactory.h"

namespace Vesko {

void RegisterPlayMenus(UI::MenuSystem::MenuFactory& factory) {
  using namespace Play;
  factory.Register<PlayMenu>();
  // The name comes from one class and the object from another: a request for
  // ThemeSelectionView::kMenuName, as the play menu makes, yields a ThemeSelectionMenu.
  factory.Register(ThemeSelectionView::kMenuName, [] { return std::make_shared<ThemeSelectionMenu>(); });
  factory.Register<GameModesMenu>();
  factory.Register<OnlineMultiplayerMenu>();
  // Again a name from another class; the play menu asks for it after connecting for a game with
  // friends.
  factory.Register(UI::MenuSystem::CreateOrJoinGameMenu::kMenuName, [] { return std::make_shared<CreateJoinMenu>(); });
  factory.Register<NumberOfPlayersSelectionMenu>();
  factory.Register<RoomFilterMenu>();
  factory.Register<Rooms::RoomListMenu>();
  factory.Register<Rooms::RoomsMenu>();
  factory.Register(UI::MenuSystem::SuspectSelectionMenu::kMenuName,
                   [] { return std::make_shared<Suspects::SuspectSelectionScreen>(); });
}

}  // namespace Vesko
