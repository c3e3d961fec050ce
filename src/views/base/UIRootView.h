#pragma once
// The root of the in-game UI canvas: puts the canvas on the front end's UI
// camera, keeps the canvas scaler's width-or-height match in step with the
// screen controller while a match runs, and sets the in-game layout up.
// A canvas group on the root keeps the whole canvas unseen and untouchable
// until Init: the canvas is made with the match, frames before its scenes
// have loaded and the presenter's Init has hidden each view.
// The screen and front-end controllers are the application's unless set.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine::UI {
class Canvas;
class CanvasScaler;
}  // namespace Engine::UI
namespace Vesko {
class FrontendController;
class ScreenController;
}  // namespace Vesko
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {

class IIngameLayout;

class UIRootView : public Engine::Cloneable<UIRootView> {
public:
  void Init(Logic::GameContext& gameContext);
  // Undoes Init: the match value no longer reaches the scaler.
  void Cleanup();

  // [SECTION] Settings of the scene
  // The layout must be a component (it is held by a weak handle).
  void SetInGameLayout(IIngameLayout* layout);
  void SetInGameUICanvasScaler(Engine::UI::CanvasScaler* scaler);
  void SetScreenController(ScreenController* screenController);
  void SetFrontendController(FrontendController* frontendController);

  // Null before Init and after Cleanup.
  Engine::UI::Canvas* Canvas() const;

private:
  void _OnScreenMatchModeValueChanged(float matchValue);
  ScreenController* _ScreenController() const;
  FrontendController* _FrontendController() const;

  Engine::Ref<IIngameLayout> m_InGameLayout;
  Engine::Ref<Engine::UI::CanvasScaler> m_InGameUICanvasScaler;
  Engine::Ref<Engine::UI::Canvas> m_Canvas;
  Engine::Ref<ScreenController> m_ScreenController;
  Engine::Ref<FrontendController> m_FrontendController;
  // The screen controller subscribed to in Init, to unsubscribe from.
  Engine::Ref<ScreenController> m_Subscribed;
};

}  // namespace Vesko::View
