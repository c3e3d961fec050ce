#pragma once
// The menu manager of the application until the menu system's real one
// replaces it: a stack of shown menus, each drawn below one screen-space
// canvas (a child object per menu, destroyed when the menu closes), and the
// manager's own presentation queue, played once per frame after the frame's
// updates (a component of the canvas calls Update() in the late update).
// Whoever draws the frame draws the canvas (CanvasObject()).

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/feedback/FeedbackController.h"
#include "ui/menus/MenuManager.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Canvas;
}

namespace Vesko::UI::MenuSystem {

class PlaceholderMenuManager : public MenuManager {
public:
  PlaceholderMenuManager();
  ~PlaceholderMenuManager() override;
  PlaceholderMenuManager(const PlaceholderMenuManager&) = delete;
  PlaceholderMenuManager& operator=(const PlaceholderMenuManager&) = delete;

  void Show(const std::shared_ptr<Menu>& menu) override { Show(menu, Menu::EMenuType::Default); }
  // A Default menu hides the one below it until it closes; an Overlay leaves it up.
  void Show(const std::shared_ptr<Menu>& menu, Menu::EMenuType menuType) override;
  void Close(const std::shared_ptr<Menu>& menu) override { CloseMenu(menu, false); }
  void CloseMenu(const std::shared_ptr<Menu>& menu, bool clearMenuStack) override;
  std::shared_ptr<Menu> ActiveMenu() const override;
  void AppendFeedback(std::shared_ptr<Feedback::IFeedback> feedback) override;
  void SetCanvasSortingOrder(int sortingOrder) override;

  // Plays the presentation queue; the frame loop calls it once per frame.
  void Update();

  Engine::SceneObject* CanvasObject() const { return m_CanvasObject.get(); }
  Engine::UI::Canvas* Canvas() const;
  const Feedback::FeedbackController& PresentationQueue() const { return m_PresentationQueue; }
  std::vector<std::shared_ptr<Menu>> MenuStack() const;

private:
  struct Entry {
    std::shared_ptr<Menu> menu;
    Menu::EMenuType type;
    Engine::Ref<Engine::SceneObject> view;
  };
  void _CloseEntry(Entry entry);
  // The view of the top menu and the overlays above the last Default menu are up.
  void _RefreshVisibility();

  Engine::Ref<Engine::SceneObject> m_CanvasObject;
  std::vector<Entry> m_Stack;
  Feedback::FeedbackController m_PresentationQueue;
};

}  // namespace Vesko::UI::MenuSystem
