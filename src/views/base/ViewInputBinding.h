#pragma once
// A view's keys and gamepad buttons. While the binding is active, each bound
// input action calls its handler when performed, and the binding's action
// map is on (switched on by the binding only when nobody had it on, and then
// switched off again when the binding stops). The UI's Navigate action
// (arrows, d-pad, left stick) is read as steps: one when it is pushed, then
// one every repeat interval while it is held.
//
// The input manager is the one of the moment the binding becomes active
// (none: nothing is bound and Navigate reads no step). Destroying the
// binding stops it. Main thread only.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/input/InputEnums.h"

namespace Vesko::UI::Input {
class VeskoInputManager;
}

namespace Vesko::View {

class ViewInputBinding {
public:
  using Handler = std::function<void()>;
  // A step of Navigate: -1, 0 or 1 on each axis (up is +1), at most one axis.
  struct Step {
    int x = 0;
    int y = 0;
    bool Any() const { return x != 0 || y != 0; }
  };
  static constexpr float kRepeatDelay = 0.45f;
  static constexpr float kRepeatInterval = 0.15f;
  // How far the stick must be pushed to count.
  static constexpr float kDeadZone = 0.5f;

  explicit ViewInputBinding(UI::Input::EInputActionMap map = UI::Input::EInputActionMap::None);
  ~ViewInputBinding();
  ViewInputBinding(const ViewInputBinding&) = delete;
  ViewInputBinding& operator=(const ViewInputBinding&) = delete;

  // Binds before or while active (a binding made while active takes effect
  // at the next activation).
  void Bind(UI::Input::EInputAction action, Handler handler);
  void SetActive(bool active);
  bool Active() const { return m_Active; }

  // Once per frame while active: the Navigate step of this frame.
  Step PollNavigate(float unscaledDeltaTime);
  // The step rule on its own, fed with Navigate's value of each frame.
  static Step Direction(float x, float y);
  Step Advance(float x, float y, float deltaTime);

private:
  // Switches the map on (and owns it) when it is off while active.
  void _KeepMapOn();

  struct Entry {
    UI::Input::EInputAction action;
    std::shared_ptr<Handler> handler;
    int callbackId = 0;
  };
  UI::Input::EInputActionMap m_Map;
  std::vector<Entry> m_Entries;
  Engine::Ref<UI::Input::VeskoInputManager> m_Manager;
  bool m_Active = false;
  bool m_EnabledMap = false;
  Step m_Held;
  float m_HeldFor = 0.0f;
  float m_NextRepeat = 0.0f;
};

}  // namespace Vesko::View
