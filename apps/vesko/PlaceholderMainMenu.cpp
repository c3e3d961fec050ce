#include "PlaceholderMainMenu.h"

#include <string_view>

#include "app/AppController.h"
#include "app/FirstMenu.h"
#include "app/FrontendController.h"
#include "core/logging/M.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/StandaloneInputModule.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/BootScreenMenu.h"
#include "ui/menus/MenuFactory.h"

namespace Vesko::App {

namespace {

using namespace Engine;
using namespace Engine::UI;

const Color kBackground(0.09f, 0.11f, 0.16f);
const Color kTitle(0.93f, 0.86f, 0.64f);
const Color kButton(0.55f, 0.16f, 0.16f);
const Color kButtonText(1.0f, 1.0f, 1.0f);

// A child of the given size at a position from the parent's centre.
RectTransform* Element(const char* name, SceneObject* parent, Vector2 position, Vector2 size) {
  auto* rect = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

TextLabel* Label(SceneObject* parent, const char* text, float size, const Color& colour) {
  RectTransform* rect = Element("Label", parent, {0.0f, 0.0f}, {0.0f, 0.0f});
  // Fills its parent.
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  auto* label = rect->sceneObject()->AddComponent<TextLabel>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetColor(colour);
  label->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
  return label;
}

bool s_Reached = false;
// The menu's own objects, put away while a match is on the screen.
Engine::Ref<SceneObject> s_Root;

}  // namespace

void PlaceholderMainMenu::SetHiddenByMatch(bool hidden) {
  if (SceneObject* root = s_Root.get())
    if (root->activeSelf() == hidden) root->SetActive(!hidden);
}

bool PlaceholderMainMenu::Reached() { return s_Reached; }

UI::VeskoButton* PlaceholderMainMenu::quitButton() const { return m_Quit.get(); }

void PlaceholderMainMenu::RegisterMenus(bool headless, bool unattended) {
  using namespace Vesko::UI::MenuSystem;
  MenuFactory* factory = MenuFactory::Instance();
  if (!factory) {
    QztLogger::M::LogError("Vesko", "there is no menu factory: the main menu cannot be registered");
    return;
  }
  static_assert(std::string_view(kMenuName) == std::string_view(Vesko::U::kMainAppFirstMenu));
  factory->Register<PlaceholderMainMenu>();
  if (headless) factory->Register(SplashScreen::kMenuName, [] { return std::make_shared<SplashScreen>(0.0f); });
  if (unattended) factory->Register(TitleScreen::kMenuName, [] { return std::make_shared<TitleScreen>(false); });
}

void PlaceholderMainMenu::BuildView(SceneObject* root) {
  s_Root = root;
  if (!Camera::main()) {
    auto* camera = SceneObject::Create("Main Camera")->AddComponent<Camera>();
    camera->sceneObject()->SetTag("MainCamera");
    camera->SetBackgroundColor(kBackground);
  }
  if (!EventSystem::current()) {
    SceneObject* events = SceneObject::Create("EventSystem");
    events->AddComponent<EventSystem>();
    events->AddComponent<StandaloneInputModule>();
  }
  // No backdrop of its own: the front end's background (the theme's
  // picture) shows behind it.
  Label(Element("Title", root, {0.0f, 160.0f}, {1200.0f, 200.0f})->sceneObject(), "Vesko", 140.0f, kTitle);

  RectTransform* quitRect = Element(kQuitButtonName, root, {0.0f, -140.0f}, {420.0f, 110.0f});
  quitRect->sceneObject()->AddComponent<Image>()->SetColor(kButton);
  m_Quit = quitRect->sceneObject()->AddComponent<UI::VeskoButton>();
  m_Quit->SetInteractable(false);
  Label(quitRect->sceneObject(), "Quit", 60.0f, kButtonText);
}

void PlaceholderMainMenu::OnLoad() {
  Menu::OnLoad();
  if (UI::VeskoButton* quit = m_Quit.get()) {
    m_QuitListener = quit->onClick().Add([] {
      QztLogger::M::Log("Vesko", "Quit chosen on the main menu");
      Application::Quit(0);
    });
  }
  // The main menu stands on the theme's own front-end picture.
  AppController* app = AppController::Instance();
  if (FrontendController* frontend = app ? app->FrontendController() : nullptr)
    frontend->SetBackgroundMode(FrontendController::EBackground::Themed);
  // The menus take invitations from here on, and deep links while this is up.
  if (app) {
    app->BeginPollingInvites();
    app->PollDeepLinks(true);
  }
}

void PlaceholderMainMenu::OnUnload() {
  Menu::OnUnload();
  if (UI::VeskoButton* quit = m_Quit.get()) quit->onClick().Remove(m_QuitListener);
  m_QuitListener = 0;
  if (AppController* app = AppController::Instance()) app->PollDeepLinks(false);
  s_Reached = false;
}

void PlaceholderMainMenu::OnFocusGained() {
  Menu::OnFocusGained();
  if (UI::VeskoButton* quit = m_Quit.get()) quit->SetInteractable(true);
  if (s_Reached) return;
  s_Reached = true;
  QztLogger::M::Log("VQA", kMarker);
}

void PlaceholderMainMenu::OnFocusLost() {
  Menu::OnFocusLost();
  if (UI::VeskoButton* quit = m_Quit.get()) quit->SetInteractable(false);
}

}  // namespace Vesko::App
