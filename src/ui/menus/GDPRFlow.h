#pragma once
// The privacy flow (age gate, then consent), started before the title
// screen. This build has only its placeholder until the front end's privacy
// menus replace it: Start finishes at once and records no answer, so the
// player counts as a minor without consent and analytics stays off. Its
// popups can still be shown and answered (QA scripts and tests do), through
// the menu manager.

#include <functional>
#include <memory>
#include <optional>

#include "ui/menus/Menu.h"

namespace Vesko::UI::MenuSystem {

// The age question, the flow's first screen.
class GDPRAgeGatePopup : public Menu {
public:
  static constexpr const char* kMenuName = "GDPRAgeGatePopup";
};

// The privacy policy to accept or decline, after the age gate.
class GDPRPrivacyPolicyPopup : public Menu {
public:
  static constexpr const char* kMenuName = "GDPRPrivacyPolicyPopup";
};

class GDPRFlow {
public:
  static constexpr const char* kLogChannel = "GDPRFlow";
  // The resource context its popups are made in.
  static constexpr const char* kContextTag = "frontend";
  enum class EStep { AGE_GATE = 0, PRIVACY_POPUP = 1 };

  // onFinish is called once when the flow is done (here: at once). force
  // asks the flow again though it was answered before.
  static void Start(EStep step, std::function<void()> onFinish, bool force);
  // Moves from the open popup to the step's popup: closes it and shows the
  // other, made by the menu factory, as an overlay (nothing is shown
  // without a menu system).
  static void Show(EStep step, const std::shared_ptr<Menu>& popup);
  // Ends the flow from its open popup with the player's answer: closes the
  // popup and records the answer (the placeholder's Start waits for none).
  static void Finish(bool accepted, const std::shared_ptr<Menu>& popup);
  // The answer Finish was given last in this run; none before.
  static std::optional<bool> LastAnswer();
  static void ResetForTests();
};

}  // namespace Vesko::UI::MenuSystem
