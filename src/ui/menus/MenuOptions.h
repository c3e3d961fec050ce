#pragma once
// How a menu is shown: as a root menu (a screen of the stack) or as an
// overlay (a popup of a root, or a global one above every root), whether an
// overlay plays its own steps when its root is covered and uncovered, and
// whether the menu is dropped for good once another menu hides it.
//
// Default stands for the first non-default value: a Default menu type is a
// root menu, a Default overlay option plays its own steps, a Default destroy
// option keeps the menu. The accessors give that mapped value; the menu
// manager itself tests the stored fields.

#include <cstdint>
#include <memory>

#include "engine/json/EnumInfo.h"

namespace Vesko::UI::MenuSystem {

class Menu;
class IMenuTransition;

enum class EMenuType : std::int32_t { Default = 0, Menu = 1, Overlay = 2 };
enum class EOverlayTransitionOptions : std::int32_t { Default = 0, TransitionSeperate = 1, TransitionWithParent = 2 };
enum class EDestroyOptions : std::int32_t { Default = 0, DontDestroyOnHide = 1, DestroyOnHide = 2 };

ENGINE_ENUM(EMenuType, ByName, "Vesko.UI.MenuSystem.EMenuType, Vesko", Default, Menu, Overlay)
ENGINE_ENUM(EOverlayTransitionOptions, ByName, "Vesko.UI.MenuSystem.EOverlayTransitionOptions, Vesko", Default,
            TransitionSeperate, TransitionWithParent)
ENGINE_ENUM(EDestroyOptions, ByName, "Vesko.UI.MenuSystem.EDestroyOptions, Vesko", Default, DontDestroyOnHide,
            DestroyOnHide)

class MenuOptions {
public:
  class DefaultMenuTransition;

  MenuOptions() = default;
  MenuOptions(EMenuType menuType, EOverlayTransitionOptions overlayTransition = EOverlayTransitionOptions::Default,
              EDestroyOptions destroy = EDestroyOptions::Default)
      : m_MenuType(menuType), m_OverlayTransitionOptions(overlayTransition), m_DestroyOptions(destroy) {}

  // An override that shows a menu as an overlay of parent (a global overlay
  // without one).
  static MenuOptions Overlay(const std::shared_ptr<Menu>& parent = nullptr);

  EMenuType MenuType() const;
  EOverlayTransitionOptions OverlayTransitionOptions() const;
  EDestroyOptions DestroyOptions() const;

  // The root menu an overlay belongs to; none for a global overlay. Held
  // weakly: options never keep a menu alive.
  std::shared_ptr<Menu> OverlayParentMenu() const { return m_OverlayParentMenu.lock(); }
  void SetOverlayParentMenu(const std::shared_ptr<Menu>& parent) { m_OverlayParentMenu = parent; }

  // The override's non-default values over the base's, and always the
  // override's overlay parent (none when it has none).
  static MenuOptions Resolve(const MenuOptions& base, const MenuOptions& override_);

  // The one transition that stands for "the default transition", compared
  // by identity.
  static const std::shared_ptr<IMenuTransition>& DEFAULT();

  EMenuType m_MenuType = EMenuType::Default;
  EOverlayTransitionOptions m_OverlayTransitionOptions = EOverlayTransitionOptions::Default;
  EDestroyOptions m_DestroyOptions = EDestroyOptions::Default;

private:
  std::weak_ptr<Menu> m_OverlayParentMenu;
};

}  // namespace Vesko::UI::MenuSystem
