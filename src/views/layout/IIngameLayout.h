#pragma once
// The in-game layout of the HUD's containers and of the viri sheet's
// container anchor, as the root view and the layout steps see it. The
// in-game layout's work fills it in. Header only: the presentation steps
// hold it without linking the views.

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {

class IIngameLayout {
public:
  virtual ~IIngameLayout() = default;

  // Sets the layout up and subscribes its viri-sheet mode and layout
  // handlers; Cleanup undoes it.
  virtual void Init(Logic::GameContext& gameContext) = 0;
  virtual void Cleanup() = 0;

  // The viri-sheet container's current anchor.
  virtual float GetViriSheetContainerAnchor() const = 0;
  // The layout's own anchors of the sheet in overview and edit mode;
  // negative when the layout sets none.
  virtual float GetOverviewViriSheetAnchor() const = 0;
  virtual float GetEditViriSheetAnchor() const = 0;

  // Store the value and lay the containers out again.
  virtual void SetViriSheetAnchor(float newAnchor) = 0;
  virtual void SetTopAnchors(float newTopYAnchor, float leftTopOffset) = 0;
};

}  // namespace Vesko::View
