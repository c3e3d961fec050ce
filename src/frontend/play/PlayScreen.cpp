/*
 * Handles button listeners, selection and prompt logging for a menu that owns a PlayScreen, and
 * offers static helpers that create, show and close menus and build common widgets. The owner
 * wires its buttons and lists them as navigable, then forwards its focus changes and its Update.
 * m_Navigable drives interactability, the rims, the prompt and the fallback selection, so a button
 * left out of it gets none of these. A key press with nothing selected travels through
 * m_SelectNextFrame to _SelectDefault one Update later.
 */
#include "frontend/play/PlayScreen.h"

#include <utility>

#include "core/errors/MissingReferenceException.h"
#include "core/logging/M.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/InputControl.h"
#include "engine/localization/Localize.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/mainmenu/MainMenuLayout.h"
#include "ui/input/VeskoInputManager.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/menus/MenuOptions.h"
#include "ui/popups/PopupView.h"

namespace Vesko::Play {

namespace {

using QztLogger::M;

const Engine::Color kHeading(0.93f, 0.86f, 0.64f);
const Engine::Color kFrameNormal(0.10f, 0.08f, 0.05f, 0.8f);
const Engine::Color kFrameSelected(0.98f, 0.90f, 0.55f, 1.0f);

// True in the frame in which a navigation or confirm key, the pad's south button, or a direction
// of the d-pad or left stick goes down. Holding one does not count again.
bool NavigationPressed() {
  using Engine::Input;
  using Engine::KeyCode;
  for (KeyCode key : {KeyCode::Tab, KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow,
                      KeyCode::Return, KeyCode::KeypadEnter, KeyCode::Space})
    if (Input::GetKeyDown(key)) return true;
  for (const Engine::Gamepad* pad : Engine::Gamepad::all()) {
    if (pad->buttonSouth().WasPressedThisFrame()) return true;
    // Both controls are read through their children, and only those that act as buttons are asked,
    // which leaves plain axes out.
    for (const Engine::InputControl* directions : {&pad->dpad(), &pad->leftStick()})
      for (const auto& direction : directions->children())
        if (direction->isButton() && direction->WasPressedThisFrame()) return true;
  }
  return false;
}

// A null button counts as not shown, so callers may pass a reference's get() unchecked.
bool Shown(const UI::VeskoButton* button) { return button && button->sceneObject()->activeInHierarchy(); }

}  // namespace

PlayScreen::PlayScreen(UI::MenuSystem::Menu& menu, std::string promptName)
    : m_Menu(menu), m_PromptName(std::move(promptName)) {}

// The listeners are removed here too, in case the owner never called Unwire; a second call finds
// an empty list and does nothing.
PlayScreen::~PlayScreen() { Unwire(); }

// The menu must already be owned by a shared_ptr, because the weak pointer taken here is what the
// click tests later. A null button or an empty handler is ignored, so optional buttons need no
// check by the caller.
void PlayScreen::Wire(UI::VeskoButton* button, std::function<void()> handler) {
  if (!button || !handler) return;
  std::weak_ptr<UI::MenuSystem::Menu> weak = m_Menu.weak_from_this();
  const std::uint64_t id = button->onClick().Add([weak, handler = std::move(handler)] {
    if (weak.lock()) handler();
  });
  // The id is kept with the button because removal needs both. Wiring the same button twice adds
  // two listeners, and both run.
  m_Listeners.push_back({button, id});
}

void PlayScreen::Unwire() {
  // A button that no longer exists gives null and is skipped; its entry still goes with the clear
  // below.
  for (Listener& listener : m_Listeners)
    if (UI::VeskoButton* button = listener.button.get()) button->onClick().Remove(listener.id);
  m_Listeners.clear();
}

void PlayScreen::AddNavigable(UI::VeskoButton* button) {
  if (button) m_Navigable.emplace_back(button);
}

void PlayScreen::SetInteractable(bool interactable) {
  for (const Engine::Ref<UI::VeskoButton>& ref : m_Navigable)
    if (UI::VeskoButton* button = ref.get()) button->SetInteractable(interactable);
}

// Only a gamepad player gets a selection at once; with other input the first navigation key brings
// it, through Update. The prompt is logged in both cases, after the buttons should have been made
// interactable.
void PlayScreen::FocusGained() {
  const UI::Input::VeskoInputManager* input = UI::Input::VeskoInputManager::Instance();
  if (input && input->IsUsingGamePad()) _SelectDefault();
  LogPrompt();
}

// Drops a selection still pending from the last key press, so that it does not take effect after
// focus has moved elsewhere.
void PlayScreen::FocusLost() { m_SelectNextFrame = false; }

// Joins the screen's own words and then the texts of shown, interactable, non-empty buttons. The
// separator goes in only when something precedes it: words A and B with a button C give "A | B |
// C", and with no words at all the line starts at C.
void PlayScreen::LogPrompt() const {
  std::string words;
  if (m_PromptWords)
    for (const std::string& word : m_PromptWords()) words += (words.empty() ? "" : " | ") + word;
  for (const Engine::Ref<UI::VeskoButton>& ref : m_Navigable) {
    const UI::VeskoButton* button = ref.get();
    if (!Shown(button) || !button->IsInteractable() || button->GetText().empty()) continue;
    words += (words.empty() ? "" : " | ") + button->GetText();
  }
  M::Log("VQA", "[VQA: PROMPT " + m_PromptName + "] " + words);
}

// Takes the default if it is shown and interactable, else the first navigable button that is, in
// the order they were added. With no candidate or no event system the current selection stays.
void PlayScreen::_SelectDefault() {
  Engine::UI::EventSystem* events = Engine::UI::EventSystem::current();
  UI::VeskoButton* target = m_Default.get();
  if (!Shown(target) || !target->IsInteractable()) {
    target = nullptr;
    for (const Engine::Ref<UI::VeskoButton>& ref : m_Navigable)
      if (Shown(ref.get()) && ref->IsInteractable()) {
        target = ref.get();
        break;
      }
  }
  if (!events || !target) return;
  // Selecting the object that is already selected is avoided, so calling this again changes
  // nothing.
  if (events->currentSelectedGameObject() != target->sceneObject()) events->SetSelectedGameObject(target->sceneObject());
}

void PlayScreen::Update() {
  Engine::UI::EventSystem* events = Engine::UI::EventSystem::current();
  Engine::SceneObject* selected = events ? events->currentSelectedGameObject() : nullptr;
  // The rims are set before the input check below, so they follow the selection even while the
  // menu accepts no input. The selection was read at the top: a key in frame 1 sets the flag,
  // frame 2 selects the default, and its rim lights in frame 3.
  for (const Engine::Ref<UI::VeskoButton>& ref : m_Navigable) {
    UI::VeskoButton* button = ref.get();
    if (!button) continue;
    // A button without a child of this name simply has no rim to switch.
    if (Engine::SceneObject* rim = button->sceneObject()->FindChild("SelectionRim")) {
      const bool on = selected == button->sceneObject();
      if (rim->activeSelf() != on) rim->SetActive(on);
    }
  }
  if (!events || !m_Menu.CanAcceptInput()) {
    // A key pressed before input was blocked must not select something once input comes back.
    m_SelectNextFrame = false;
    return;
  }
  // A key with nothing selected selects the default in the next frame, so
  // that the same press does not also submit it.
  if (m_SelectNextFrame) {
    m_SelectNextFrame = false;
    // A selected object that has become inactive counts as no selection; otherwise hiding the
    // selected button would leave the keys without a way back.
    _SelectDefault();
  } else if ((selected == nullptr || !selected->activeInHierarchy()) && NavigationPressed()) {
    m_SelectNextFrame = true;
  }
}

// Both ways of failing, a null from the factory and a MissingReferenceException, end as a logged
// null, which Show accepts and answers with false. Other exceptions pass through to the caller.
std::shared_ptr<UI::MenuSystem::Menu> PlayScreen::Create(const std::string& menuName, const char* channel) {
  using UI::MenuSystem::MenuFactory;
  try {
    std::shared_ptr<UI::MenuSystem::Menu> menu = MenuFactory::CreateInstanceByName(menuName, kContextTag);
    if (!menu) M::LogError(channel, "the " + menuName + " cannot be opened (the menu factory's reason is above)");
    return menu;
  } catch (const Qzt::MissingReferenceException& error) {
    M::LogError(channel, "the " + menuName + " cannot be opened: " + error.what());
    return nullptr;
  }
}

bool PlayScreen::Show(const std::shared_ptr<UI::MenuSystem::Menu>& menu,
                      const std::shared_ptr<UI::MenuSystem::Menu>& parent) {
  UI::MenuSystem::MenuManager* manager = UI::MenuSystem::MenuManager::Instance();
  if (!menu || !manager) return false;
  if (parent)
    manager->Show(menu, UI::MenuSystem::MenuOptions::Overlay(parent));
  else
    manager->Show(menu);
  return true;
}

// Needs a menu owned by a shared_ptr, since the manager is given a shared pointer; without one, or
// without a manager, nothing happens.
void PlayScreen::Close(UI::MenuSystem::Menu& menu) {
  if (UI::MenuSystem::MenuManager* manager = UI::MenuSystem::MenuManager::Instance())
    if (auto self = menu.weak_from_this().lock()) manager->CloseMenu(self, false);
}

UI::VeskoButton* PlayScreen::BackButton(Engine::SceneObject* root) {
  return MainMenuLayout::Button(root, "BackButton", {{-760.0f, -460.0f}, {300.0f, 100.0f}}, kBackTerm, 44.0f);
}

PlayScreen::EntryLook PlayScreen::EntryButton(Engine::SceneObject* parent, const char* name, Engine::Vector2 centre,
                                              Engine::Vector2 size, const std::string& term, float textSize) {
  auto* rect = Engine::SceneObject::Create(name, parent)->AddComponent<Engine::UI::RectTransform>();
  rect->SetAnchoredPosition(centre);
  rect->SetSizeDelta(size);
  EntryLook look;
  // The anchors span the parent, so the size delta is added to the entry's size. For an entry of
  // 300 by 100 the normal frame is 308 by 108 and the selected one 320 by 120, which is why the
  // selected rim shows around the normal one.
  const auto frame = [&](const char* frameName, const Engine::Color& colour, float grow) {
    auto* f = Engine::SceneObject::Create(frameName, rect->sceneObject())->AddComponent<Engine::UI::RectTransform>();
    f->SetAnchorMin({0.0f, 0.0f});
    f->SetAnchorMax({1.0f, 1.0f});
    f->SetSizeDelta({grow, grow});
    auto* image = f->sceneObject()->AddComponent<Engine::UI::Image>();
    image->SetColor(colour);
    // The frames reach past the button and must not catch pointer events meant for it or its
    // neighbours.
    image->SetRaycastTarget(false);
    return f->sceneObject();
  };
  look.normal = frame("FrameNormal", kFrameNormal, 8.0f);
  look.selected = frame("FrameSelected", kFrameSelected, 20.0f);
  look.selected->SetActive(false);
  // Made after the frames so that it lies over them. It fills the entry's own size, leaving only
  // the rims visible around it.
  look.button = MainMenuLayout::Button(rect->sceneObject(), "Button", {{0.0f, 0.0f}, size}, term, textSize);
  look.button->SetInteractable(true);
  return look;
}

// The text and placeholder labels are built first because the input field is handed pointers to
// them. Both start empty: the placeholder is filled by its Localize component, the text by what
// the player types.
UI::VeskoInputField* PlayScreen::CodeField(Engine::SceneObject* root, const char* name, Engine::Vector2 centre,
                                           Engine::Vector2 size, float textSize, float placeholderSize,
                                           const std::string& placeholderTerm, int characterLimit) {
  using namespace UI::PopupView;
  static const Engine::Color kFace(0.20f, 0.23f, 0.31f, 1.0f);
  static const Engine::Color kPlaceholder(0.92f, 0.90f, 0.84f, 0.45f);
  Engine::SceneObject* object = Element(name, root, centre, size)->sceneObject();
  Engine::UI::Image* back = object->AddComponent<Engine::UI::Image>();
  back->SetColor(kFace);
  Engine::UI::TextLabel* text = Label(Stretched("Text", object, 12.0f)->sceneObject(), "", textSize, kText);
  Engine::UI::TextLabel* placeholder =
      Label(Stretched("Placeholder", object, 12.0f)->sceneObject(), "", placeholderSize, kPlaceholder);
  placeholder->sceneObject()->AddComponent<Engine::Localization::Localize>()->SetTerm(placeholderTerm);
  auto* field = object->AddComponent<UI::VeskoInputField>();
  // The background image doubles as the field's target graphic, so state changes of the field show
  // on the same face.
  field->SetTargetGraphic(back);
  field->SetTextComponent(text);
  field->SetPlaceholder(placeholder);
  field->SetCaretWidth(3.0f);
  field->SetCharacterLimit(characterLimit);
  field->SetContentType(Engine::UI::InputField::ContentType::Alphanumeric);
  return field;
}

void PlayScreen::Heading(Engine::SceneObject* root, const std::string& term) {
  auto* rect = Engine::SceneObject::Create("Heading", root)->AddComponent<Engine::UI::RectTransform>();
  rect->SetAnchoredPosition({0.0f, 440.0f});
  rect->SetSizeDelta({1400.0f, 120.0f});
  auto* label = rect->sceneObject()->AddComponent<Engine::UI::TextLabel>();
  label->SetFontSize(80.0f);
  label->SetColor(kHeading);
  label->SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
  label->SetRaycastTarget(false);
  // An empty term adds no Localize component, and the heading is then left without text.
  if (!term.empty()) rect->sceneObject()->AddComponent<Engine::Localization::Localize>()->SetTerm(term);
}

}  // namespace Vesko::Play
