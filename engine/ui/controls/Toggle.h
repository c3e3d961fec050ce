#pragma once
// Toggle: an on/off switch. A left click or a submit flips it (while active
// and interactable); its graphic (the check mark) fades in when on and out
// when off. In a ToggleGroup, switching one on switches the others off.

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine::UI {

class ToggleGroup;

class Toggle : public Cloneable<Toggle, Selectable>, public IPointerClickHandler, public ISubmitHandler {
public:
  enum class ToggleTransition { None = 0, Fade = 1 };
  using ToggleEvent = Event<bool>;

  Toggle() = default;
  // Listeners stay with the original.
  Toggle(const Toggle& other);
  ~Toggle() override;

  ToggleTransition toggleTransition() const { return m_ToggleTransition; }
  void SetToggleTransition(ToggleTransition transition) { m_ToggleTransition = transition; }
  // The graphic shown while on.
  Graphic* graphic() const;
  void SetGraphic(Graphic* graphic);

  ToggleGroup* group() const;
  // Joins the group (leaving the old one) and shows the state at once.
  void SetGroup(ToggleGroup* group);

  bool isOn() const { return m_IsOn; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  ToggleEvent& onValueChanged() { return m_OnValueChanged; }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;
  void OnDidApplyAnimationProperties() override;

  virtual void Set(bool value, bool sendCallback);
  // Shows the state on the graphic (faded over 0.1 s unless instant).
  virtual void PlayEffect(bool instant);
  // What a click or submit does: flip, when active and interactable.
  virtual void InternalToggle();
  void SetToggleGroup(ToggleGroup* newGroup, bool setMemberValue);

  ToggleTransition m_ToggleTransition = ToggleTransition::Fade;
  Ref<Graphic> m_Graphic;
  Ref<ToggleGroup> m_Group;
  bool m_IsOn = false;

private:
  friend class ToggleGroup;
  ToggleEvent m_OnValueChanged;
};

}  // namespace Engine::UI
