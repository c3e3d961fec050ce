#pragma once
// The front end's hub screen: the application's first menu after the title,
// and the screen the player comes back to after a match. It offers play, the
// case files (with how many are complete), the profile, the settings, the
// platform hub (sign-in while signed out, the hub profile while signed in,
// for a player who is not a minor and has consented, and only when a hub
// manager exists) and quit; it starts the front-end music, keeps the local
// progress in step with the cloud save while the player is signed in, and
// shows the cloud-save popup once when a case-file reward was earned signed
// out. Its carousel advertises the maker's other apps (CrossPromoCarousel);
// the banner slot stays empty until its screen exists.
//
// Hooks in the menu manager's order: load (handlers, achievements, event
// button), pre-show (labels, badges, hub state, themed background, the
// marker "[VQA: MAIN MENU REACHED]"), focus gained (buttons, music, cloud
// save, deep links, tutorial, rate-the-app, rich presence), focus lost. The
// hub's four events are subscribed once, at the first pre-show, and removed
// on unload and on destruction. Each time its buttons become interactable it
// logs "[VQA: PROMPT MainMenu] <the buttons' words>".
//
// The back key asks through the quit confirmation; its Quit ends the program
// in order with code 0. Keys and the gamepad: the first arrow, Tab or submit
// with nothing selected selects Play (a gamepad player finds it selected);
// the arrows move between the buttons.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/Menu.h"

namespace Qzt::Hub {
class HubManager;
struct PublicProfile;
}  // namespace Qzt::Hub
namespace Vesko::UI {
class NotificationIcon;
}  // namespace Vesko::UI
namespace Vesko::UI::MenuSystem {
class QuitOptionPopup;
class MenuFactory;
}  // namespace Vesko::UI::MenuSystem
namespace Engine {
class SceneObject;
}
namespace Vesko::Profile {
class ProfileAvatar;
struct ProfileServices;
}  // namespace Vesko::Profile

namespace Vesko {

class CloudSavePopup;
class CrossPromoCarousel;

class MainMenu : public UI::MenuSystem::Menu {
public:
  static constexpr const char* kMenuName = "MainMenu";
  static constexpr const char* kChannel = "MainMenu";
  static constexpr const char* kMarker = "[VQA: MAIN MENU REACHED]";
  static constexpr const char* kPromptName = "MainMenu";
  static constexpr const char* kQuitPromptName = "QuitPopup";
  static constexpr const char* kContextTag = "frontend";
  // Persistent keys (integers).
  static constexpr const char* KEY_CLOUD_SAVE_TRIGGER = "cloud_save_trigger";
  static constexpr const char* KEY_CLOUD_SAVE_SHOWN = "cloud_save_shown";
  // The copy a conflict resolved without asking leaves behind, beside the
  // cloud-save cache (the previous one is replaced).
  static constexpr const char* kDiscardedCopyFile = "CloudSaveData.discarded.vz2";
  // The front-end music; its loop follows the intro.
  static constexpr const char* kMusicIntro = "Music_FrontEnd_Intro";
  static constexpr const char* kMusicLoop = "Music_FrontEnd_Loop";
  // The profile button's label.
  static constexpr const char* kPlayerName = "VeskoPlayer";

  // Object names of the buttons (QA commands press them by name).
  static constexpr const char* kPlayButtonName = "PlayButton";
  static constexpr const char* kProfileButtonName = "ProfileButton";
  static constexpr const char* kSettingsButtonName = "SettingsButton";
  static constexpr const char* kCaseFileButtonName = "CaseFileButton";
  static constexpr const char* kHubSignInButtonName = "OrbixSignInButton";
  static constexpr const char* kHubProfileButtonName = "OrbixProfileButton";
  static constexpr const char* kEventPromoButtonName = "DiscordEventPromoButton";
  static constexpr const char* kQuitButtonName = "QuitButton";
  static constexpr const char* kCarouselSlotName = "CrossPromoCarouselSlot";
  static constexpr const char* kBannerSlotName = "ExtraCaseFileBannerSlot";

  using HubSource = std::function<std::shared_ptr<Qzt::Hub::HubManager>()>;

  MainMenu();
  ~MainMenu() override;

  // Registers this menu as the application's first menu, with the front-end
  // popups it opens.
  static void Register(UI::MenuSystem::MenuFactory& factory);
  // A main menu has been shown (its pre-show ran) since the menus were last
  // registered.
  static bool Reached();

  // Where the hub manager comes from (the running platform binding's by
  // default); tests hand in a fake one.
  void SetHubSource(HubSource source) { m_HubSource = std::move(source); }
  // What the name-and-avatar header reads (the application's by default;
  // its hub is always the menu's own); tests hand in their own pictures.
  void SetProfileServices(Profile::ProfileServices services);
  // The name-and-avatar header, refreshed before each showing, at each
  // focus and on the hub's sign-in and sign-out.
  Profile::ProfileAvatar* Avatar() const;
  // The invitation link of the event promo button (empty: the button logs
  // and opens nothing).
  static void SetEventInviteLink(std::string link);
  // The banner of the running extra case file, built by the case-file
  // screens: made under the menu's root when it loads, told when it gains focus.
  struct BannerHook {
    std::function<void(Engine::SceneObject* root)> onLoad;
    std::function<void()> onFocusGained;
  };
  static void SetBannerHook(BannerHook hook);

  void BuildView(Engine::SceneObject* root) override;
  void Update() override;
  void OnBackPressed() override;
  void OnLoad() override;
  void OnUnload() override;
  void OnPreShow() override;
  void OnFocusGained() override;
  void OnFocusLost() override;

  // Asks whether to quit; the popup's Quit ends the program with code 0.
  void OnQuitButtonPressed();

  // [SECTION] Button handlers (public for the QA commands and tests).
  void _OnClickPlayButton();
  void _OnProfileButtonPressed();
  void _OnCaseFileButtonPressed();
  void _OnOrbixHUBButtonPressed();
  void _OnSettingsButtonPressed();
  void _OnDiscordPromoButtonPressed();
  // [SECTION] Hub events.
  void _OnProfileUpdated(const Qzt::Hub::PublicProfile* profile);
  void _OnActivityCountUpdated(int count);
  void _OnOrbixLogin(const Qzt::Hub::PublicProfile& profile);
  void _OnOrbixLogout();
  // The cloud save could not choose between the local and the cloud copy.
  void _OnResolveRequired();

  // [SECTION] What the screen shows (tests and QA read them).
  UI::VeskoButton* PlayButton() const { return m_PlayButton.get(); }
  UI::VeskoButton* ProfileButton() const { return m_ProfileButton.get(); }
  UI::VeskoButton* CaseFileButton() const { return m_CaseFileButton.get(); }
  UI::VeskoButton* SettingsButton() const { return m_SettingsButton.get(); }
  UI::VeskoButton* OrbixSignInButton() const { return m_OrbixSignInButton.get(); }
  UI::VeskoButton* OrbixProfileButton() const { return m_OrbixProfileButton.get(); }
  UI::VeskoButton* DiscordEventPromoButton() const { return m_DiscordEventPromo.get(); }
  UI::VeskoButton* QuitButton() const { return m_QuitButton.get(); }
  Engine::SceneObject* CarouselSlot() const { return m_CarouselSlot.get(); }
  CrossPromoCarousel* Carousel() const { return m_Carousel.get(); }
  // The case-file button's count ("1/3").
  std::string CaseFileCountText() const;
  int ActivityCount() const { return m_MsgCount; }
  const std::shared_ptr<const Qzt::Hub::PublicProfile>& LastProfile() const { return m_Profile; }
  // The quit confirmation while it is open.
  std::shared_ptr<UI::MenuSystem::QuitOptionPopup> QuitPopup() const { return m_QuitPopup.lock(); }

private:
  void _ReCheckAchievements();
  void _OrbixSetup();
  void _ManageOrbixButtons(bool isLoggedIn);
  void _UpdateOrbixBadgeState();
  void _ShowOrbixCloudSavePopup();
  void _SubscribeHubEvents(const std::shared_ptr<Qzt::Hub::HubManager>& hub);
  void _UnsubscribeHubEvents();
  void _RefreshAvatar();
  // Opens a menu of the front end by its registered name (its own options);
  // a name the menus cannot make is logged and opens nothing.
  std::shared_ptr<UI::MenuSystem::Menu> _OpenByName(const std::string& menuName);
  // The main menu is the menu manager's active entry (nothing over it).
  bool _IsActiveEntry() const;
  void _SetButtonsInteractable(bool interactable);
  void _LogPrompt() const;
  void _SelectDefault();
  std::shared_ptr<Qzt::Hub::HubManager> _Hub() const;

  Engine::Ref<UI::VeskoButton> m_PlayButton;
  Engine::Ref<UI::VeskoButton> m_ProfileButton;
  Engine::Ref<UI::VeskoButton> m_CaseFileButton;
  Engine::Ref<UI::VeskoButton> m_OrbixSignInButton;
  Engine::Ref<UI::VeskoButton> m_OrbixProfileButton;
  Engine::Ref<UI::NotificationIcon> m_OrbixMsgCount;
  Engine::Ref<UI::VeskoButton> m_SettingsButton;
  Engine::Ref<Engine::SceneObject> m_CarouselSlot;
  std::unique_ptr<CrossPromoCarousel> m_Carousel;
  Engine::Ref<UI::NotificationIcon> m_CaseFileAlert;
  Engine::Ref<UI::NotificationIcon> m_ProfileAlert;
  Engine::Ref<Engine::SceneObject> m_BannerSlot;
  Engine::Ref<UI::VeskoButton> m_DiscordEventPromo;
  Engine::Ref<UI::VeskoButton> m_QuitButton;
  std::unique_ptr<Profile::ProfileServices> m_ProfileServices;
  Engine::Ref<Profile::ProfileAvatar> m_Avatar;
  std::shared_ptr<const Qzt::Hub::PublicProfile> m_Profile;
  int m_MsgCount = 0;

  HubSource m_HubSource;
  // The hub whose events are subscribed, and the subscriptions' ids.
  std::weak_ptr<Qzt::Hub::HubManager> m_SubscribedHub;
  std::uint64_t m_ProfileUpdatedListener = 0;
  std::uint64_t m_ActivityCountListener = 0;
  std::uint64_t m_LoginListener = 0;
  std::uint64_t m_LogoutListener = 0;

  struct ButtonListener {
    Engine::Ref<UI::VeskoButton>* button;
    std::uint64_t id;
  };
  std::vector<ButtonListener> m_ButtonListeners;
  std::weak_ptr<UI::MenuSystem::QuitOptionPopup> m_QuitPopup;
  bool m_QuitPromptLogged = false;
  // A key or button with nothing selected selects Play in the next frame,
  // so that the same press does not also submit it.
  bool m_SelectNextFrame = false;
};

}  // namespace Vesko
