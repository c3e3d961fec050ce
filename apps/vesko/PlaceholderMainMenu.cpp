#include "PlaceholderMainMenu.h"

#include "app/AppController.h"
#include "app/FirstMenu.h"
#include "app/FrontendController.h"
#include "core/logging/M.h"
#include "ui/menus/BootScreenMenu.h"
#include "ui/menus/PlaceholderBootScreens.h"
#include "ui/menus/PlaceholderMenuFactory.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/StandaloneInputModule.h"
#include "engine/ui/text/TextLabel.h"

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

// The menu system's side: shown, it builds the placeholder; closed, it goes.
class PlaceholderMainMenuScreen : public UI::MenuSystem::Menu {
public:
  void OnShown() override {
    if (!m_View.get()) m_View = Ref<SceneObject>(PlaceholderMainMenu::Show()->sceneObject());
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
  void OnClosed() override {
    if (AppController* app = AppController::Instance()) app->PollDeepLinks(false);
    if (SceneObject* view = m_View.get()) Destroy(view);
  }

private:
  Ref<SceneObject> m_View;
};

}  // namespace

std::shared_ptr<UI::MenuSystem::Menu> PlaceholderMainMenu::CreateMenu() {
  return std::make_shared<PlaceholderMainMenuScreen>();
}

bool PlaceholderMainMenu::Reached() { return s_Reached; }

void PlaceholderMainMenu::RegisterMenus(bool headless, bool unattended) {
  using namespace Vesko::UI::MenuSystem;
  auto* factory = dynamic_cast<PlaceholderMenuFactory*>(MenuFactory::Instance());
  if (!factory) {
    QztLogger::M::LogError("Vesko", "the menu system is not the placeholder one: the main menu cannot be registered");
    return;
  }
  factory->Register(Vesko::U::kMainAppFirstMenu, &PlaceholderMainMenu::CreateMenu);
  if (headless) factory->Register(SplashScreen::kMenuName, [] { return std::make_shared<PlaceholderSplashScreen>(0.0f); });
  if (unattended) factory->Register(TitleScreen::kMenuName, [] { return std::make_shared<PlaceholderTitleScreen>(false); });
}

PlaceholderMainMenu* PlaceholderMainMenu::Show() {
  return SceneObject::Create("PlaceholderMainMenu")->AddComponent<PlaceholderMainMenu>();
}

void PlaceholderMainMenu::Awake() {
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

  SceneObject* root = sceneObject();
  root->AddComponent<RectTransform>();
  root->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  // Laid out for 1920 x 1080 and scaled with the window.
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1920.0f, 1080.0f});
  scaler->SetMatchWidthOrHeight(0.5f);
  root->AddComponent<GraphicRaycaster>();

  // No backdrop of its own: the front end's background (the theme's
  // picture) shows behind it.

  Label(Element("Title", root, {0.0f, 160.0f}, {1200.0f, 200.0f})->sceneObject(), "Vesko", 140.0f, kTitle);

  RectTransform* quitRect = Element(kQuitButtonName, root, {0.0f, -140.0f}, {420.0f, 110.0f});
  auto* face = quitRect->sceneObject()->AddComponent<Image>();
  face->SetColor(kButton);
  m_Quit = quitRect->sceneObject()->AddComponent<Button>();
  Label(quitRect->sceneObject(), "Quit", 60.0f, kButtonText);
  m_Quit->onClick().Add([] {
    QztLogger::M::Log("Vesko", "Quit chosen on the main menu");
    Application::Quit(0);
  });

  s_Reached = true;
  QztLogger::M::Log("VQA", "[VQA: MAIN MENU REACHED]");
}

void PlaceholderMainMenu::OnDestroy() { s_Reached = false; }

}  // namespace Vesko::App
