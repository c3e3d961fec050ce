#pragma once
// The base of every in-game view: the 2D turn views, pickers, banners, card
// widgets and the HUD, and also the board presenter and the viri sheet. A
// view lives in the match presenter's scene or is made from a template by
// the ViewFactory. It receives the match's context in Init (hidden and not
// interactable from then on until a step shows it), subscribes its handlers
// to the match's dispatchers there, and unsubscribes the same handlers in
// Cleanup, which hides it again and lets go of the context. Views never
// change game state: their presentation handlers return steps, and the
// player's choices leave them as input events.
//
// An overriding Init calls the base first; an overriding Cleanup releases
// what the view made, unsubscribes and calls the base, as a rule last.

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/core/UIBehaviour.h"
#include "presentation/steps/common/IFeedbackView.h"

namespace Engine::UI {
class RectTransform;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {

// The view steps reach a view through IFeedbackView, held by a weak handle.
class BaseView : public Engine::Component,
                 public Feedback::Common::IFeedbackView,
                 public Engine::UI::IRectTransformDimensionsHandler {
public:
  // Keeps the context and the view's own rectangle transform (none when its
  // transform is not one), then hides the view and makes it not
  // interactable through the virtual operations below.
  virtual void Init(Logic::GameContext& gameContext);
  // Hides the view and makes it not interactable (through the virtual
  // operations), then drops the context and the transform.
  void Cleanup() override;
  // Base: switches the view's scene object on or off.
  virtual void SetViewActiveState(bool newActiveState);
  // Base: stores the flag. Views with child widgets pass it on after this.
  void SetInteractable(bool interactable) override;

  // The view's rectangle changed size or place (a window resize, a new
  // parent): nothing here, for views that lay themselves out.
  void OnRectTransformDimensionsChange() override {}

  // Stores the flag and calls SetViewActiveState with it.
  void SetVisible(bool visible) override;
  bool Visible() const { return m_Visible; }
  // Whether the view accepts input; views test it before raising input events.
  bool Interactable() const { return m_Interactable; }

  // The local scale, anchored position and local rotation of the view's
  // rectangle transform; a view without one (not initialised, or not a UI
  // view) ignores the setters and reads identity values.
  void SetScale(const Engine::Vector3& scale) override;
  Engine::Vector3 GetScale() const;
  void SetPosition(const Engine::Vector2& anchoredPos) override;
  Engine::Vector2 GetPosition() const;
  void SetRotation(const Engine::Quaternion& rotation) override;
  Engine::Quaternion GetRotation() const;

  // ViewFactory::DisposeView of this view: clean-up, then its scene object
  // is destroyed.
  void Dispose() override;

  // Null before Init and after Cleanup.
  Logic::GameContext* GameContext() const { return m_GameContext; }
  Engine::UI::RectTransform* RectTransform() const;

protected:
  BaseView() = default;
  BaseView(const BaseView& other);

  // The match context; not owned.
  Logic::GameContext* m_GameContext = nullptr;
  Engine::Ref<Engine::UI::RectTransform> m_RectTransform;
  bool m_Interactable = false;
  bool m_Visible = false;
};

}  // namespace Vesko::View
