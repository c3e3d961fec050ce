/*
 * Connects the root canvas to its controllers for a match and disconnects it afterwards. Init
 * subscribes to the screen controller's match-value event, remembers that controller in
 * m_Subscribed and then sets up the layout, canvas group and canvas. Cleanup unsubscribes from the
 * remembered controller, because a fresh lookup could return a different one. The setters only
 * store handles that Init reads, so they belong before it.
 */
#include "views/base/UIRootView.h"

#include "app/AppController.h"
#include "app/FrontendController.h"
#include "app/settings/ScreenController.h"
#include "engine/render/Camera.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/CanvasScaler.h"
#include "views/layout/IIngameLayout.h"

namespace Vesko::View {

void UIRootView::Init(Logic::GameContext& gameContext) {
  if (ScreenController* screen = _ScreenController()) {
    screen->CanvasScalerScreenMatchModeValueChangedEvent.Add(this, &UIRootView::_OnScreenMatchModeValueChanged);
    m_Subscribed = screen;
    // The event brings only later values, so the current one is pushed once here; without it the
    // scaler would keep its own setting until the event next fires.
    if (Engine::UI::CanvasScaler* scaler = m_InGameUICanvasScaler.get())
      scaler->SetMatchWidthOrHeight(screen->CanvasScalerScreenMatchValue());
  }
  if (IIngameLayout* layout = m_InGameLayout.get()) layout->Init(gameContext);
  if (auto* cover = GetComponent<Engine::UI::CanvasGroup>()) {
    cover->SetAlpha(1.0f);
    cover->SetInteractable(true);
    cover->SetBlocksRaycasts(true);
  }
  m_Canvas = GetComponent<Engine::UI::Canvas>();
  if (Engine::UI::Canvas* canvas = m_Canvas.get()) {
    canvas->SetRenderMode(Engine::UI::RenderMode::ScreenSpaceCamera);
    FrontendController* frontend = _FrontendController();
    // Without a front end the canvas gets a null camera, though its render mode is already the
    // camera one.
    canvas->SetWorldCamera(frontend ? frontend->UICamera() : nullptr);
  }
}

void UIRootView::Cleanup() {
  // Null when Init found no screen controller or when that controller is gone; there is then
  // nothing to unsubscribe from.
  if (ScreenController* screen = m_Subscribed.get())
    screen->CanvasScalerScreenMatchModeValueChangedEvent.Remove(this, &UIRootView::_OnScreenMatchModeValueChanged);
  m_Subscribed = nullptr;
  if (IIngameLayout* layout = m_InGameLayout.get()) layout->Cleanup();
  m_Canvas = nullptr;
}

void UIRootView::SetInGameLayout(IIngameLayout* layout) { m_InGameLayout = layout; }
void UIRootView::SetInGameUICanvasScaler(Engine::UI::CanvasScaler* scaler) { m_InGameUICanvasScaler = scaler; }
void UIRootView::SetScreenController(ScreenController* screenController) { m_ScreenController = screenController; }
void UIRootView::SetFrontendController(FrontendController* frontendController) {
  m_FrontendController = frontendController;
}

Engine::UI::Canvas* UIRootView::Canvas() const { return m_Canvas.get(); }

void UIRootView::_OnScreenMatchModeValueChanged(float matchValue) {
  if (Engine::UI::CanvasScaler* scaler = m_InGameUICanvasScaler.get()) scaler->SetMatchWidthOrHeight(matchValue);
}

// A controller set by hand wins over the application's. The result is null when there is neither,
// so callers must check it.
ScreenController* UIRootView::_ScreenController() const {
  if (ScreenController* set = m_ScreenController.get()) return set;
  const AppController* app = AppController::Instance();
  return app ? app->ScreenController() : nullptr;
}

FrontendController* UIRootView::_FrontendController() const {
  if (FrontendController* set = m_FrontendController.get()) return set;
  const AppController* app = AppController::Instance();
  return app ? app->FrontendController() : nullptr;
}

}  // namespace Vesko::View
