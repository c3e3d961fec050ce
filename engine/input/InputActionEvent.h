#pragma once
// The started / performed / canceled callbacks of an action. Adding or
// removing callbacks while they run is safe: a callback removed meanwhile is
// not called, one added meanwhile waits for the next time.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class InputAction;
class InputControl;
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

struct InputActionContext {
  InputAction& action;
  InputActionPhase phase;
  // The control that drove the action; null for a Trigger or a cancel.
  InputControl* control = nullptr;
  // Unscaled time of the frame.
  double time = 0;
  template <class T>
  T ReadValue() const;  // defined in InputAction.h
  bool started() const { return phase == InputActionPhase::Started; }
  bool performed() const { return phase == InputActionPhase::Performed; }
  bool canceled() const { return phase == InputActionPhase::Canceled; }
};

class InputActionEvent {
public:
  using Callback = std::function<void(const InputActionContext&)>;

  int Add(Callback callback);
  void Remove(int id);
  void Clear();
  std::size_t Count() const { return m_Entries.size(); }
  void Invoke(const InputActionContext& context) const;

private:
  struct Entry {
    int id;
    Callback callback;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Entry>> m_Entries;
  int m_NextId = 1;
};

}  // namespace Engine
