#pragma once
// Makes a sheet cell reachable by the gamepad's and the keyboard's
// navigation: selected, it shows its focus ring; submit taps the cell as a
// click does. The sheet links the cells into its grid.

#include "engine/scene/Ref.h"
#include "ui/navigation/BaseNavigable.h"

namespace Engine::UI {
class Image;
}

namespace Vesko::View {

class ItemPlayerHypothesisView;

class ViriSheetCellNavigable : public Engine::Cloneable<ViriSheetCellNavigable, UI::Input::BaseNavigable> {
public:
  // The ring's alpha while selected: the cell's notes show through it.
  static constexpr float kFocusAlpha = 0.45f;

  void OnSelect(Engine::UI::BaseEventData& eventData) override;
  void OnDeselect(Engine::UI::BaseEventData& eventData) override;
  void OnSubmit(Engine::UI::BaseEventData& eventData) override;

  ItemPlayerHypothesisView* Cell() const { return m_Cell.get(); }
  bool IsFocused() const { return m_Focused; }

  // Authored on the cell's template.
  Engine::Ref<ItemPlayerHypothesisView> m_Cell;
  Engine::Ref<Engine::UI::Image> m_Focus;

private:
  bool m_Focused = false;
};

}  // namespace Vesko::View
