#pragma once
// A screen or overlay that the menu manager shows and closes. This is the
// seam the menu system fills (templates, canvases, transitions); the match
// code only needs to hold menus and ask whether one is still open.

namespace Vesko::UI::MenuSystem {

class Menu {
public:
  virtual ~Menu() = default;
  // True from Show until Close (or the menu closing itself).
  bool IsOpen() const { return m_IsOpen; }
  void SetOpen(bool open) { m_IsOpen = open; }

private:
  bool m_IsOpen = false;
};

}  // namespace Vesko::UI::MenuSystem
