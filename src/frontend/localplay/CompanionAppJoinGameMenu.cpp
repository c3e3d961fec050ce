/*
 * Runs the screen where a companion device enters a room code and joins a local-play game. The
 * widgets are built once, and their listeners then follow the menu's life cycle: Settings is wired
 * from load to unload, Join and the code field from show to hide, and the warning link from its
 * first show to unload. Join is enabled only by a code of full length, and pressing it connects
 * first and hands over the code afterwards. Deferred callbacks hold the menu weakly, so one that
 * fires after the menu is gone does nothing. The game's web page is shared by all instances and is
 * opened only after a confirmation popup.
 */
#include "frontend/localplay/CompanionAppJoinGameMenu.h"

#include <utility>

#include "core/errors/MissingReferenceException.h"
#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "engine/core/Application.h"
#include "engine/localization/Localize.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/localplay/CompanionAppSettingsMenu.h"
#include "frontend/localplay/CompanionAppWarning.h"
#include "frontend/localplay/LocalPlayServices.h"
#include "frontend/mainmenu/MainMenuLayout.h"
#include "frontend/play/PlayServices.h"
#include "frontend/privacy/GDPRLinkText.h"
#include "frontend/rejoin/RoomReturnOffer.h"
#include "game/utils/ULocalization.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/menus/MenuOptions.h"
#include "ui/popups/ConnectionErrorPopup.h"
#include "ui/popups/PopupCommon.h"
#include "ui/popups/PopupView.h"
#include "ui/utils/TpxLinkPressHandler.h"

namespace Vesko::LocalPlay {

namespace {

using QztLogger::M;
using UI::MenuSystem::GenericPopup;
using UI::MenuSystem::MenuFactory;
using UI::MenuSystem::MenuManager;
using UI::MenuSystem::MenuOptions;

constexpr const char* kCodeTerm = "GeneralFrontend/Text/EnterRoomCode";
constexpr const char* kHeadingTerm = "CompanionApp/Text/JoinHeader";
const Engine::Color kFace(0.20f, 0.23f, 0.31f, 1.0f);
const Engine::Color kPlaceholder(0.92f, 0.90f, 0.84f, 0.45f);

// A function-local static is built on first use, so the page can be set before any menu exists. It
// stays empty until SetGameWebPage is called, and the Yes button of the leave-the-app popup tests
// for that.
std::string& WebPage() {
  static std::string page;
  return page;
}

}  // namespace

void CompanionAppJoinGameMenu::SetGameWebPage(std::string url) { WebPage() = std::move(url); }
const std::string& CompanionAppJoinGameMenu::GameWebPage() { return WebPage(); }

// Leaves the link, colour and underline tags open. The caller has to put kLinkClose after the
// linked words, as OnPreShow does by passing the two as a pair of parameters.
std::string CompanionAppJoinGameMenu::LinkOpen(const std::string& url) {
  return "<link=\"" + url + "\"><color=" + kLinkColour + "><u>";
}

CompanionAppJoinGameMenu::CompanionAppJoinGameMenu() : m_Screen(*this, "CompanionAppJoinGame") {}

// Only creates and styles widgets; no listener is attached here. The members filled in here are
// tested for null before later use, because the widgets belong to the scene and not to this menu.
void CompanionAppJoinGameMenu::BuildView(Engine::SceneObject* root) {
  using namespace UI::PopupView;
  Play::PlayScreen::Heading(root, kHeadingTerm);

  Engine::UI::RectTransform* rect = Element("CodeField", root, {0.0f, 150.0f}, {520.0f, 140.0f});
  Engine::SceneObject* object = rect->sceneObject();
  Engine::UI::Image* back = object->AddComponent<Engine::UI::Image>();
  back->SetColor(kFace);
  Engine::UI::TextLabel* text = Label(Stretched("Text", object, 12.0f)->sceneObject(), "", 80.0f, kText);
  Engine::UI::TextLabel* placeholder = Label(Stretched("Placeholder", object, 12.0f)->sceneObject(), "", 44.0f, kPlaceholder);
  placeholder->sceneObject()->AddComponent<Engine::Localization::Localize>()->SetTerm(kCodeTerm);
  auto* field = object->AddComponent<UI::VeskoInputField>();
  field->SetTargetGraphic(back);
  field->SetTextComponent(text);
  field->SetPlaceholder(placeholder);
  field->SetCaretWidth(3.0f);
  // The limit is the same constant that Join compares against, so typing stops exactly at the
  // length that enables the button.
  field->SetCharacterLimit(kCodeLength);
  field->SetContentType(Engine::UI::InputField::ContentType::Alphanumeric);
  m_CodeField = field;

  m_JoinButton = MainMenuLayout::Button(root, "JoinButton", {{0.0f, -20.0f}, {520.0f, 140.0f}}, "Buttons/Button/Join", 56.0f);
  m_SettingsButton = MainMenuLayout::Button(root, "SettingsButton", {{760.0f, 440.0f}, {300.0f, 100.0f}},
                                            "Buttons/Button/Settings", 44.0f);

  Engine::UI::TextLabel* warning =
      Label(Element("WarningText", root, {0.0f, -300.0f}, {1500.0f, 220.0f})->sceneObject(), "", 36.0f, kText);
  // Without rich text the link markup inserted by OnPreShow would show as plain characters.
  warning->SetRichText(true);
  warning->sceneObject()->AddComponent<GDPRLinkText>();
  // GDPRLinkText has to be on the object already, because it is fetched here with GetComponent to
  // become the handler's label.
  warning->sceneObject()->AddComponent<TpxLinkPressHandler>()->SetLabel(
      warning->sceneObject()->GetComponent<GDPRLinkText>());
  m_WarningText = warning;

  // The code field is not registered with the screen, which is why the focus methods switch it on
  // and off themselves.
  for (UI::VeskoButton* b : {m_JoinButton.get(), m_SettingsButton.get()}) m_Screen.AddNavigable(b);
  m_Screen.SetDefault(m_JoinButton.get());
}

// Returns null once the label is gone, so callers test the result.
TpxLinkPressHandler* CompanionAppJoinGameMenu::LinkPressHandler() const {
  Engine::UI::TextLabel* label = m_WarningText.get();
  return label ? label->sceneObject()->GetComponent<TpxLinkPressHandler>() : nullptr;
}

void CompanionAppJoinGameMenu::OnLoad() {
  Menu::OnLoad();
  m_Screen.Wire(m_SettingsButton.get(), [this] { _OnSettingsButtonPressed(); });
}

// The link listener is removed here and not on hide. Its id stays non-zero between shows, and that
// keeps OnPreShow from adding a second one.
void CompanionAppJoinGameMenu::OnUnload() {
  Menu::OnUnload();
  m_Screen.Unwire();
  if (TpxLinkPressHandler* links = LinkPressHandler(); links && m_LinkListener) links->OnLinkPressed.Remove(m_LinkListener);
  m_LinkListener = 0;
}

void CompanionAppJoinGameMenu::OnPreShow() {
  Menu::OnPreShow();
  std::weak_ptr<Menu> weak = weak_from_this();
  // weak_from_this yields the base Menu type, so each callback locks and casts down; the result is
  // null once the menu has been destroyed.
  auto self = [weak] { return std::dynamic_pointer_cast<CompanionAppJoinGameMenu>(weak.lock()); };
  UI::VeskoInputField* field = m_CodeField.get();
  if (UI::VeskoButton* join = m_JoinButton.get()) {
    // An id of 0 means not attached. The test keeps a repeated call without a hide in between from
    // making one press join twice.
    if (!m_JoinListener)
      m_JoinListener = join->onClick().Add([self] {
        if (auto menu = self()) menu->_OnJoinPressed();
      });
    // The field may still hold text from an earlier show, and no change event announces that, so
    // the starting state is worked out here.
    join->SetInteractable(field && static_cast<int>(field->text().size()) == kCodeLength);
  }
  if (field && !m_CodeListener)
    m_CodeListener = field->onValueChanged().Add([self](const std::string& value) {
      if (auto menu = self()) menu->_OnCodeValueChanged(value);
    });
  Play::PlayServices& services = Play::PlayServices::Current();
  if (services.setBackgroundMode) services.setBackgroundMode(FrontendController::EBackground::ThemedBlurred);
  // Built anew on each show, so a page set or a language changed since the last show is picked up.
  if (Engine::UI::TextLabel* warning = m_WarningText.get())
    warning->SetText(U::GetLocalizationWithParams(kWarningTerm, {LinkOpen(GameWebPage()), kLinkClose}));
  if (TpxLinkPressHandler* links = LinkPressHandler()) {
    Engine::Camera* camera = nullptr;
    if (Engine::SceneObject* object = Engine::SceneObject::Find("UICamera"))
      camera = object->GetComponent<Engine::Camera>();
    // The main camera stands in when there is no UICamera object or it carries no camera.
    links->Init(camera ? camera : Engine::Camera::main());
    if (!m_LinkListener)
      m_LinkListener = links->OnLinkPressed.Add([self](int index) {
        if (auto menu = self()) menu->_OnLinkPressed(index);
      });
  }
}

void CompanionAppJoinGameMenu::OnPostHide() {
  Menu::OnPostHide();
  if (UI::VeskoButton* join = m_JoinButton.get(); join && m_JoinListener) join->onClick().Remove(m_JoinListener);
  if (UI::VeskoInputField* field = m_CodeField.get(); field && m_CodeListener)
    field->onValueChanged().Remove(m_CodeListener);
  // The ids are cleared even if a widget has already gone, so the next OnPreShow attaches again.
  m_JoinListener = 0;
  m_CodeListener = 0;
}

void CompanionAppJoinGameMenu::OnFocusGained() {
  Menu::OnFocusGained();
  if (UI::VeskoButton* settings = m_SettingsButton.get()) settings->SetInteractable(true);
  if (UI::VeskoInputField* field = m_CodeField.get()) {
    field->SetInteractable(true);
    // Join is not simply switched on with the other controls: running the length check again keeps
    // it disabled for an incomplete code.
    _OnCodeValueChanged(field->text());
  }
  m_Screen.FocusGained();
  // A missing key reads as 0, so the warning comes up on the first focus. The early return keeps
  // the room return offer from being made on top of it.
  if (Qzt::Storage::PersistentStorage::GetInt(VIEWED_CA_WARNING, 0) == 0) {
    _ShowWarningPopup();
    return;
  }
  Frontend::RoomReturnOffer::OfferOnMainMenu(SharedAs<Menu>());
}

void CompanionAppJoinGameMenu::OnFocusLost() {
  Menu::OnFocusLost();
  m_Screen.SetInteractable(false);
  if (UI::VeskoInputField* field = m_CodeField.get()) field->SetInteractable(false);
  m_Screen.FocusLost();
}

void CompanionAppJoinGameMenu::Update() {
  Menu::Update();
  m_Screen.Update();
}

void CompanionAppJoinGameMenu::_ShowWarningPopup() {
  std::weak_ptr<Menu> weak = weak_from_this();
  std::shared_ptr<GenericPopup> popup;
  try {
    // Uses the same text as the on-screen warning, but with empty strings in place of the link
    // tags; here the website is reached through the first button.
    popup = MenuFactory::CreateTwoButtonPopup(
        U::GetLocalizationWithParams(kWarningTerm, {"", ""}), U::GetLocalization(kWarningHeaderTerm),
        U::GetLocalization(kVisitWebsiteTerm),
        [weak](GenericPopup& self) {
          UI::MenuSystem::CloseSelf(self);
          if (auto menu = std::dynamic_pointer_cast<CompanionAppJoinGameMenu>(weak.lock())) menu->CreatePreLinkPopup();
        },
        U::GetLocalization("Buttons/Button/Ok"), [](GenericPopup& self) { UI::MenuSystem::CloseSelf(self); },
        GenericPopup::EOptions::ShowTitle);
  } catch (const Qzt::MissingReferenceException& error) {
    // After a failure popup stays null and the block that shows it is skipped.
    M::LogError(kLogChannel, std::string("the warning popup cannot be made: ") + error.what());
  }
  MenuManager* manager = MenuManager::Instance();
  if (popup && manager) {
    popup->sceneObject()->AddComponent<CompanionAppWarning>()->Init(*popup);
    manager->Show(popup, MenuOptions::Overlay(SharedAs<Menu>()));
  }
  // Stored without waiting for an answer, so the next focus gain reads 1 and goes on to the room
  // return offer.
  Qzt::Storage::PersistentStorage::SetInt(VIEWED_CA_WARNING, 1);
  Qzt::Storage::PersistentStorage::Save();
}

void CompanionAppJoinGameMenu::_OnSettingsButtonPressed() {
  auto settings = MenuFactory::TryCreateInstance<CompanionAppSettingsMenu>(Play::PlayScreen::kContextTag);
  if (!settings) return;
  settings->SetupFrontEndMenu();
  Play::PlayScreen::Show(settings);
}

void CompanionAppJoinGameMenu::_OnCodeValueChanged(const std::string& value) {
  if (UI::VeskoButton* join = m_JoinButton.get()) join->SetInteractable(static_cast<int>(value.size()) == kCodeLength);
}

// A negative index is ignored, and so is a press while the confirmation is already open. The index
// does not choose a page: index 0 and index 3 lead to the same popup.
void CompanionAppJoinGameMenu::_OnLinkPressed(int linkIndex) {
  if (linkIndex < 0 || m_ShowingLinkPrePopup) return;
  m_ShowingLinkPrePopup = true;
  CreatePreLinkPopup();
}

void CompanionAppJoinGameMenu::CreatePreLinkPopup() {
  std::weak_ptr<Menu> weak = weak_from_this();
  // Lets the link respond again. Both buttons and the failure path below call it, and the weak
  // pointer covers a popup that outlives the menu.
  auto clear = [weak] {
    if (auto menu = std::dynamic_pointer_cast<CompanionAppJoinGameMenu>(weak.lock())) menu->m_ShowingLinkPrePopup = false;
  };
  std::shared_ptr<GenericPopup> popup;
  try {
    popup = MenuFactory::CreateTwoButtonPopup(
        U::GetLocalization("LEGAL/Text/LeaveApp"), U::GetLocalization("LEGAL/Text/HeaderLeaveApp"),
        U::GetLocalization("Buttons/Button/Yes"),
        [clear](GenericPopup& self) {
          // Read when Yes is pressed, not when the popup is made. Whether or not a page opens, the
          // popup then closes.
          const std::string& page = GameWebPage();
          if (page.empty())
            M::Log(kLogChannel, "no web page is configured for the game: nothing is opened");
          else if (!Engine::Application::OpenURL(page))
            M::LogWarning(kLogChannel, "the web page " + page + " could not be opened");
          clear();
          UI::MenuSystem::CloseSelf(self);
        },
        U::GetLocalization("Buttons/Button/No"),
        [clear](GenericPopup& self) {
          clear();
          UI::MenuSystem::CloseSelf(self);
        },
        GenericPopup::EOptions::ShowTitle);
  } catch (const Qzt::MissingReferenceException& error) {
    M::LogError(kLogChannel, std::string("the leave-the-app popup cannot be made: ") + error.what());
  }
  MenuManager* manager = MenuManager::Instance();
  if (!popup || !manager) {
    // With no popup there is no button to reset the flag, and _OnLinkPressed would ignore further
    // presses.
    clear();
    return;
  }
  manager->Show(popup, MenuOptions::Overlay(SharedAs<Menu>()));
}

// Does nothing if no connect service is installed. The result arrives through a callback, by which
// time the menu may be gone; then neither the join nor the error popup follows.
void CompanionAppJoinGameMenu::_OnJoinPressed() {
  Play::PlayServices& services = Play::PlayServices::Current();
  if (!services.connect) return;
  std::weak_ptr<Menu> weak = weak_from_this();
  services.connect(
      weak.lock(),
      [weak](bool connected) {
        auto menu = std::dynamic_pointer_cast<CompanionAppJoinGameMenu>(weak.lock());
        if (!menu) return;
        if (connected) {
          // The code is taken from the field once the connection is up, not at the moment of the
          // press.
          const std::string code = menu->m_CodeField ? menu->m_CodeField->text() : std::string();
          M::Log(kLogChannel, "joining the local-play room " + code);
          if (auto& join = LocalPlayServices::Current().joinLocalGame) join(code);
          return;
        }
        std::shared_ptr<UI::MenuSystem::ConnectionErrorPopup> popup;
        try {
          popup = MenuFactory::CreateInstance<UI::MenuSystem::ConnectionErrorPopup>(Play::PlayScreen::kContextTag);
        } catch (const Qzt::MissingReferenceException& error) {
          M::LogError(kLogChannel, std::string("the connection popup cannot be made: ") + error.what());
        }
        MenuManager* manager = MenuManager::Instance();
        if (!popup || !manager) return;
        // The handler is stored inside the popup's own event, so capturing a shared pointer would
        // make the popup keep itself alive.
        std::weak_ptr<UI::MenuSystem::ConnectionErrorPopup> weakPopup = popup;
        popup->OnBackButtonPressed.Add([weakPopup] {
          if (auto shown = weakPopup.lock()) UI::MenuSystem::CloseSelf(*shown);
        });
        popup->SetText(U::GetLocalization("Popups/Popup/ConnectionRequired"));
        manager->Show(popup, MenuOptions::Overlay(menu));
      },
      true, kVersionSuffix);
}

}  // namespace Vesko::LocalPlay
