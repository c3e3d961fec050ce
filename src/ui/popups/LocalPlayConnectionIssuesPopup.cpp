/*
 * Drives the wait for a lost local-play partner. BuildView creates the text, the loading indicator
 * and two hidden buttons; Init then wires the buttons, chooses the message and either offers
 * quitting at once or starts the countdown. Update runs that countdown and ends it in _OfferQuit,
 * which swaps the indicator for the quit button. Quit hands its work to the application through
 * IPopupTasks, and OpenSettings goes through the menu factory and manager. The match is kept as a
 * plain pointer, so it must outlive the popup's use of it.
 */
#include "ui/popups/LocalPlayConnectionIssuesPopup.h"

#include <algorithm>
#include <optional>
#include <variant>

#include "core/logging/M.h"
#include "engine/json/EnumInfo.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/content/EPlatformType.h"
#include "game/host/IMatchNetwork.h"
#include "game/host/IMatchShell.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/logic/GameContext.h"
#include "game/utils/ULocalization.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/menus/settings/SettingsMenu.h"
#include "ui/popups/IPopupTasks.h"
#include "ui/popups/PopupCommon.h"
#include "ui/popups/PopupView.h"
#include "ui/widgets/VeskoLoadingIndicator.h"

namespace Vesko::UI::MenuSystem {

using namespace PopupView;
using DataStore::EPlatformType;

namespace {

// The room's platform type, when it reads as one: a number, or a member
// name or decimal text.
std::optional<EPlatformType> ReadPlatformType(const Qzt::Network::PropertyValue& value) {
  // A variant holds one alternative at a time, so at most one of these three tests matches; a
  // value of another type leaves the number empty and the result is nullopt.
  std::optional<std::int64_t> number;
  if (const auto* i32 = std::get_if<std::int32_t>(&value)) number = *i32;
  if (const auto* i64 = std::get_if<std::int64_t>(&value)) number = *i64;
  if (const auto* text = std::get_if<std::string>(&value)) {
    const std::optional<EPlatformType> parsed = Engine::Json::EnumParse<EPlatformType>(*text);
    if (!parsed) return std::nullopt;
    number = static_cast<std::int64_t>(*parsed);
  }
  if (!number) return std::nullopt;
  // A number is accepted only if the enum has a name for it, so an unknown platform number reads
  // as nullopt and not as a nameless enum value.
  if (!Engine::Json::EnumName(static_cast<EPlatformType>(*number))) return std::nullopt;
  return static_cast<EPlatformType>(*number);
}

}  // namespace

void LocalPlayConnectionIssuesPopup::BuildView(Engine::SceneObject* root) {
  if (!root) return;
  Shade(root);
  Engine::SceneObject* panel = Panel(root, {1000.0f, 500.0f});
  m_TextToDisplay = Label(Element("Text", panel, {0.0f, 90.0f}, {920.0f, 220.0f})->sceneObject(), "", kTextSize, kText);

  // The indicator and the quit button occupy nearly the same spot (y -140 and -150), so they are
  // meant to be shown in turn: the button starts hidden, and Init and _OfferQuit switch the pair.
  m_LoadingIndicator = LoadingIndicator(panel, {0.0f, -140.0f}, 140.0f)->sceneObject();

  VeskoButton* quit = Button("QuitButton", panel, U::GetLocalization(kQuitButtonTerm), {0.0f, -150.0f});
  quit->SetInteractable(true);
  quit->sceneObject()->SetActive(false);
  m_QuitButton = quit;

  VeskoButton* settings = Button("SettingsButton", panel, "", {440.0f, 190.0f}, {80.0f, 80.0f});
  // The settings button stays hidden and unresponsive until Init has stored the match that
  // OpenSettings passes on.
  settings->SetInteractable(false);
  settings->sceneObject()->SetActive(false);
  m_SettingsButton = settings;
}

// Gives the last part of a localization key, so the two strings must match existing terms: "PC"
// leads to "Popups/PopUp/Companion/WaitingFor/PC". No network, no room properties or no platform
// property all fall back to "Console" silently; a property that is there but unreadable does so
// with a warning.
std::string LocalPlayConnectionIssuesPopup::HostKind(Logic::GameContext& gameContext) {
  Host::IMatchNetwork* network = gameContext.GetMultiplayer();
  if (!network) return "Console";
  const std::optional<Qzt::Network::PropertyMap> properties = network->Controller().GetRoomProperties();
  if (!properties) return "Console";
  const auto found = properties->find(kPlatformTypeProperty);
  if (found == properties->end()) return "Console";
  const std::optional<EPlatformType> type = ReadPlatformType(found->second);
  if (!type)
    QztLogger::M::LogWarning(kPopupChannel, "The room's platform type cannot be read; the host is named a console");
  // An empty optional compares unequal to Steam, so an unreadable type needs no branch of its own.
  return type == EPlatformType::Steam ? "PC" : "Console";
}

void LocalPlayConnectionIssuesPopup::Init(Logic::GameContext& gameContext, bool intentionalLeave) {
  m_GameContext = &gameContext;
  // The flag keeps a repeated Init from adding a second listener, with which one press would queue
  // the close and the clean-up twice.
  if (VeskoButton* quit = m_QuitButton.get(); quit && !m_QuitWired) {
    m_QuitWired = true;
    std::weak_ptr<Menu> self = weak_from_this();
    // The listener holds the popup weakly so that the button does not keep its own popup alive;
    // once the popup is gone the cast yields null and a press does nothing.
    quit->onClick().Add([self] {
      if (auto popup = std::dynamic_pointer_cast<LocalPlayConnectionIssuesPopup>(self.lock())) popup->Quit();
    });
  }
  if (VeskoButton* settings = m_SettingsButton.get()) {
    if (!m_SettingsWired) {
      m_SettingsWired = true;
      std::weak_ptr<Menu> self = weak_from_this();
      settings->onClick().Add([self] {
        if (auto popup = std::dynamic_pointer_cast<LocalPlayConnectionIssuesPopup>(self.lock()))
          popup->OpenSettings();
      });
    }
    settings->sceneObject()->SetActive(true);
    settings->SetInteractable(true);
  }
  // Any application type other than MainBinary gets a text that names the host, with the wording
  // chosen by whether the leave was intentional. The main application shows one text for both
  // cases.
  if (gameContext.Services().Shell->AppType() != Host::EAppType::MainBinary) {
    const std::string host = U::GetLocalization(std::string(kHostTermPrefix) + HostKind(gameContext));
    m_Message = U::GetLocalizationWithParams(intentionalLeave ? kIntentionalLeaveTerm : kWaitingTerm, {host});
  } else {
    m_Message = U::GetLocalization(kMainApplicationTerm);
  }
  if (Engine::UI::TextLabel* label = m_TextToDisplay.get()) label->SetText(m_Message);
  if (intentionalLeave) {
    _OfferQuit();
    return;
  }
  if (VeskoButton* quit = m_QuitButton.get()) quit->sceneObject()->SetActive(false);
  if (Engine::SceneObject* loading = m_LoadingIndicator.get()) loading->SetActive(true);
  // The countdown starts from whatever m_TimeToWait holds, so SetTimeToWait takes effect before or
  // after Init. Zero offers quitting on the next Update.
  m_TimerRunning = true;
}

// Reached from Init after an intentional leave and from Update when time is up. Stopping the timer
// makes later Updates return early.
void LocalPlayConnectionIssuesPopup::_OfferQuit() {
  m_TimerRunning = false;
  if (VeskoButton* quit = m_QuitButton.get()) quit->sceneObject()->SetActive(true);
  if (Engine::SceneObject* loading = m_LoadingIndicator.get()) loading->SetActive(false);
}

void LocalPlayConnectionIssuesPopup::Update() {
  Menu::Update();
  if (!m_TimerRunning) return;
  if (m_TimeToWait > 0.0f) m_TimeToWait -= Engine::Time::deltaTime();
  // The last frame usually overshoots: 0.010 s left minus a 0.016 s frame gives -0.006, which is
  // clamped to 0 so that TimeLeft does not report a negative rest.
  if (m_TimeToWait <= 0.0f) {
    m_TimeToWait = std::max(m_TimeToWait, 0.0f);
    _OfferQuit();
  }
}

void LocalPlayConnectionIssuesPopup::Quit() {
  IPopupTasks* tasks = IPopupTasks::Get();
  // Both the task runner and the match are required before anything is queued, so the popup is not
  // closed without the clean-up following. The log tells which one was absent.
  if (!tasks || !m_GameContext) {
    QztLogger::M::LogError(kPopupChannel, tasks ? "The local-play popup was never given its match"
                                                : "No task runner to leave the local-play match on");
    return;
  }
  // The close is appended before the clean-up, and false leaves the rest of the menu stack in
  // place.
  tasks->AppendCloseMenu(weak_from_this().lock(), false);
  tasks->AppendCleanCurrentGameAndGoToMainMenu(*m_GameContext);
}

void LocalPlayConnectionIssuesPopup::OpenSettings() {
  const std::shared_ptr<SettingsMenu> open = m_SettingsMenu.lock();
  // A settings menu that is not open but still has its scene object counts as present, so repeated
  // presses do not stack a second one.
  if (open && (open->IsOpen() || open->sceneObject())) return;
  MenuManager* manager = MenuManager::Instance();
  auto menu = MenuFactory::TryCreateInstance<SettingsMenu>(kSettingsMenuContext);
  if (!menu || !manager) {
    QztLogger::M::LogError(kPopupChannel, "No settings menu to open from the local-play popup");
    return;
  }
  m_SettingsMenu = menu;
  // The menu receives its match before Show, so it is already set up for in-game use when the
  // manager displays it.
  menu->SetupInGameMenu(m_GameContext);
  // Over this popup, itself an overlay.
  manager->Show(menu, MenuOptions::Overlay());
}

bool LocalPlayConnectionIssuesPopup::QuitOffered() const {
  const VeskoButton* quit = m_QuitButton.get();
  return quit && quit->sceneObject()->activeSelf();
}

bool LocalPlayConnectionIssuesPopup::LoadingShown() const {
  const Engine::SceneObject* loading = m_LoadingIndicator.get();
  return loading && loading->activeSelf();
}

VeskoButton* LocalPlayConnectionIssuesPopup::QuitButton() const { return m_QuitButton.get(); }
VeskoButton* LocalPlayConnectionIssuesPopup::SettingsButton() const { return m_SettingsButton.get(); }

}  // namespace Vesko::UI::MenuSystem
