#include "PlaceholderMainMenu.h"

#include <string_view>

#include "app/AppController.h"
#include "app/FirstMenu.h"
#include "app/FrontendController.h"
#include "core/logging/M.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Application.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/InputControl.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/StandaloneInputModule.h"
#include "engine/localization/Localize.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/controls/VeskoButton.h"
#include "ui/input/VeskoInputManager.h"
#include "ui/menus/MenuFactory.h"

namespace Vesko::App {

namespace {

using namespace Engine;
using namespace Engine::UI;

const Color kBackground(0.09f, 0.11f, 0.16f);
const Color kTitle(0.93f, 0.86f, 0.64f);
const Color kButtonText(0.96f, 0.93f, 0.86f);
// The raised plate's tint per state (its picture is white and greys), the
// sunk plate it shows pressed or selected, and the selection's rim.
const Color kBrass(0.72f, 0.56f, 0.27f);
const Color kBrassLit(0.95f, 0.76f, 0.36f);
// A dark edge keeps the word legible on every look of the plate.
const Color kButtonTextEdge(0.22f, 0.13f, 0.04f, 0.9f);
const Color kBrassDisabled(0.42f, 0.40f, 0.37f, 0.7f);
const Color kBrassSunk(0.56f, 0.42f, 0.18f);
const Color kRim(0.98f, 0.95f, 0.86f);
constexpr float kRimWidth = 10.0f;
// The match interface's kit of pictures. A bundle stays with the tag it was
// first loaded under, and the menu loads it before any match does: under the
// front end's tag, leaving the menus for a match unloaded the kit the match
// draws with (its pictures' textures gone, every kit image a flat slab), so
// the menu holds it under the program-wide tag.
constexpr const char* kKitBundle = "ui_hud";
constexpr const char* kKitTag = "global";
constexpr const char* kRaisedPlate = "UI/Hud/Button";
constexpr const char* kSunkPlate = "UI/Hud/ButtonPressed";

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

// Stretched over its parent, grown by grow on each axis.
RectTransform* Stretched(const char* name, SceneObject* parent, Vector2 grow = {0.0f, 0.0f}) {
  RectTransform* rect = Element(name, parent, {0.0f, 0.0f}, grow);
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  return rect;
}

// An image of a kit picture in a colour, sliced by its border; a flat
// colour when the kit cannot be loaded.
Image* Plate(SceneObject* object, const char* picture, const Color& colour) {
  auto* image = object->AddComponent<Image>();
  image->SetColor(colour);
  using Qzt::ResourceSystem::ResourceSystem;
  std::shared_ptr<Sprite> sprite =
      ResourceSystem::IsInitialized() ? ResourceSystem::Load<Sprite>(picture, kKitBundle, kKitTag) : nullptr;
  if (sprite) {
    const Vector4& border = sprite->border();
    const bool sliced = border.x > 0.0f || border.y > 0.0f || border.z > 0.0f || border.w > 0.0f;
    image->SetSprite(std::move(sprite));
    if (sliced) image->SetType(Image::Type::Sliced);
  }
  return image;
}

// A key or button that moves, or would press, the selection went down.
bool NavigationPressed() {
  using Engine::KeyCode;
  for (KeyCode key : {KeyCode::Tab, KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow,
                      KeyCode::Return, KeyCode::KeypadEnter, KeyCode::Space})
    if (Input::GetKeyDown(key)) return true;
  for (const Gamepad* pad : Gamepad::all()) {
    if (pad->buttonSouth().WasPressedThisFrame()) return true;
    for (const InputControl* directions : {&pad->dpad(), &pad->leftStick()})
      for (const auto& direction : directions->children())
        if (direction->isButton() && direction->WasPressedThisFrame()) return true;
  }
  return false;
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

void PlaceholderMainMenu::RegisterMenus() {
  using namespace Vesko::UI::MenuSystem;
  MenuFactory* factory = MenuFactory::Instance();
  if (!factory) {
    QztLogger::M::LogError("Vesko", "there is no menu factory: the main menu cannot be registered");
    return;
  }
  static_assert(std::string_view(kMenuName) == std::string_view(Vesko::U::kMainAppFirstMenu));
  // A menu system registered afresh (a new application root) has shown no
  // main menu yet, whatever the last one did before it was torn down.
  s_Reached = false;
  factory->Register<PlaceholderMainMenu>();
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

  RectTransform* quitRect = Element(kQuitButtonName, root, {0.0f, kQuitOffsetY}, {kQuitWidth, kQuitHeight});
  SceneObject* quit = quitRect->sceneObject();
  // Drawn in this order: the selection's rim, the sunk plate, the raised
  // plate over it, the word.
  SceneObject* rim = Stretched("SelectionRim", quit, {2.0f * kRimWidth, 2.0f * kRimWidth})->sceneObject();
  Plate(rim, kRaisedPlate, kRim)->SetRaycastTarget(false);
  rim->SetActive(false);
  m_SelectionRim = rim;
  Plate(Stretched("Sunk", quit)->sceneObject(), kSunkPlate, kBrassSunk);
  Image* raised = Plate(Stretched("Raised", quit)->sceneObject(), kRaisedPlate, Color(1.0f, 1.0f, 1.0f));
  TextLabel* word = Label(quit, "", 60.0f, kButtonText);
  word->SetOutlineColor(kButtonTextEdge);
  // The word in the player's language, rewritten when the language changes.
  word->sceneObject()->AddComponent<Engine::Localization::Localize>()->SetTerm(kQuitTerm);

  // The state tints the raised plate alone; the group keeps the word's
  // colour (a button with a group fades the group instead of its label).
  auto* group = quit->AddComponent<CanvasGroup>();
  m_Quit = quit->AddComponent<UI::VeskoButton>();
  m_Quit->SetCanvasGroup(group);
  m_Quit->SetTargetGraphic(raised);
  // Hidden while pressed or selected: the sunk plate shows.
  m_Quit->SetBackground(raised);
  ColorBlock colours = m_Quit->colors();
  colours.normalColor = kBrass;
  colours.highlightedColor = kBrassLit;
  colours.pressedColor = kBrass;
  colours.selectedColor = kBrass;
  colours.disabledColor = kBrassDisabled;
  m_Quit->SetColors(colours);
  m_Quit->SetInteractable(false);
}

void PlaceholderMainMenu::_SelectQuit() {
  UI::VeskoButton* quit = m_Quit.get();
  EventSystem* events = EventSystem::current();
  if (!quit || !events || !quit->IsInteractable()) return;
  if (events->currentSelectedGameObject() != quit->sceneObject()) events->SetSelectedGameObject(quit->sceneObject());
  _ShowSelection();
}

bool PlaceholderMainMenu::_ShowSelection() {
  UI::VeskoButton* quit = m_Quit.get();
  EventSystem* events = EventSystem::current();
  const bool selected = quit && events && events->currentSelectedGameObject() == quit->sceneObject();
  if (SceneObject* rim = m_SelectionRim.get(); rim && rim->activeSelf() != selected) rim->SetActive(selected);
  return selected;
}

void PlaceholderMainMenu::Update() {
  Menu::Update();
  EventSystem* events = EventSystem::current();
  // The pointer and the event system move the selection too.
  const bool selected = _ShowSelection();
  if (!m_Quit.get() || !events) return;
  if (!CanAcceptInput()) {
    m_SelectNextFrame = false;
    return;
  }
  if (m_SelectNextFrame) {
    m_SelectNextFrame = false;
    _SelectQuit();
  } else if (!selected && events->currentSelectedGameObject() == nullptr && NavigationPressed()) {
    m_SelectNextFrame = true;
  }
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
  // A gamepad player finds the entry selected; a keyboard player's first
  // key selects it.
  const UI::Input::VeskoInputManager* input = UI::Input::VeskoInputManager::Instance();
  if (input && input->IsUsingGamePad()) _SelectQuit();
  // The prompt first: the marker stays the boot's last phase.
  QztLogger::M::Log("VQA", kPrompt);
  if (!s_Reached) {
    s_Reached = true;
    QztLogger::M::Log("VQA", kMarker);
  }
}

void PlaceholderMainMenu::OnFocusLost() {
  Menu::OnFocusLost();
  m_SelectNextFrame = false;
  if (UI::VeskoButton* quit = m_Quit.get()) quit->SetInteractable(false);
  _ShowSelection();
}

}  // namespace Vesko::App
