/*
 * Builds the front end's first menu in code, fills in its labels and badges before each showing,
 * and opens other menus from its buttons. BuildView makes the elements, OnLoad wires their
 * handlers, OnPreShow refreshes what they display, and the focus methods switch input, music and
 * deep-link polling. Hub events arrive through subscriptions that are made at pre-show and dropped
 * at unload or destruction, and they change the same buttons, badge and avatar. Callbacks handed
 * to the hub, the popups and the cloud storage hold the menu weakly, so a late call finds nothing
 * to act on once the menu is gone. Update runs each frame and drives the carousel, the selection
 * rims and keyboard selection, giving way to an open quit confirmation.
 */
#include "frontend/mainmenu/MainMenu.h"

#include <exception>
#include <sstream>
#include <string_view>
#include <utility>

#include "app/AppController.h"
#include "app/FirstMenu.h"
#include "app/FrontendController.h"
#include "app/VeskoAnalytics.h"
#include "app/audio/AudioSystem.h"
#include "app/platforms/RichPresenceStatus.h"
#include "app/platforms/VeskoOrbixEditorPlatformResolver.h"
#include "core/errors/MissingReferenceException.h"
#include "core/filesystem/Application.h"
#include "core/logging/M.h"
#include "core/storage/FilePersistentStorage.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/ReadOnlyPersistentStorage.h"
#include "core/storage/cloud/CloudSaveResolver.h"
#include "core/storage/cloud/CloudSaveStorage.h"
#include "core/storage/cloud/SyncedSaveData.h"
#include "core/storage/serializers/JsonSerializer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/StandaloneInputModule.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/RTA.h"
#include "frontend/crosspromo/CrossPromoCarousel.h"
#include "game/content/CrossPromo.h"
#include "frontend/UFrontEnd.h"
#include "engine/ui/core/RectTransform.h"
#include "frontend/mainmenu/MainMenuLayout.h"
#include "frontend/profile/ProfileAvatar.h"
#include "frontend/profile/ProfileServices.h"
#include "frontend/popups/CloudSavePopup.h"
#include "frontend/popups/FrontEndPopups.h"
#include "frontend/rejoin/RoomReturnOffer.h"
#include "frontend/tutorials/FTUEController.h"
#include "game/content/Status.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "engine/runtime/Time.h"
#include "game/utils/ULocalization.h"
#include "orbix/HubManager.h"
#include "progression/CaseFiles.h"
#include "progression/VanityController.h"
#include "ui/controls/VeskoButton.h"
#include "ui/input/NavigationPress.h"
#include "ui/input/VeskoInputManager.h"
#include "ui/menus/GDPRFlow.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/menus/settings/SettingsMenu.h"
#include "ui/popups/QuitOptionPopup.h"
#include "ui/widgets/NotificationIcon.h"

namespace Vesko {

namespace {

using QztLogger::M;
using namespace UI::MenuSystem;

const Engine::Color kBackground(0.09f, 0.11f, 0.16f);

// Terms of the labels.
constexpr const char* kPlayTerm = "Buttons/Button/Play";
constexpr const char* kQuitTerm = "Buttons/Button/Quit";
constexpr const char* kCaseFilesTerm = "MainMenu/CaseFiles";
constexpr const char* kSettingsTerm = "MainMenu/Settings";
constexpr const char* kHubSignInTerm = "MainMenu/HubSignIn";
constexpr const char* kHubProfileTerm = "MainMenu/HubProfile";
constexpr const char* kEventPromoTerm = "MainMenu/EventPromo";
constexpr const char* kLeaveAppTerm = "Popups/Text/LeaveAPP";
constexpr const char* kQuitTitleTerm = "Popups/Popup/HeaderQuit";
// The screens the buttons open, made by name.
constexpr const char* kPlayMenu = "PlayMenu";
constexpr const char* kCaseFileSelectionMenu = "CaseFileSelectionMenu";
constexpr const char* kProfileMenu = "ProfileMenu";

// One flag for the whole process, not per menu: OnPreShow raises it and Register lowers it.
bool s_Reached = false;
// The link lives in a function-local static, so it is constructed on first use and can be set
// before any menu exists.
std::string& EventInviteLink() {
  static std::string link;
  return link;
}

// Does nothing for a missing button, and skips the call when the button's own flag already has the
// wanted value, so callers may repeat it freely.
void SetActive(const Engine::Ref<UI::VeskoButton>& button, bool active) {
  if (UI::VeskoButton* b = button.get())
    if (b->sceneObject()->activeSelf() != active) b->sceneObject()->SetActive(active);
}

// Asks about the whole hierarchy, not the button's own flag: a button under a hidden parent counts
// as not shown.
bool IsShown(const Engine::Ref<UI::VeskoButton>& button) {
  UI::VeskoButton* b = button.get();
  return b && b->sceneObject()->activeInHierarchy();
}

// The selection's rim of a brass button follows the event system's selection.
void ShowRim(UI::VeskoButton* button, bool selected) {
  if (!button) return;
  if (Engine::SceneObject* rim = button->sceneObject()->FindChild("SelectionRim"))
    if (rim->activeSelf() != selected) rim->SetActive(selected);
}

// May be null, as may the services it holds, so callers test each before using it.
AppController* App() { return AppController::Instance(); }

}  // namespace

// The hub is fetched through a function at each use instead of being stored, so a hub that appears
// or changes later is picked up at the next call.
MainMenu::MainMenu() : m_HubSource([] { return VeskoOrbixEditorPlatformResolver::GetHubManager(); }) {}

// Covers a menu destroyed without an unload. After OnUnload the call does nothing more, since the
// hub reference is already empty.
MainMenu::~MainMenu() { _UnsubscribeHubEvents(); }

void MainMenu::Register(MenuFactory& factory) {
  // Compares the characters through string_view, as comparing two const char pointers would only
  // compare addresses. If the two names drift apart the build stops here, instead of the first
  // menu failing to be found by name at run time.
  static_assert(std::string_view(kMenuName) == std::string_view(U::kMainAppFirstMenu));
  // A menu system registered afresh (a new application root) has shown no
  // main menu yet, whatever the last one did before it was torn down.
  s_Reached = false;
  factory.Register<MainMenu>();
  RegisterFrontEndPopups(factory);
}

bool MainMenu::Reached() { return s_Reached; }

void MainMenu::SetEventInviteLink(std::string link) { EventInviteLink() = std::move(link); }

void MainMenu::BuildView(Engine::SceneObject* root) {
  using namespace MainMenuLayout;
  // The camera and the event system are made only where none is current, so building the menu in a
  // scene that has them adds no second one.
  if (!Engine::Camera::main()) {
    auto* camera = Engine::SceneObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    camera->sceneObject()->SetTag("MainCamera");
    camera->SetBackgroundColor(kBackground);
  }
  if (!Engine::UI::EventSystem::current()) {
    Engine::SceneObject* events = Engine::SceneObject::Create("EventSystem");
    events->AddComponent<Engine::UI::EventSystem>();
    events->AddComponent<Engine::UI::StandaloneInputModule>();
  }
  // No backdrop of its own: the front end's background (the theme's
  // picture) shows behind it.
  Title(root);
  m_BannerSlot = Slot(root, kBannerSlotName, kBanner);
  m_CarouselSlot = Slot(root, kCarouselSlotName, kCarousel);
  // The carousel is built into the slot made just before it, so the slot must come first. Its
  // records arrive only in OnLoad.
  m_Carousel = std::make_unique<CrossPromoCarousel>(m_CarouselSlot.get());
  m_PlayButton = Button(root, kPlayButtonName, kPlay, kPlayTerm, 80.0f);
  m_CaseFileButton = Button(root, kCaseFileButtonName, kCaseFiles, kCaseFilesTerm, 48.0f);
  // The sub-label made here is the child that OnPreShow and CaseFileCountText look up by the name
  // "SubLabel".
  SubLabel(*m_CaseFileButton);
  m_CaseFileAlert = Badge(*m_CaseFileButton);
  // Its word is the player's name, set before each showing.
  m_ProfileButton = Button(root, kProfileButtonName, kProfile, "", 48.0f);
  m_ProfileAlert = Badge(*m_ProfileButton);
  m_SettingsButton = Button(root, kSettingsButtonName, kSettings, kSettingsTerm, 48.0f);
  m_QuitButton = Button(root, kQuitButtonName, kQuit, kQuitTerm, 52.0f);
  m_OrbixSignInButton = Button(root, kHubSignInButtonName, kHub, kHubSignInTerm, 44.0f);
  m_OrbixProfileButton = Button(root, kHubProfileButtonName, kHub, kHubProfileTerm, 44.0f);
  m_OrbixMsgCount = Badge(*m_OrbixProfileButton);
  m_DiscordEventPromo = Button(root, kEventPromoButtonName, kEventPromo, kEventPromoTerm, 40.0f);
  // Hidden until the hub state or the event's dates show them.
  SetActive(m_OrbixSignInButton, false);
  SetActive(m_OrbixProfileButton, false);
  SetActive(m_DiscordEventPromo, false);

  // Must precede the avatar, whose Build is given the services object that this call creates.
  SetProfileServices(Profile::ProfileServices::FromApplication());
  m_Avatar = Profile::ProfileAvatar::Build(root, *m_ProfileServices);
  if (auto* rect = m_Avatar->sceneObject()->GetComponent<Engine::UI::RectTransform>()) {
    rect->SetAnchoredPosition(kAvatar.centre);
    rect->SetSizeDelta(kAvatar.size);
  }
}

// Whatever hub source the given services carry is replaced below by the menu's own, so the avatar
// and the hub buttons ask the same hub. Since the object is overwritten and not reallocated, this
// may also be called after the avatar was built.
void MainMenu::SetProfileServices(Profile::ProfileServices services) {
  // The header keeps a pointer to these: they change in place.
  if (!m_ProfileServices) m_ProfileServices = std::make_unique<Profile::ProfileServices>();
  *m_ProfileServices = std::move(services);
  // The services belong to the menu, so a strong pointer in this function would make the menu own
  // itself and never be freed. Once the menu is gone the function returns null.
  std::weak_ptr<Menu> weak = weak_from_this();
  m_ProfileServices->hubManager = [weak]() -> std::shared_ptr<Qzt::Hub::HubManager> {
    auto menu = std::dynamic_pointer_cast<MainMenu>(weak.lock());
    return menu ? menu->_Hub() : nullptr;
  };
}

Profile::ProfileAvatar* MainMenu::Avatar() const { return m_Avatar.get(); }

// An empty source counts as no hub, so callers have a single null case to handle.
std::shared_ptr<Qzt::Hub::HubManager> MainMenu::_Hub() const { return m_HubSource ? m_HubSource() : nullptr; }

// [SECTION] Load and unload

namespace {
// Shared by every main menu and kept in a function-local static. Its two functions may be unset,
// so each use tests the one it calls.
MainMenu::BannerHook& Banner() {
  static MainMenu::BannerHook hook;
  return hook;
}
}  // namespace

void MainMenu::SetBannerHook(BannerHook hook) { Banner() = std::move(hook); }

void MainMenu::OnLoad() {
  Menu::OnLoad();
  if (Banner().onLoad) Banner().onLoad(sceneObject());
  // Adds a click handler and records the listener's id for OnUnload. A missing button is skipped,
  // and the handler is a member function pointer called on the menu only if it is still alive.
  const auto wire = [this](Engine::Ref<UI::VeskoButton>& button, void (MainMenu::*handler)()) {
    UI::VeskoButton* b = button.get();
    if (!b) return;
    std::weak_ptr<Menu> weak = weak_from_this();
    const std::uint64_t id = b->onClick().Add([weak, handler] {
      if (auto self = std::dynamic_pointer_cast<MainMenu>(weak.lock())) ((*self).*handler)();
    });
    // Stores the address of the member Ref, not of the button, so OnUnload can ask the Ref again
    // and skip a button that no longer exists. This works only for Refs that are members of the
    // menu, never for a local one.
    m_ButtonListeners.push_back({&button, id});
  };
  wire(m_PlayButton, &MainMenu::_OnClickPlayButton);
  wire(m_ProfileButton, &MainMenu::_OnProfileButtonPressed);
  wire(m_CaseFileButton, &MainMenu::_OnCaseFileButtonPressed);
  wire(m_OrbixSignInButton, &MainMenu::_OnOrbixHUBButtonPressed);
  // Both hub buttons share one handler, because at most one of them is shown at a time and both
  // lead to the hub.
  wire(m_OrbixProfileButton, &MainMenu::_OnOrbixHUBButtonPressed);
  wire(m_SettingsButton, &MainMenu::_OnSettingsButtonPressed);
  wire(m_QuitButton, &MainMenu::OnQuitButtonPressed);
  _ReCheckAchievements();
  if (m_Carousel) {
    // Stays empty without a data store or without records of this type; Init is still called, with
    // an empty list.
    std::vector<std::shared_ptr<DataStore::CrossPromo>> records;
    if (AppController* app = App(); app && app->m_DataStore && app->m_DataStore->HasMetadataOfType(DataStore::EVeskoDataType::CrossPromo))
      records = app->m_DataStore->GetMetadataCollectionArray<DataStore::CrossPromo>(DataStore::EVeskoDataType::CrossPromo);
    m_Carousel->Init(records);
  }
  if (m_DiscordEventPromo.get()) {
    // The event's dates are looked at here, at load, and not on later showings. The click handler
    // is added even when the button is hidden.
    SetActive(m_DiscordEventPromo, U::IsDiscordEventRunning());
    wire(m_DiscordEventPromo, &MainMenu::_OnDiscordPromoButtonPressed);
  }
  // The menus take invitations from here on.
  if (AppController* app = App()) app->BeginPollingInvites();
}

void MainMenu::OnUnload() {
  Menu::OnUnload();
  if (m_Carousel) m_Carousel->Cleanup();
  // Removes exactly the listeners that OnLoad recorded. Clearing the list afterwards keeps a
  // second unload from removing them again, and lets a later load start from none.
  for (ButtonListener& listener : m_ButtonListeners)
    if (UI::VeskoButton* b = listener.button->get()) b->onClick().Remove(listener.id);
  m_ButtonListeners.clear();
  _UnsubscribeHubEvents();
  if (AppController* app = App()) app->PollDeepLinks(false);
}

void MainMenu::_ReCheckAchievements() {
  AppController* app = App();
  // Needs both the themes and the case files; with either missing there is nothing to check.
  if (!app || !app->m_DataStore || !app->m_CaseFiles) return;
  for (const auto& theme : app->m_DataStore->GetAllThemes())
    if (theme) app->m_CaseFiles->ReCheckPageAchievements(theme->UniqueId);
}

// [SECTION] Pre-show

std::string MainMenu::CaseFileCountText() const {
  // Reads the text back from the label instead of counting again, so it gives what is really
  // displayed. The result is empty when the button, its sub-label or the text component is
  // missing.
  const UI::VeskoButton* button = m_CaseFileButton.get();
  Engine::SceneObject* sub = button ? button->sceneObject()->FindChild("SubLabel") : nullptr;
  const auto* label = sub ? sub->GetComponent<Engine::UI::TextLabel>() : nullptr;
  return label ? label->text() : std::string();
}

void MainMenu::OnPreShow() {
  AppController* app = App();
  if (m_Carousel) m_Carousel->Reset();
  if (UI::VeskoButton* profile = m_ProfileButton.get()) profile->SetText(kPlayerName);
  if (UI::VeskoButton* caseFiles = m_CaseFileButton.get()) {
    // Null themes count neither as total nor as complete. With five entries, one of them null, and
    // two finished case files, the label reads "2/4"; without a data store it reads "0/0", and
    // without case files the first number stays 0.
    int themes = 0;
    int complete = 0;
    if (app && app->m_DataStore) {
      for (const auto& theme : app->m_DataStore->GetAllThemes()) {
        if (!theme) continue;
        ++themes;
        if (app->m_CaseFiles && app->m_CaseFiles->AllTasksCompletedForCaseFile(theme->UniqueId)) ++complete;
      }
    }
    if (Engine::SceneObject* sub = caseFiles->sceneObject()->FindChild("SubLabel"))
      if (auto* label = sub->GetComponent<Engine::UI::TextLabel>())
        label->SetText(std::to_string(complete) + "/" + std::to_string(themes));
  }
  _RefreshAvatar();
  if (UI::NotificationIcon* badge = m_ProfileAlert.get())
    badge->SetCount(app && app->m_VanityController ? app->m_VanityController->GetProfileNotificationCount() : 0);
  if (UI::NotificationIcon* badge = m_CaseFileAlert.get())
    badge->SetCount(app && app->m_CaseFiles ? app->m_CaseFiles->GetUncoveredViriCount() : 0);
  // May refresh the avatar a second time, when the hub is logged in.
  _OrbixSetup();
  if (FrontendController* frontend = app ? app->FrontendController() : nullptr)
    frontend->SetBackgroundMode(FrontendController::EBackground::Themed);
  // Set, and the marker logged, only after the labels, badges and hub buttons are filled in, so
  // whoever waits for either finds the menu's contents ready.
  s_Reached = true;
  M::Log("VQA", kMarker);
}

void MainMenu::_RefreshAvatar() {
  if (Profile::ProfileAvatar* avatar = m_Avatar.get()) avatar->Refresh(std::nullopt);
}

// [SECTION] Hub

void MainMenu::_OrbixSetup() {
  std::shared_ptr<Qzt::Hub::HubManager> hub = _Hub();
  if (!hub) {
    M::Log(kChannel, "Pre-show, no hub manager: the hub buttons stay hidden.");
    SetActive(m_OrbixSignInButton, false);
    SetActive(m_OrbixProfileButton, false);
    return;
  }
  // The login state is read directly at each showing, because a login or logout that happened
  // before the subscription below raises no event here.
  if (hub->IsHubLoggedIn()) {
    M::Log(kChannel, "Pre-show, logged-in on orbix.");
    _ManageOrbixButtons(true);
    _UpdateOrbixBadgeState();
    _RefreshAvatar();
  } else {
    M::Log(kChannel, "Pre-show, not logged-in on orbix.");
    _ManageOrbixButtons(false);
  }
  _SubscribeHubEvents(hub);
}

void MainMenu::_SubscribeHubEvents(const std::shared_ptr<Qzt::Hub::HubManager>& hubManager) {
  // Once per hub: showing the menu again adds no second set of handlers.
  if (m_SubscribedHub.lock() == hubManager) return;
  Qzt::Hub::HubManager& hub = *hubManager;
  // Reached only when the hub differs from the subscribed one. The old listeners must go before
  // the new ids overwrite theirs, or they could no longer be removed.
  _UnsubscribeHubEvents();
  std::weak_ptr<Menu> weak = weak_from_this();
  // Each handler locks the menu for the length of its call and does nothing if the menu is gone,
  // so an event raised late cannot reach a destroyed object.
  const auto self = [weak] { return std::dynamic_pointer_cast<MainMenu>(weak.lock()); };
  m_ProfileUpdatedListener = hub.OnHubPlayerProfileUpdated.Add([self](const Qzt::Hub::PublicProfile* profile) {
    if (auto menu = self()) menu->_OnProfileUpdated(profile);
  });
  m_ActivityCountListener = hub.OnActivityCountUpdated.Add([self](int count) {
    if (auto menu = self()) menu->_OnActivityCountUpdated(count);
  });
  m_LoginListener = hub.OnLoginSuccessful.Add([self](const Qzt::Hub::PublicProfile& profile) {
    if (auto menu = self()) menu->_OnOrbixLogin(profile);
  });
  m_LogoutListener = hub.OnLogout.Add([self] {
    if (auto menu = self()) menu->_OnOrbixLogout();
  });
  // The subscription ends with the hub (the menu holds it weakly).
  m_SubscribedHub = hubManager;
}

void MainMenu::_UnsubscribeHubEvents() {
  // If the hub no longer exists, its events and their listeners went with it, and only the ids are
  // left to clear. Resetting the reference makes a repeated call harmless and lets the next
  // pre-show subscribe afresh.
  if (std::shared_ptr<Qzt::Hub::HubManager> hub = m_SubscribedHub.lock()) {
    hub->OnHubPlayerProfileUpdated.Remove(m_ProfileUpdatedListener);
    hub->OnActivityCountUpdated.Remove(m_ActivityCountListener);
    hub->OnLoginSuccessful.Remove(m_LoginListener);
    hub->OnLogout.Remove(m_LogoutListener);
  }
  m_SubscribedHub.reset();
  m_ProfileUpdatedListener = m_ActivityCountListener = m_LoginListener = m_LogoutListener = 0;
}

void MainMenu::_ManageOrbixButtons(bool isLoggedIn) {
  if (!m_OrbixSignInButton.get()) return;
  // A minor, or a player without consent, sees neither hub button, whatever the login state.
  // Otherwise exactly one shows: logged in gives the profile button, logged out the sign-in
  // button. They are laid out in the same place, so both must never be active together.
  const bool allowed = !GDPRFlow::IsMinor() && GDPRFlow::HasGDPRConsent();
  SetActive(m_OrbixSignInButton, allowed && !isLoggedIn);
  SetActive(m_OrbixProfileButton, allowed && isLoggedIn);
}

void MainMenu::_UpdateOrbixBadgeState() {
  if (UI::NotificationIcon* badge = m_OrbixMsgCount.get()) badge->SetCount(m_MsgCount);
}

void MainMenu::_OnProfileUpdated(const Qzt::Hub::PublicProfile* profile) {
  M::Log(kChannel, "_OnProfileUpdated");
  // A null profile reports a failed update: the buttons fall back to the signed-out state and the
  // last stored profile is left as it was.
  if (!profile) {
    M::LogError(kChannel, "_OnProfileUpdated error: true");
    _ManageOrbixButtons(false);
    return;
  }
  // Takes a copy, because the pointer is the event's and is not ours to keep after the handler
  // returns.
  m_Profile = std::make_shared<const Qzt::Hub::PublicProfile>(*profile);
}

void MainMenu::_OnActivityCountUpdated(int count) {
  // The count is kept as well as displayed, so that pre-show and login can fill the badge without
  // waiting for the next event.
  m_MsgCount = count;
  _UpdateOrbixBadgeState();
}

void MainMenu::_OnOrbixLogin(const Qzt::Hub::PublicProfile& profile) {
  std::weak_ptr<Menu> weak = weak_from_this();
  // The callback leads to the choice between two saves. It may come after the menu has closed,
  // hence the weak pointer.
  Qzt::Storage::CloudSave::CloudSaveStorage::DownloadCloudSave([weak] {
    if (auto menu = std::dynamic_pointer_cast<MainMenu>(weak.lock())) menu->_OnResolveRequired();
  });
  _ManageOrbixButtons(true);
  _UpdateOrbixBadgeState();
  _RefreshAvatar();
  VeskoAnalytics::SetOrbixId(profile.Id);
  VeskoAnalytics::LogEvent(Analytics::AnalyticsEvent("LoggedInToOrbix"));
}

void MainMenu::_OnOrbixLogout() {
  _ManageOrbixButtons(false);
  _RefreshAvatar();
}

void MainMenu::_OnOrbixHUBButtonPressed() {
  // With the key unset or 0 the cloud-save popup comes first, and its own callback opens the hub;
  // any other value goes straight to the hub.
  if (Qzt::Storage::PersistentStorage::GetInt(KEY_CLOUD_SAVE_SHOWN, 0) != 0) {
    if (std::shared_ptr<Qzt::Hub::HubManager> hub = _Hub())
      hub->ShowHub(Qzt::Hub::HubManager::EHubTab::Profile, nullptr);
    else
      M::LogWarning(kChannel, "no hub manager: the hub does not open");
    return;
  }
  _ShowOrbixCloudSavePopup();
}

void MainMenu::_ShowOrbixCloudSavePopup() {
  std::shared_ptr<CloudSavePopup> popup = MenuFactory::TryCreateInstance<CloudSavePopup>(kContextTag);
  MenuManager* manager = MenuManager::Instance();
  if (!popup || !manager) {
    M::LogError(kChannel, "the cloud-save popup cannot be shown");
    return;
  }
  // The popup keeps the function given to Init, so a strong pointer to the popup inside it would
  // be a cycle that keeps the popup alive for good.
  std::weak_ptr<CloudSavePopup> weakPopup = popup;
  std::weak_ptr<Menu> weakMenu = weak_from_this();
  popup->Init([weakPopup, weakMenu] {
    // The popup is closed before the hub opens, so it does not stay behind it. If the menu is gone
    // the popup still closes, but no hub opens, since the hub is reached through the menu.
    if (auto shown = weakPopup.lock())
      if (MenuManager* m = MenuManager::Instance()) m->CloseMenu(shown, false);
    auto menu = std::dynamic_pointer_cast<MainMenu>(weakMenu.lock());
    if (std::shared_ptr<Qzt::Hub::HubManager> hub = menu ? menu->_Hub() : nullptr)
      hub->ShowHub(Qzt::Hub::HubManager::EHubTab::Profile, nullptr);
  });
  manager->Show(popup, MenuOptions::Overlay(weak_from_this().lock()));
}

void MainMenu::_OnResolveRequired() {
  using namespace Qzt::Storage;
  using CloudSave::CloudSaveStorage;
  using CloudSave::SyncedSaveData;
  const std::shared_ptr<CloudSave::CloudSaveResolver>& resolver = CloudSaveStorage::CloudSaveResolver();
  // Both copies are needed for a comparison; with one missing, nothing is written and nothing is
  // resolved.
  if (!resolver || !resolver->LocalSave() || !resolver->CloudSave()) {
    M::LogError(kChannel, "Cloud saves: resolve required, but the resolver holds no two copies to choose from");
    return;
  }
  const std::shared_ptr<SyncedSaveData>& local = resolver->LocalSave();
  const std::shared_ptr<SyncedSaveData>& cloud = resolver->CloudSave();
  std::ostringstream line;
  line << "Cloud saves: resolve required - show popup here. " << "Local save timestamp: " << local->Timestamp.ToIso8601()
       << " Cloud save timestamp: " << cloud->Timestamp.ToIso8601();
  M::Log(kChannel, line.str());
  AppController* app = App();
  // A default-built stand-by lets the estimate be computed even when the application has no case
  // files. It must be declared here, because the reference on the next line may bind to it for the
  // rest of the method.
  const CaseFiles fallback;
  const CaseFiles& caseFiles = app && app->m_CaseFiles ? *app->m_CaseFiles : fallback;
  // The estimate reads each copy through a read-only view, so both saves are measured by the same
  // rule without loading either as the live one.
  ReadOnlyPersistentStorage<SyncedSaveData> localView(local);
  ReadOnlyPersistentStorage<SyncedSaveData> cloudView(cloud);
  // The estimate decides, not the timestamps, which are only logged. A local estimate of 12
  // against 9 in the cloud keeps the local copy, 12 against 12 does too, and 9 against 12 keeps
  // the cloud copy even if it is the older one.
  const float localEstimate = caseFiles.GetGameProgressionEstimate(localView);
  const float cloudEstimate = caseFiles.GetGameProgressionEstimate(cloudView);
  // A tie keeps the local copy.
  const bool keepLocal = localEstimate >= cloudEstimate;
  const std::shared_ptr<SyncedSaveData>& kept = keepLocal ? local : cloud;
  const std::shared_ptr<SyncedSaveData>& discarded = keepLocal ? cloud : local;
  // Nothing a player had goes without trace: the other copy stays on disk,
  // in the cache's own form.
  const std::string path = Qzt::FileSystem::Application::persistentDataPath() + "/" + kDiscardedCopyFile;
  try {
    // Written before ManualResolve settles the choice, while both copies are still at hand.
    FilePersistentStorage<SyncedSaveData> file(path, std::make_shared<Serializers::JsonSerializer<SyncedSaveData>>());
    file.SetSaveData(discarded);
    file.WriteToStorage();
    M::Log(kChannel, std::string("Cloud saves: kept the ") + (keepLocal ? "local" : "cloud") +
                         " copy; the other is in " + path);
  } catch (const std::exception& error) {
    // A failed write is logged and goes no further, so the resolve below still takes place.
    M::LogError(kChannel, "Cloud saves: the discarded copy could not be written to " + path + ": " + error.what());
  }
  // The last step: it hands the chosen copy to the cloud storage, and neither estimate nor file is
  // touched afterwards.
  CloudSaveStorage::ManualResolve(kept);
}

// [SECTION] Focus

bool MainMenu::_IsActiveEntry() const {
  // Compares identity, so another main menu on top does not count as this one. False without a
  // manager or an active menu.
  MenuManager* manager = MenuManager::Instance();
  return manager && manager->GetActiveMenu().get() == this;
}

void MainMenu::OnFocusGained() {
  if (Banner().onFocusGained) Banner().onFocusGained();
  AppController* app = App();
  // Play is switched apart from the other buttons, which _SetButtonsInteractable handles without
  // it. It must be interactable before _SelectDefault below, which refuses a disabled button.
  if (UI::VeskoButton* play = m_PlayButton.get()) play->SetInteractable(true);
  if (Audio::AudioSystem* audio = app ? app->AudioSystem() : nullptr) {
    // Either part playing means the front-end music is already under way, so coming back from
    // another menu does not restart it.
    if (!audio->IsAudioPlaying(kMusicIntro) && !audio->IsAudioPlaying(kMusicLoop)) {
      if (audio->PlayMusicWithFollowUp(kMusicIntro, true))
        M::Log(kChannel, std::string("front-end music ") + kMusicIntro + " is playing");
      else
        M::LogError(kChannel, std::string("the front-end music ") + kMusicIntro +
                                  " could not be played (the audio system's reason is above)");
    }
  }
  _SetButtonsInteractable(true);
  const std::shared_ptr<Qzt::Hub::HubManager> hub = _Hub();
  if (hub && hub->IsHubLoggedIn()) {
    std::weak_ptr<Menu> weak = weak_from_this();
    // Asked on every gain of focus while logged in, not only at login, so returning to the menu
    // checks the cloud copy again.
    Qzt::Storage::CloudSave::CloudSaveStorage::DownloadCloudSave([weak] {
      if (auto menu = std::dynamic_pointer_cast<MainMenu>(weak.lock())) menu->_OnResolveRequired();
    });
  } else if (Qzt::Storage::PersistentStorage::GetInt(KEY_CLOUD_SAVE_TRIGGER, 0) == 1) {
    // The trigger value 1 asks for the popup once: it is set back to 0 and saved right away, so
    // the next gain of focus or the next run does not show it again.
    _ShowOrbixCloudSavePopup();
    Qzt::Storage::PersistentStorage::SetInt(KEY_CLOUD_SAVE_TRIGGER, 0);
    Qzt::Storage::PersistentStorage::Save();
  }
  _RefreshAvatar();
  if (app) app->PollDeepLinks(true);
  // Whether this menu is still the active one is asked anew before each step below, since the
  // cloud-save popup or the tutorial just shown may have taken its place.
  if (_IsActiveEntry()) FTUEController::ShowFrontendFtue(EFTUEStep::WELCOME_TO_VESKO, nullptr);
  if (_IsActiveEntry()) RTA::Start(false);
  if (app && app->m_DataStore) Presence::SetRichPresenceStatus(*app->m_DataStore, DataStore::EStatus::InMainMenu);
  if (_IsActiveEntry()) {
    // The base class hears of the focus only if nothing opened above has taken over in the
    // meantime; the same goes for the selection, the prompt log and the room offer.
    Menu::OnFocusGained();
    // A gamepad player finds Play selected; a keyboard player's first key
    // selects it.
    const UI::Input::VeskoInputManager* input = UI::Input::VeskoInputManager::Instance();
    if (input && input->IsUsingGamePad()) _SelectDefault();
    _LogPrompt();
    // A run that ended inside a room is asked whether to go back to it.
    Frontend::RoomReturnOffer::OfferOnMainMenu(SharedAs<Menu>());
  }
}

void MainMenu::OnFocusLost() {
  Menu::OnFocusLost();
  // Drops a selection still waiting for the next frame, so it does not take effect when the menu
  // gets focus back.
  m_SelectNextFrame = false;
  if (UI::VeskoButton* play = m_PlayButton.get()) play->SetInteractable(false);
  _SetButtonsInteractable(false);
  if (AppController* app = App()) app->PollDeepLinks(false);
}

void MainMenu::_SetButtonsInteractable(bool interactable) {
  // Play is left out on purpose of this list: both callers set it themselves.
  for (Engine::Ref<UI::VeskoButton>* button :
       {&m_CaseFileButton, &m_ProfileButton, &m_OrbixSignInButton, &m_OrbixProfileButton, &m_SettingsButton,
        &m_QuitButton, &m_DiscordEventPromo})
    if (UI::VeskoButton* b = button->get()) b->SetInteractable(interactable);
}

void MainMenu::_LogPrompt() const {
  // Collects the texts of the visible buttons in a fixed order, joined by " | ". Three visible
  // buttons A, B and C give "A | B | C"; hidden ones leave no gap, as the separator is added only
  // when something precedes.
  std::string words;
  for (const Engine::Ref<UI::VeskoButton>* button :
       {&m_PlayButton, &m_CaseFileButton, &m_ProfileButton, &m_SettingsButton, &m_OrbixSignInButton,
        &m_OrbixProfileButton, &m_DiscordEventPromo, &m_QuitButton}) {
    if (!IsShown(*button)) continue;
    words += (words.empty() ? "" : " | ") + (*button)->GetText();
  }
  M::Log("VQA", std::string("[VQA: PROMPT ") + kPromptName + "] " + words);
}

// [SECTION] Keys and the selection

void MainMenu::_SelectDefault() {
  UI::VeskoButton* play = m_PlayButton.get();
  Engine::UI::EventSystem* events = Engine::UI::EventSystem::current();
  // A disabled Play is not selected, so calling this without focus changes nothing. The next line
  // leaves an existing selection of Play alone instead of setting it again.
  if (!play || !events || !play->IsInteractable()) return;
  if (events->currentSelectedGameObject() != play->sceneObject()) events->SetSelectedGameObject(play->sceneObject());
}

void MainMenu::Update() {
  Menu::Update();
  if (m_Carousel) m_Carousel->Update(Engine::Time::deltaTime());
  Engine::UI::EventSystem* events = Engine::UI::EventSystem::current();
  // Read once, before anything below changes the selection, so a button selected in this frame
  // gets its rim in the next one.
  Engine::SceneObject* selected = events ? events->currentSelectedGameObject() : nullptr;
  for (const Engine::Ref<UI::VeskoButton>* button :
       {&m_PlayButton, &m_CaseFileButton, &m_ProfileButton, &m_SettingsButton, &m_OrbixSignInButton,
        &m_OrbixProfileButton, &m_DiscordEventPromo, &m_QuitButton})
    if (UI::VeskoButton* b = button->get()) ShowRim(b, selected == b->sceneObject());

  // The quit confirmation takes the keys too: its Quit is selected once it
  // has focus, and it says so.
  if (std::shared_ptr<QuitOptionPopup> popup = m_QuitPopup.lock(); popup && popup->IsOpen()) {
    UI::VeskoButton* quit = popup->QuitButton();
    // Waits until the popup takes input and its Quit is interactable, then selects it and logs
    // once. Without the flag, each frame would force the selection back to Quit and the player
    // could not move to another button.
    if (!m_QuitPromptLogged && quit && quit->IsInteractable() && popup->CanAcceptInput()) {
      m_QuitPromptLogged = true;
      if (events) events->SetSelectedGameObject(quit->sceneObject());
      M::Log("VQA", std::string("[VQA: PROMPT ") + kQuitPromptName + "] " + quit->GetText());
    }
    // While the confirmation is open, the menu's own selection handling must not run, or it could
    // pull the selection back to Play.
    return;
  }
  if (!events) return;
  // A menu that takes no input also forgets a pending selection.
  if (!CanAcceptInput()) {
    m_SelectNextFrame = false;
    return;
  }
  // Selection comes one frame after the key. With nothing selected, a navigation key in frame 10
  // only sets the flag, and frame 11 selects Play. If something is already selected, the key is
  // left to the event system.
  if (m_SelectNextFrame) {
    m_SelectNextFrame = false;
    _SelectDefault();
  } else if (selected == nullptr && UI::Input::NavigationPressedThisFrame()) {
    m_SelectNextFrame = true;
  }
}

// [SECTION] Buttons

std::shared_ptr<Menu> MainMenu::_OpenByName(const std::string& menuName) {
  MenuManager* manager = MenuManager::Instance();
  std::shared_ptr<Menu> menu;
  try {
    // Creation can fail in two ways, by this exception or by returning null; both are logged and
    // end as null for the caller.
    menu = MenuFactory::CreateInstanceByName(menuName, kContextTag);
  } catch (const Qzt::MissingReferenceException& error) {
    M::LogError(kChannel, "the " + menuName + " cannot be opened: " + error.what());
    return nullptr;
  }
  // The manager is checked here as well, so a non-null result also tells the click handlers that
  // they may use MenuManager::Instance() without testing it.
  if (!menu || !manager) {
    M::LogError(kChannel, "the " + menuName + " cannot be opened" + (manager ? "" : " (no menu manager)") +
                              " (the menu factory's reason is above)");
    return nullptr;
  }
  return menu;
}

void MainMenu::_OnClickPlayButton() {
  if (std::shared_ptr<Menu> menu = _OpenByName(kPlayMenu)) MenuManager::Instance()->Show(menu);
}

void MainMenu::_OnProfileButtonPressed() {
  if (std::shared_ptr<Menu> menu = _OpenByName(kProfileMenu)) MenuManager::Instance()->Show(menu);
}

void MainMenu::_OnCaseFileButtonPressed() {
  if (std::shared_ptr<Menu> menu = _OpenByName(kCaseFileSelectionMenu)) MenuManager::Instance()->Show(menu);
}

void MainMenu::_OnSettingsButtonPressed() {
  std::shared_ptr<Menu> menu = _OpenByName(SettingsMenu::kMenuName);
  if (!menu) return;
  // Making a menu by name yields only the base type, so the real type is checked before calling
  // what only the settings menu has.
  auto settings = std::dynamic_pointer_cast<SettingsMenu>(menu);
  if (!settings) {
    M::LogError(kChannel, "the menu made as " + std::string(SettingsMenu::kMenuName) + " is a " +
                              MenuTypeName(menu.get()) + ", not a settings menu");
    return;
  }
  // The front-end set-up comes before Show, so the menu is already prepared when it appears.
  settings->SetupFrontEndMenu();
  MenuManager::Instance()->Show(settings);
}

void MainMenu::_OnDiscordPromoButtonPressed() {
  const std::string& link = EventInviteLink();
  if (link.empty()) {
    M::LogWarning(kChannel, "the event's invitation link is not configured: nothing opens");
    return;
  }
  // The link is not opened directly: the player first gets a two-button popup. Here only its
  // failure to be made is handled.
  std::shared_ptr<QuitOptionPopup> popup = GDPRFlow::CreateTwoButtonPopupForURL(link, kContextTag);
  if (!popup) M::LogError(kChannel, "the event's leave-the-app popup cannot be made");
}

// Back on the first menu has nowhere to return to, so it asks about quitting exactly as the button
// does.
void MainMenu::OnBackPressed() { OnQuitButtonPressed(); }

void MainMenu::OnQuitButtonPressed() {
  // Back and the Quit button can both come again while the confirmation is up; this keeps a second
  // one from being stacked on it. The popup is held weakly, so a closed and released one does not
  // block a new one.
  if (auto open = m_QuitPopup.lock(); open && open->IsOpen()) return;
  std::shared_ptr<QuitOptionPopup> popup = MenuFactory::CreateQuitPopup(
      U::GetLocalization(kLeaveAppTerm), U::GetLocalization(kQuitTerm),
      [](GenericPopup&) {
        // Captures nothing, so the popup keeps no hold on the menu, and quitting works even if the
        // menu has gone.
        M::Log("Vesko", "Quit chosen on the main menu");
        Engine::Application::Quit(0);
      },
      U::GetLocalization(kQuitTitleTerm), GenericPopup::EOptions::ShowCloseButton, kContextTag);
  MenuManager* manager = MenuManager::Instance();
  if (!popup || !manager) {
    M::LogError(kChannel, "the quit confirmation cannot be shown");
    return;
  }
  m_QuitPopup = popup;
  // Cleared for each new popup, so that Update selects and logs its Quit button again.
  m_QuitPromptLogged = false;
  // Over the menu, which stays in sight under the popup's shade (the
  // popup's template would make it a screen of its own).
  manager->Show(popup, MenuOptions::Overlay(weak_from_this().lock()));
}

}  // namespace Vesko
