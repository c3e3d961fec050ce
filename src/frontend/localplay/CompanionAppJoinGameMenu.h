#pragma once
// The companion's first screen: the player types the four-character code the
// main screen shows and presses join; the phone connects to the room service
// with the local-play version and joins that room, after which the lobby's
// set-up screens take over. Join can be pressed exactly while the field holds
// four characters.
//
// A warning text under the field links to the game's web page; the first
// time the screen gains focus on a device the warning also shows as a popup
// whose dismiss button stays locked for a few seconds (CompanionAppWarning),
// and the device remembers it ("vz2_CA_warning_shown"). Leaving for the web
// page is always confirmed by a leave-the-app popup, one however fast the
// link is pressed; with no web page configured nothing is opened.
//
// A phone restarted after it was killed in a room is offered the return to
// that room here, as the main menu offers it on the main screen.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/play/PlayScreen.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/Menu.h"
#include "ui/widgets/VeskoInputField.h"

namespace Vesko {
class TpxLinkPressHandler;
}
namespace Vesko::UI::MenuSystem {
class GenericPopup;
}

namespace Vesko::LocalPlay {

class CompanionAppJoinGameMenu : public UI::MenuSystem::Menu {
public:
  static constexpr const char* kMenuName = "CompanionAppJoinGameMenu";
  static constexpr const char* kLogChannel = "CompanionAppJoinGameMenu";
  static constexpr const char* VIEWED_CA_WARNING = "vz2_CA_warning_shown";
  static constexpr const char* kVersionSuffix = "LocalPlay";
  static constexpr int kCodeLength = 4;
  static constexpr const char* kWarningTerm = "CompanionApp/Text/CompanionWarning";
  static constexpr const char* kWarningHeaderTerm = "CompanionApp/Text/CompanionWarningHeader";
  static constexpr const char* kVisitWebsiteTerm = "CompanionApp/Text/VisitWebsiteButton";
  static constexpr const char* kLinkColour = "#1655e6";
  static constexpr const char* kLinkClose = "</u></color></link>";

  // The game's web page (a build setting); empty: the link opens nothing.
  static void SetGameWebPage(std::string url);
  static const std::string& GameWebPage();
  // The markup that opens the warning's link to url.
  static std::string LinkOpen(const std::string& url);

  CompanionAppJoinGameMenu();

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnUnload() override;
  void OnPreShow() override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  void OnPostHide() override;
  void Update() override;

  void _OnSettingsButtonPressed();
  void _OnJoinPressed();
  void _OnCodeValueChanged(const std::string& value);
  void _OnLinkPressed(int linkIndex);
  void CreatePreLinkPopup();

  UI::VeskoButton* JoinButton() const { return m_JoinButton.get(); }
  UI::VeskoButton* SettingsButton() const { return m_SettingsButton.get(); }
  UI::VeskoInputField* CodeField() const { return m_CodeField.get(); }
  Engine::UI::TextLabel* WarningText() const { return m_WarningText.get(); }
  TpxLinkPressHandler* LinkPressHandler() const;
  bool ShowingLinkPrePopup() const { return m_ShowingLinkPrePopup; }

private:
  void _ShowWarningPopup();

  Play::PlayScreen m_Screen;
  Engine::Ref<UI::VeskoButton> m_SettingsButton;
  Engine::Ref<UI::VeskoButton> m_JoinButton;
  Engine::Ref<UI::VeskoInputField> m_CodeField;
  Engine::Ref<Engine::UI::TextLabel> m_WarningText;
  bool m_ShowingLinkPrePopup = false;
  std::uint64_t m_JoinListener = 0;
  std::uint64_t m_CodeListener = 0;
  std::uint64_t m_LinkListener = 0;
};

}  // namespace Vesko::LocalPlay
