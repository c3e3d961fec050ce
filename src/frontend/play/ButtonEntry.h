#pragma once
// The common part of the choice lists' entries (number of seats, game mode,
// filter tab): a button whose click raises OnEntryPressed with the entry
// while the entry is enabled, and a normal and a selected look, shown
// exactly when the entry is not or is selected. IsEntrySelected is always
// false: the group keeps the selection.

#include <cstdint>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/SelectionGroup.h"

namespace Vesko::Play {

template <class Self>
class ButtonEntry : public Engine::Component, public UI::MenuSystem::ISelectableEntry<Self> {
public:
  Engine::Event<Self&>& OnEntryPressed() override { return m_OnEntryPressed; }
  bool IsEntrySelected() const override { return false; }
  void SetEntrySelected(bool selectedState) override {
    if (Engine::SceneObject* normal = m_FrameNormal.get()) normal->SetActive(!selectedState);
    if (Engine::SceneObject* selected = m_FrameSelected.get()) selected->SetActive(selectedState);
  }
  // Shown exactly while the entry is marked.
  bool ShowsSelected() const {
    const Engine::SceneObject* selected = m_FrameSelected.get();
    return selected && selected->activeSelf();
  }

  void SetButton(UI::VeskoButton* button) {
    OnDisable();
    m_Button = button;
    if (sceneObject() && sceneObject()->activeInHierarchy()) OnEnable();
  }
  UI::VeskoButton* Button() const { return m_Button.get(); }
  void SetFrames(Engine::SceneObject* normal, Engine::SceneObject* selected) {
    m_FrameNormal = normal;
    m_FrameSelected = selected;
  }

  void _OnButtonPressed() { m_OnEntryPressed.Invoke(static_cast<Self&>(*this)); }

protected:
  void OnEnable() override {
    if (UI::VeskoButton* button = m_Button.get(); button && !m_ClickListener)
      m_ClickListener = button->onClick().Add(this, [this] { _OnButtonPressed(); });
  }
  void OnDisable() override {
    if (UI::VeskoButton* button = m_Button.get(); button && m_ClickListener) button->onClick().Remove(m_ClickListener);
    m_ClickListener = 0;
  }

  Engine::Ref<UI::VeskoButton> m_Button;
  Engine::Ref<Engine::SceneObject> m_FrameNormal;
  Engine::Ref<Engine::SceneObject> m_FrameSelected;

private:
  Engine::Event<Self&> m_OnEntryPressed;
  Engine::ListenerId m_ClickListener = 0;
};

}  // namespace Vesko::Play
