#pragma once
// The UI input module of remote control: the standard pointer and
// navigation module, except that it processes events whether or not the
// window has focus (remote input comes while another window has it), never
// selects on its own and reports the mouse as its mode. Its provider can be
// replaced (SetInputOverride), for example by a WebSocketInput, whose
// one-frame release it ends after each pass.

#include "engine/ui/events/StandaloneInputModule.h"

namespace Qzt::Debugging::Remote {

class InputModule : public Engine::Cloneable<InputModule, Engine::UI::StandaloneInputModule> {
public:
  enum class InputMode { Mouse = 0, Buttons = 1 };

  InputMode inputMode() const { return InputMode::Mouse; }
  bool ShouldIgnoreEventsOnNoFocus() const;
  bool ForceAutoSelect() const { return false; }

  void Process() override;
};

}  // namespace Qzt::Debugging::Remote
