#pragma once
// A screen or overlay that the menu manager shows and closes. This is the
// seam the menu system fills (templates, canvases, transitions); the match
// code only needs to hold menus and ask whether one is still open.

namespace Engine {
class SceneObject;
}

namespace Vesko::UI::MenuSystem {

class Menu {
public:
  // How a menu is shown: in place of the active menu, or over it.
  enum class EMenuType { Default = 0, Overlay = 1 };

  virtual ~Menu() = default;
  // True from Show until Close (or the menu closing itself).
  bool IsOpen() const { return m_IsOpen; }
  void SetOpen(bool open) { m_IsOpen = open; }

  // Called by a manager that draws: the menu puts its widgets below root,
  // an object of the manager's canvas that the manager destroys on close.
  virtual void BuildView(Engine::SceneObject* /*root*/) {}
  // Called by the manager once the menu is shown, and once it is closed.
  virtual void OnShown() {}
  virtual void OnClosed() {}
  // False for a screen that must be left before another game is joined
  // (the lobby: it holds a room of its own); the joining flow then closes
  // it first (IMenuStack::PrepareToJoinGame).
  virtual bool CanJoinGameImmediately() const { return true; }

private:
  bool m_IsOpen = false;
};

}  // namespace Vesko::UI::MenuSystem
