/*
 * Gives a view its life between Init and Cleanup: the context and rectangle transform come in with
 * the first and go out with the second, and the view is hidden and closed to input at both ends.
 * In between, the transform accessors look the rectangle up on each call, so they also work before
 * Init and after Cleanup.
 */
#include "views/base/BaseView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "views/base/ViewFactory.h"

namespace Vesko::View {

// A copy (a view made from a template) has not been initialised.
BaseView::BaseView(const BaseView& other)
    : Engine::Component(other), m_Interactable(other.m_Interactable), m_Visible(other.m_Visible) {}

// Both references are set before the virtual calls, so an override of SetViewActiveState or
// SetInteractable can already use them. Such an override runs before the rest of a derived Init,
// so it must cope with widgets that Init has yet to make.
void BaseView::Init(Logic::GameContext& gameContext) {
  m_GameContext = &gameContext;
  m_RectTransform = dynamic_cast<Engine::UI::RectTransform*>(transform());
  m_Visible = false;
  SetViewActiveState(false);
  SetInteractable(false);
}

// The reverse order of Init: the overrides called here still find the context and the rectangle,
// which are dropped last.
void BaseView::Cleanup() {
  m_Visible = false;
  SetViewActiveState(false);
  SetInteractable(false);
  m_GameContext = nullptr;
  m_RectTransform = nullptr;
}

// Leaves the visible flag alone, so a direct call can make Visible() differ from the object's real
// state; SetVisible keeps the two together.
void BaseView::SetViewActiveState(bool newActiveState) {
  if (Engine::SceneObject* object = sceneObject()) object->SetActive(newActiveState);
}

void BaseView::SetInteractable(bool interactable) { m_Interactable = interactable; }

void BaseView::SetVisible(bool visible) {
  m_Visible = visible;
  SetViewActiveState(visible);
}

Engine::UI::RectTransform* BaseView::RectTransform() const { return m_RectTransform.get(); }

void BaseView::SetScale(const Engine::Vector3& scale) {
  if (Engine::UI::RectTransform* rect = m_RectTransform.get()) rect->SetLocalScale(scale);
}
Engine::Vector3 BaseView::GetScale() const {
  const Engine::UI::RectTransform* rect = m_RectTransform.get();
  return rect ? rect->localScale() : Engine::Vector3(1.0f, 1.0f, 1.0f);
}

void BaseView::SetPosition(const Engine::Vector2& anchoredPos) {
  if (Engine::UI::RectTransform* rect = m_RectTransform.get()) rect->SetAnchoredPosition(anchoredPos);
}
Engine::Vector2 BaseView::GetPosition() const {
  const Engine::UI::RectTransform* rect = m_RectTransform.get();
  return rect ? rect->anchoredPosition() : Engine::Vector2(0.0f, 0.0f);
}

void BaseView::SetRotation(const Engine::Quaternion& rotation) {
  if (Engine::UI::RectTransform* rect = m_RectTransform.get()) rect->SetLocalRotation(rotation);
}
Engine::Quaternion BaseView::GetRotation() const {
  const Engine::UI::RectTransform* rect = m_RectTransform.get();
  return rect ? rect->localRotation() : Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

void BaseView::Dispose() { ViewFactory::DisposeView(this); }

}  // namespace Vesko::View
