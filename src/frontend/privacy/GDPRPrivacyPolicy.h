#pragma once
// The privacy popup: the player ticks that they accept the terms of use and
// have read the privacy policy (each label's link opens the leave-the-app
// popup for its page) and confirms; confirm finishes the privacy flow. On
// the Switch and Console variants the ticks give way to buttons that open
// the pages, and confirm is always on; elsewhere confirm needs both ticks.
// The texts follow a change of language at once.

#include <functional>
#include <string>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "ui/menus/GDPRFlow.h"

namespace Engine {
class Camera;
}
namespace Engine::UI {
class TextLabel;
}
namespace Vesko::UI {
class VeskoButton;
class VeskoToggle;
}  // namespace Vesko::UI

namespace Vesko {

class TpxLinkPressHandler;

class GDPRPrivacyPolicy : public UI::MenuSystem::GDPRPrivacyPolicyPopup {
public:
  static constexpr const char* kReachedMarker = "[VQA: PRIVACY POLICY REACHED]";
  static constexpr const char* kHeaderTerm = "LEGAL/Text/PrivacyHeader";
  static constexpr const char* kTermsTerm = "LEGAL/Text/CheckboxToU";
  static constexpr const char* kPrivacyTerm = "LEGAL/Text/CheckboxPP";
  static constexpr const char* kTermsButtonTerm = "LEGAL/Text/TermsOfUse";
  static constexpr const char* kPrivacyButtonTerm = "LEGAL/Text/PrivacyPolicy";
  static constexpr const char* kConfirmTerm = "Buttons/Button/Confirm";
  static constexpr const char* kTickSound = "SFX_Tick";
  static constexpr const char* kLinkClose = "</u></color></link>";
  static constexpr const char* kLinkColour = "#1655e6";

  // Optional; the flow sets neither.
  std::function<void()> OnSuccess;
  std::function<void()> OnFailure;

  // The opening link tag of a label's link.
  static std::string LinkOpen(const std::string& linkId);

  void BuildView(Engine::SceneObject* root) override;
  void OnPreShow() override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  void OnUnload() override;
  void Setup() override;

  void OnConfirmClicked();
  void OnTermsToggled(bool on);
  void OnPrivacyToggled(bool on);
  // A press on a label's link (index 0 or more opens its page).
  void OnTermsLinkPressed(int linkIndex);
  void OnPrivacyLinkPressed(int linkIndex);

  bool TermsFlag() const { return m_TermsFlag; }
  bool PrivacyFlag() const { return m_PPFlag; }
  bool ShowsToggles() const;
  UI::VeskoToggle* TermsToggle() const;
  UI::VeskoToggle* PrivacyToggle() const;
  UI::VeskoButton* ConfirmButton() const;
  UI::VeskoButton* ToSButton() const;
  UI::VeskoButton* PPButton() const;
  Engine::UI::TextLabel* TermsText() const;
  Engine::UI::TextLabel* PrivacyText() const;
  TpxLinkPressHandler* TermsLinks() const;
  TpxLinkPressHandler* PrivacyLinks() const;

private:
  UI::VeskoToggle* BuildTick(const char* name, Engine::SceneObject* parent, float y,
                             Engine::Ref<Engine::UI::TextLabel>& text);
  void ApplyTexts();
  void ApplyVariant();
  void UpdateConfirm();

  Engine::Ref<UI::VeskoToggle> m_TermsToggle;
  Engine::Ref<Engine::UI::TextLabel> m_TermsText;
  Engine::Ref<UI::VeskoToggle> m_PPToggle;
  Engine::Ref<Engine::UI::TextLabel> m_PPText;
  Engine::Ref<UI::VeskoButton> m_ConfirmButton;
  Engine::Ref<UI::VeskoButton> m_ToSButton;
  Engine::Ref<UI::VeskoButton> m_PPButton;
  Engine::Ref<UI::VeskoButton> m_ToSButtonOneButtonContainer;
  Engine::Ref<Engine::SceneObject> m_ToggleContainer;
  Engine::Ref<Engine::SceneObject> m_TwoButtonsContainer;
  Engine::Ref<Engine::SceneObject> m_OneButtonContainer;
  Engine::Ref<Engine::UI::TextLabel> m_Header;
  Engine::Ref<Engine::Camera> m_UICamera;
  bool m_TermsFlag = false;
  bool m_PPFlag = false;
  bool m_SetUp = false;
  Engine::ListenerId m_LanguageListener = 0;
};

}  // namespace Vesko
