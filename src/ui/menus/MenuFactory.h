#pragma once
// Makes menus by the name of their class. The menu registry (a content
// asset, "Prefabs/UI/MenuRegistry" in the collection "menus") gives each
// name the template to instantiate for a platform variant; the factory
// loads it through the resource system under the caller's context tag (so
// that it is released with that context), instantiates it under the menu
// manager's canvas (or the given parent), makes the menu object with the
// maker registered for the name and binds the two (Menu::Bind builds the
// widgets), then stretches it over its parent. The menu is not shown: its
// object is left inactive, without hit-testing, while the caller fills it
// and hands it to MenuManager::Show.
//
// A name the registry lacks (for the preferred variant and for Default)
// throws Qzt::MissingReferenceException: the caller's operation stops
// there. A template that does not load, or a name without a maker, gives
// no menu (logged). Without a factory no menu exists and every
// CreateInstance gives null.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "core/errors/MissingReferenceException.h"
#include "engine/json/EnumInfo.h"
#include "engine/scene/Ref.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/Menu.h"

namespace Engine {
class SceneObject;
}

namespace Vesko::Data {
enum class EGameMode;
}

namespace Vesko::UI::MenuSystem {

class ConnectionErrorPopup;
class QuitOptionPopup;
class MenuRegistry;
class MenuRegistryEntry;

class MenuFactory {
public:
  // The platform variant of a menu template.
  enum class EMenuType : std::int32_t { Default = 0, Steam = 1, Switch = 2, Mobile = 3, Console = 4, None = 5 };
  using Maker = std::function<std::shared_ptr<Menu>()>;

  static constexpr const char* kChannel = "MenuFactory";
  static constexpr const char* kRegistryPath = "Prefabs/UI/MenuRegistry";
  static constexpr const char* kRegistryCollection = "menus";
  static constexpr const char* kRegistryContextTag = "global";

  // preferredMenuType: the variant Init sets (the installer's choice).
  explicit MenuFactory(EMenuType preferredMenuType = EMenuType::Mobile);
  ~MenuFactory();
  MenuFactory(const MenuFactory&) = delete;
  MenuFactory& operator=(const MenuFactory&) = delete;

  // The factory of the application; null when there is none.
  static MenuFactory* Instance();
  static void SetInstance(MenuFactory* factory);

  // Sets the preferred variant, makes this the Instance and loads the
  // registry (an error is logged when it cannot be read).
  void Init();
  // The object menus are instantiated under (the menu manager's canvas).
  void SetParentObject(Engine::SceneObject* parent);
  Engine::SceneObject* ParentObject() const;

  // The current variant: platform wording and platform-only elements follow it.
  EMenuType MenuType() const { return m_MenuType; }
  // Switches the variant until the next Init (developer tools and tests
  // that show both variants).
  void SetMenuType(EMenuType menuType) { m_MenuType = menuType; }
  const std::shared_ptr<MenuRegistry>& Registry() const { return m_MenuRegistry; }

  // The class made for a name; a later maker replaces an earlier one, a
  // null maker removes it.
  void Register(const std::string& menuName, Maker maker);
  template <class T>
  void Register() {
    Register(T::kMenuName, [] { return std::make_shared<T>(); });
  }
  bool HasMaker(const std::string& menuName) const { return m_Makers.count(menuName) != 0; }

  // The menu of class T (named T::kMenuName in the registry). Without a
  // maker registered for the name, a T itself when T can be made.
  template <class T>
  static std::shared_ptr<T> CreateInstance(const std::string& assetbundleContextTag) {
    return _CreateAs<T>(assetbundleContextTag, nullptr);
  }
  // Under parent, not stretched.
  template <class T>
  static std::shared_ptr<T> CreateInstance(const std::string& assetbundleContextTag, Engine::SceneObject* parent) {
    return _CreateAs<T>(assetbundleContextTag, parent);
  }
  // As CreateInstance, but a name missing from the registry is logged and
  // gives null: for callers that must not throw (the host adapters the
  // match calls).
  template <class T>
  static std::shared_ptr<T> TryCreateInstance(const std::string& assetbundleContextTag);
  // The registry's menu of that name (a maker must be registered for it).
  static std::shared_ptr<Menu> CreateInstanceByName(const std::string& menuName, const std::string& contextTag,
                                                    Engine::SceneObject* parent = nullptr);

  // [SECTION] Popup builders: each creates and fills a popup and returns it
  // without showing it (null when it cannot be made); the caller shows it,
  // usually as an overlay.
  // Title (shown) and text; the options stay as the template has them.
  static std::shared_ptr<GenericPopup> CreateAlertPopup(const std::string& headerText, const std::string& popupText,
                                                        const std::string& assetBundleContextTag);
  // In "frontend": the deny button first (without an action, one that queues
  // the popup's close on the task runner), then the confirm button; the
  // options are applied last, so they decide whether the title shows.
  static std::shared_ptr<GenericPopup> CreateTwoButtonPopup(
      const std::string& popupText, const std::string& title, const std::string& confirmationButtonText,
      GenericPopup::PopupAction confirmationButtonAction, const std::string& denyButtonText,
      GenericPopup::PopupAction denyButtonAction = nullptr,
      GenericPopup::EOptions options = GenericPopup::DefaultOptions);
  // The quit-option popup: its quit button's label and action, the options,
  // then the title when one is given (shown whatever the options say).
  static std::shared_ptr<QuitOptionPopup> CreateQuitPopup(const std::string& popupText,
                                                          const std::string& confirmationButtonText,
                                                          GenericPopup::PopupAction confirmationButtonAction,
                                                          const std::string& title, GenericPopup::EOptions options,
                                                          const std::string& assetBundleContextTag);
  // In "frontend": "Popups/Popup/ConnectionRequired"; its back event closes it.
  static std::shared_ptr<ConnectionErrorPopup> CreateShowConnectionErrorPopup();
  // In "frontend": the mode's description, with the close button.
  static std::shared_ptr<GenericPopup> CreateGameModesInfoPopup(Data::EGameMode gameMode);
  // In "frontend": the front end's tutorial popup of class T, or null
  // (logged) when the registry cannot make it.
  template <class T>
  static std::shared_ptr<T> CreateFTUEPopup() {
    return TryCreateInstance<T>("frontend");
  }
  // In "ingame": a tutorial message of class T, under parent when there is
  // one (else under the menus' canvas), or null (logged).
  template <class T>
  static std::shared_ptr<T> CreateFTUEInGame(Engine::SceneObject* parent) {
    try {
      return CreateInstance<T>("ingame", parent);
    } catch (const Qzt::MissingReferenceException& error) {
      _LogMissing(error);
      return nullptr;
    }
  }

private:
  // The registry's entry of a name for the preferred variant; throws when
  // there is none.
  const MenuRegistryEntry& _RequireEntry(const std::string& menuName) const;
  // The entry's template loaded and instantiated; null (logged) when it
  // does not load.
  Engine::SceneObject* _Instantiate(const MenuRegistryEntry& entry, const std::string& contextTag,
                                    Engine::SceneObject* parent) const;
  template <class T>
  static std::shared_ptr<T> _CreateAs(const std::string& contextTag, Engine::SceneObject* parent) {
    Maker fallback;
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      fallback = [] { return std::make_shared<T>(); };
    std::shared_ptr<Menu> menu = _Create(T::kMenuName, contextTag, parent, fallback);
    auto typed = std::dynamic_pointer_cast<T>(menu);
    if (menu && !typed) _LogWrongClass(T::kMenuName, *menu);
    return typed;
  }
  static std::shared_ptr<Menu> _Create(const std::string& menuName, const std::string& contextTag,
                                       Engine::SceneObject* parent, const Maker& fallback);
  static void _LogWrongClass(const std::string& menuName, const Menu& made);
  static void _LogMissing(const Qzt::MissingReferenceException& error);

  EMenuType m_PreferredMenuType;
  EMenuType m_MenuType = EMenuType::Mobile;
  std::shared_ptr<MenuRegistry> m_MenuRegistry;
  std::map<std::string, Maker> m_Makers;
  Engine::Ref<Engine::SceneObject> m_Parent;
};

ENGINE_ENUM(MenuFactory::EMenuType, ByName, "Vesko.UI.MenuSystem.MenuFactory+EMenuType, Vesko", Default, Steam,
            Switch, Mobile, Console, None)

template <class T>
std::shared_ptr<T> MenuFactory::TryCreateInstance(const std::string& assetbundleContextTag) {
  try {
    return CreateInstance<T>(assetbundleContextTag);
  } catch (const Qzt::MissingReferenceException& error) {
    _LogMissing(error);
    return nullptr;
  }
}

}  // namespace Vesko::UI::MenuSystem
