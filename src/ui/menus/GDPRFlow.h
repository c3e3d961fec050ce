#pragma once
// The privacy flow (age gate, then consent), started before the title
// screen. This build has only its placeholder until the front end's privacy
// menus replace it: the flow finishes at once and records no answer, so
// the player counts as a minor without consent and analytics stays off.

#include <functional>

namespace Vesko::UI::MenuSystem {

class GDPRFlow {
public:
  enum class EStep { AGE_GATE = 0 };

  // onFinish is called once when the flow is done (here: at once). force
  // asks the flow again though it was answered before.
  static void Start(EStep step, std::function<void()> onFinish, bool force);
};

}  // namespace Vesko::UI::MenuSystem
