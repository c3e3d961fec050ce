/*
 * Builds the buttons of a note toolbar, places and links them, and turns their presses into events
 * for the owner of the bar. FillToolbarButtons works out the tools, makes the buttons and binds
 * them; LayoutToolbar has to follow, because filling neither places nor links them. A press on the
 * sidebar first changes the active button and the submenu, then goes out as an event, while the
 * floating bar keeps no active button and sends the event alone. m_AllButtons is the list that
 * binding, searching, clearing and note display share. A change of control scheme comes in from
 * the input manager and leads back to LayoutToolbar, which ends in SetupNavigation.
 */
#include "views/virisheet/ViriSheetToolbar.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <typeinfo>

#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/content/VeskoDataStore.h"
#include "game/content/ViriSheetAssistantMode.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "presentation/steps/audio/FeedbackAudio.h"
#include "presentation/steps/common/FeedbackLT.h"
#include "ui/input/VeskoInputManager.h"
#include "ui/navigation/NavigationKeepingTypes.h"
#include "ui/navigation/VeskoInputUtils.h"
#include "ui/utils/UScene.h"
#include "views/virisheet/ItemPlayerHypothesisView.h"
#include "views/virisheet/ViriSheetToolBarFocusPlane.h"
#include "views/virisheet/ViriSheetToolButton.h"

namespace Vesko::View {

using Data::EViriSheetNote;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Tween::EGlidexEase;
using Engine::Tween::Glidex;
using UI::Input::EControlScheme;
using UI::Input::VeskoInputManager;

ViriSheetToolbar::ViriSheetToolbar() { UI::Input::NavigationKeepingTypes::Register(typeid(ViriSheetToolbar)); }

// A copy keeps the buttons (the copy points them at its own) but listens
// to nothing until it starts or is filled.
ViriSheetToolbar::ViriSheetToolbar(const ViriSheetToolbar& other)
    : Cloneable(other),
      m_LayoutParams(other.m_LayoutParams),
      m_BehaviourOptions(other.m_BehaviourOptions),
      m_ToolButtonTemplate(other.m_ToolButtonTemplate),
      m_ToolButtonContainer(other.m_ToolButtonContainer),
      m_SubmenuToolButtonTemplate(other.m_SubmenuToolButtonTemplate),
      m_SubmenuToolButtonContainer(other.m_SubmenuToolButtonContainer),
      m_FocusPlane(other.m_FocusPlane),
      m_BackgroundImage(other.m_BackgroundImage),
      m_UnstyledColour(other.m_UnstyledColour),
      m_HasUnstyledColour(other.m_HasUnstyledColour),
      m_CloseInputIndicatorParent(other.m_CloseInputIndicatorParent),
      m_ToolButtons(other.m_ToolButtons),
      m_SubmenuToolButtons(other.m_SubmenuToolButtons),
      m_ControlScheme(other.m_ControlScheme),
      m_ToolbarStatus(other.m_ToolbarStatus),
      m_SubmenuStatus(other.m_SubmenuStatus),
      m_AllButtons(other.m_AllButtons),
      m_SubmenuToolButton(other.m_SubmenuToolButton),
      m_ActiveToolButton(other.m_ActiveToolButton) {
  // m_InputManager is left out of the list above and starts null, so _AttachInputManager does not
  // take the copy for one already attached and subscribes it in its own right.
  UI::Input::NavigationKeepingTypes::Register(typeid(ViriSheetToolbar));
}

// After OnDestroy this does nothing more, since the first detach has set m_InputManager to null.
ViriSheetToolbar::~ViriSheetToolbar() { _DetachInputManager(); }

ViriSheetToolButton* ViriSheetToolbar::ActiveToolButton() const { return m_ActiveToolButton.get(); }
ViriSheetToolButton* ViriSheetToolbar::SubmenuToolButton() const { return m_SubmenuToolButton.get(); }
ViriSheetToolBarFocusPlane* ViriSheetToolbar::FocusPlane() const { return m_FocusPlane.get(); }

// ---------------------------------------------------------------------------
// [SECTION] Control scheme

void ViriSheetToolbar::Start() { _AttachInputManager(); }

// An input manager made after the toolbar started is found when it is
// enabled again.
void ViriSheetToolbar::OnEnable() { _AttachInputManager(); }

void ViriSheetToolbar::OnDestroy() {
  _DetachInputManager();
  BindToolbarButtons(false);
}

// Runs from both Start and OnEnable, so it returns early when the manager is the one already
// listened to. With no manager at hand the present subscription, if there is one, stays as it is.
void ViriSheetToolbar::_AttachInputManager() {
  VeskoInputManager* manager = VeskoInputManager::Instance();
  if (!manager || manager == m_InputManager.get()) return;
  _DetachInputManager();
  m_InputManager = manager;
  manager->ControlSchemeChangedEvent.Add(this, &ViriSheetToolbar::InputManagerOnControlSchemeChanged);
  // A scheme taken before this toolbar listened still counts.
  const EControlScheme current = manager->IsUsingGamePad() ? EControlScheme::Gamepad : EControlScheme::KeyboardMouse;
  // Laid out only on a difference: a new toolbar holds KeyboardMouse, so attaching while the
  // keyboard is in use causes no layout here, and attaching while a gamepad is in use does.
  if (current != m_ControlScheme) InputManagerOnControlSchemeChanged(current);
}

// The pointer is read before the reference is cleared, because Remove still needs it. A second
// call finds null and does nothing.
void ViriSheetToolbar::_DetachInputManager() {
  VeskoInputManager* manager = m_InputManager.get();
  m_InputManager = nullptr;
  if (manager) manager->ControlSchemeChangedEvent.Remove(this, &ViriSheetToolbar::InputManagerOnControlSchemeChanged);
}

void ViriSheetToolbar::InputManagerOnControlSchemeChanged(EControlScheme scheme) {
  m_ControlScheme = scheme;
  LayoutToolbar();
}

// ---------------------------------------------------------------------------
// [SECTION] Tools

std::vector<ViriSheetChangeManualAction> ViriSheetToolbar::OwnerTools(Logic::GameContext& gameContext,
                                                                      const std::string& ownerId, bool withSubmenu,
                                                                      std::vector<ViriSheetChangeManualAction>& numbers) {
  // Stays null when the game data, the owner or the store is missing, and then no tool is held
  // back.
  std::shared_ptr<DataStore::ViriSheetAssistantMode> mode;
  const Data::GameData* gameData = gameContext.GetGameData();
  const auto owner = gameData ? gameData->GetPlayerById(ownerId) : nullptr;
  if (const DataStore::VeskoDataStore* store = gameContext.GetDataStore(); store && owner)
    mode = store->GetViriSheetAssistantMode(owner->AssistantModeId());
  // Without a known mode the assistant sets nothing: every tool is offered.
  const auto assisted = [&mode](EViriSheetNote note) { return mode && mode->AllowsChange(note); };

  using A = EViriSheetActionType;
  std::vector<ViriSheetChangeManualAction> tools{{A::NoteChange, EViriSheetNote::Tick},
                                                 {A::NoteChange, EViriSheetNote::Cross},
                                                 {A::NoteChange, EViriSheetNote::HesitantCross},
                                                 {A::NoteChange, EViriSheetNote::HesitantTick}};
  if (!assisted(EViriSheetNote::Eye)) tools.emplace_back(A::NoteChange, EViriSheetNote::Eye);
  tools.emplace_back(A::Eraser, EViriSheetNote::None);
  numbers.clear();
  // The shift gives each number its own bit: 128 << 1 = 256 for the first, up to 128 << 7 = 16384
  // for the seventh. The list was cleared just before, so the caller's old entries never survive,
  // even when no numbers are offered.
  if (!assisted(EViriSheetNote::Numbers))
    for (int n = 1; n <= 7; ++n) numbers.emplace_back(A::NoteChange, static_cast<EViriSheetNote>(128u << n));
  // A submenu without numbers would open on nothing, so its button depends on them as well as on
  // the caller.
  if (withSubmenu && !numbers.empty()) tools.emplace_back(A::Submenu, EViriSheetNote::None);
  return tools;
}

void ViriSheetToolbar::FillToolbarButtons(Logic::GameContext& gameContext, const std::string& ownerId) {
  // Emptied first because make only appends. The tools go in before the numbers, and the searches
  // and the default selection below follow that order.
  m_AllButtons.clear();
  using A = EViriSheetActionType;
  std::vector<ViriSheetChangeManualAction> numbers;
  const std::vector<ViriSheetChangeManualAction> tools = OwnerTools(gameContext, ownerId, !_IsFloating(), numbers);

  const auto make = [this](const std::vector<ViriSheetChangeManualAction>& set,
                           std::vector<Engine::Ref<ViriSheetToolButton>>& buttons, ViriSheetToolButton* templ,
                           Engine::UI::RectTransform* container) {
    U::CreateInstances(static_cast<int>(set.size()), buttons, templ, container);
    // Bounded by both sizes, so a set that got fewer buttons than tools never reads past the end.
    for (std::size_t i = 0; i < set.size() && i < buttons.size(); ++i) {
      ViriSheetToolButton* button = buttons[i].get();
      if (!button) continue;
      button->sceneObject()->SetActive(true);
      button->Init(set[i]);
      m_AllButtons.push_back(button);
    }
  };
  make(tools, m_ToolButtons, m_ToolButtonTemplate.get(), m_ToolButtonContainer.get());
  make(numbers, m_SubmenuToolButtons, m_SubmenuToolButtonTemplate.get(), m_SubmenuToolButtonContainer.get());

  // Has to come after both make calls, which fill the list searched here, and before ClearToolbar,
  // which resets this button's secondary symbol. A floating bar asks for no submenu tool, so the
  // result is null there and later uses check for it.
  m_SubmenuToolButton = _FindToolButton(A::Submenu);
  BindToolbarButtons(true);
  ClearToolbar();
}

void ViriSheetToolbar::BindToolbarButtons(bool bind) {
  for (const auto& ref : m_AllButtons) {
    ViriSheetToolButton* button = ref.get();
    if (!button) continue;
    // Removed before every add, whatever bind says; this is what keeps a repeated bind from
    // delivering one press twice.
    button->OnButtonPressed.Remove(this, &ViriSheetToolbar::_OnToolButtonPressed);
    button->OnCancelPressed.Remove(this, &ViriSheetToolbar::_OnToolButtonCancelled);
    if (!bind) continue;
    button->OnButtonPressed.Add(this, &ViriSheetToolbar::_OnToolButtonPressed);
    button->OnCancelPressed.Add(this, &ViriSheetToolbar::_OnToolButtonCancelled);
  }
  if (ViriSheetToolBarFocusPlane* plane = m_FocusPlane.get()) {
    plane->OnPlaneClicked.Remove(this, &ViriSheetToolbar::_OnFocusPlaneClicked);
    if (bind) plane->OnPlaneClicked.Add(this, &ViriSheetToolbar::_OnFocusPlaneClicked);
  }
}

ViriSheetToolButton* ViriSheetToolbar::_FindToolButton(EViriSheetActionType type) const {
  for (const auto& ref : m_AllButtons)
    if (ViriSheetToolButton* button = ref.get(); button && button->ActionType() == type) return button;
  return nullptr;
}

// Compares the whole note value, not single bits: a mask made of several notes does not find the
// button of one of them.
ViriSheetToolButton* ViriSheetToolbar::_FindToolButton(EViriSheetNote note) const {
  for (const auto& ref : m_AllButtons)
    if (ViriSheetToolButton* button = ref.get(); button && button->ToolAction() && button->ToolAction()->NoteToApply == note)
      return button;
  return nullptr;
}

// Resets what is selected but leaves the submenu's status and position alone. Focus is dropped
// too, so the plane no longer points at the last cell.
void ViriSheetToolbar::ClearToolbar() {
  m_ActiveToolButton = nullptr;
  for (const auto& ref : m_AllButtons)
    if (ViriSheetToolButton* button = ref.get()) button->SetSelected(false);
  if (ViriSheetToolButton* numbers = m_SubmenuToolButton.get()) numbers->SetSecondary(nullptr);
  if (ViriSheetToolBarFocusPlane* plane = m_FocusPlane.get()) plane->SetFocusTarget(nullptr);
}

// The plane and the submenu container are switched explicitly along with the bar, so neither
// depends on being a child of it. IsEnabled reads the bar's own object only.
void ViriSheetToolbar::SetEnabled(bool enabled) {
  sceneObject()->SetActive(enabled);
  if (ViriSheetToolBarFocusPlane* plane = m_FocusPlane.get()) plane->sceneObject()->SetActive(enabled);
  if (Engine::UI::RectTransform* submenu = m_SubmenuToolButtonContainer.get()) submenu->sceneObject()->SetActive(enabled);
}

bool ViriSheetToolbar::IsEnabled() const { return sceneObject()->activeSelf(); }

void ViriSheetToolbar::SetSymbolAtlas(const std::shared_ptr<Engine::SpriteSheet>& atlas) {
  // The templates get the atlas too, for the buttons that FillToolbarButtons makes from them
  // later.
  for (const auto& button : {m_ToolButtonTemplate, m_SubmenuToolButtonTemplate})
    if (ViriSheetToolButton* b = button.get()) b->m_HypothesisAtlas = atlas;
  for (const auto& button : m_AllButtons)
    if (ViriSheetToolButton* b = button.get()) b->m_HypothesisAtlas = atlas;
}

void ViriSheetToolbar::Stylise(std::shared_ptr<Engine::Sprite> background) {
  Engine::UI::Image* image = m_BackgroundImage.get();
  if (!image) return;
  // A style's picture in its own colours, stretched by its border; without
  // one the bar's own plain colour again.
  if (!m_HasUnstyledColour) {
    // Taken on the first call only. A later call could find the white that a style has set and
    // would keep that as the plain colour.
    m_UnstyledColour = image->color();
    m_HasUnstyledColour = true;
  }
  image->SetColor(background ? Engine::Color(1.0f, 1.0f, 1.0f, 1.0f) : m_UnstyledColour);
  if (background && background->border() != Engine::Vector4(0.0f)) image->SetType(Engine::UI::Image::Type::Sliced);
  // Moved last: background is empty afterwards, and the colour and border tests above still have
  // to read it.
  image->SetSprite(std::move(background));
}

// ---------------------------------------------------------------------------
// [SECTION] Layout

void ViriSheetToolbar::LayoutToolbar() {
  const _ToolbarLayoutParams& p = m_LayoutParams;
  const Utils::RectOffsetF& b = p.ToolbarBorder;
  Engine::UI::RectTransform* container = m_ToolButtonContainer.get();
  const float containerWidth = container ? container->rect().width : 0.0f;
  const bool floating = _IsFloating();
  const bool twoColumns = floating && !m_SubmenuToolButtons.empty();

  // x counts from the container's middle and y downwards from its top. With borders of 20 left and
  // 60 right in a container 400 wide, the column's centre is (20 - 60) / 2 = -20 and its width 400
  // - 80 = 320.
  float columnX = (b.left() - b.right()) / 2.0f;
  float columnWidth = containerWidth - (b.left() + b.right());
  const float half = columnWidth / 2.0f;
  const float gap = p.ToolButtonSpacing / 2.0f;
  // Continuing with width 320 and a spacing of 15: half is 160 and gap 7.5, so this column's
  // centre moves to -20 - 83.75 = -103.75 and its width becomes 152.5. The numbers' column gets
  // the centre 63.75 and the same width, which leaves exactly 15 between the two.
  if (twoColumns) {
    columnX -= (half + gap) / 2.0f;
    columnWidth = half - gap;
  }
  // Holds the top edge of the next row, while Layout takes the row's centre. With no top border,
  // height 150 and spacing 15, the first centre is -75, the next top edge -165 and the second
  // centre -240.
  float mainY = -b.top();
  for (const auto& ref : m_ToolButtons) {
    if (ViriSheetToolButton* button = ref.get())
      button->Layout({columnX, mainY - p.ToolButtonHeight / 2.0f}, {columnWidth, p.ToolButtonHeight});
    // Also steps down for a missing button, whose row then stays empty.
    mainY -= p.ToolButtonHeight + p.ToolButtonSpacing;
  }

  float numberX = 0.0f;
  float numberWidth = 0.0f;
  float numberY = 0.0f;
  if (floating) {
    numberY = -b.top();
    numberX = (half + gap) / 2.0f + (b.left() - b.right()) / 2.0f;
    numberWidth = half - gap;
  } else {
    // The sidebar's numbers sit in a container of their own, so they are measured against its
    // width and borders, not the main container's.
    const Utils::RectOffsetF& s = p.SubmenuBorder;
    Engine::UI::RectTransform* submenu = m_SubmenuToolButtonContainer.get();
    numberY = -s.top();
    numberX = (s.left() - s.right()) / 2.0f;
    numberWidth = (submenu ? submenu->rect().width : 0.0f) - (s.left() + s.right());
  }
  for (const auto& ref : m_SubmenuToolButtons) {
    if (ViriSheetToolButton* button = ref.get())
      button->Layout({numberX, numberY - p.SubmenuButtonHeight / 2.0f}, {numberWidth, p.SubmenuButtonHeight});
    numberY -= p.SubmenuButtonHeight + p.SubmenuButtonSpacing;
  }

  if (!floating) {
    ViriSheetToolButton* numbers = m_SubmenuToolButton.get();
    Engine::UI::RectTransform* submenu = m_SubmenuToolButtonContainer.get();
    // Lines the submenu up with the button that opens it. This needs the tool loop above to have
    // placed that button already. Only y is set; x belongs to the slide of the submenu.
    if (numbers && submenu)
      if (Engine::UI::RectTransform* rect = numbers->Rect())
        submenu->SetAnchoredPosition({submenu->anchoredPosition().x, rect->anchoredPosition().y});
    SetupNavigation();
    return;
  }
  // The lower of the two columns decides. Six tools at 165 a row end at -990 and seven numbers at
  // 190 a row at -1330, so with no top border and a bottom border of 10 the height is 1340. The
  // end includes the spacing after the last row. Without numbers numberY stays at the top border
  // and the tools decide.
  float height = std::fabs(std::min(mainY, numberY) - b.bottom());
  const bool gamepad = m_ControlScheme == EControlScheme::Gamepad;
  // The glyph is also hidden here when the scheme goes back to the keyboard, and the bar then
  // loses the extra height because height is worked out afresh on each layout.
  if (Engine::UI::RectTransform* glyph = m_CloseInputIndicatorParent.get()) {
    if (gamepad) glyph->SetSizeDelta({containerWidth, p.InputIndicatorSpacing});
    glyph->sceneObject()->SetActive(gamepad);
  }
  if (gamepad) height += p.InputIndicatorSpacing;
  if (auto* rect = GetComponent<Engine::UI::RectTransform>()) rect->SetSizeDelta({containerWidth, height});
  SetupNavigation();
}

// ---------------------------------------------------------------------------
// [SECTION] Navigation

void ViriSheetToolbar::SetupNavigation() {
  using UI::Input::INavigable;
  using UI::Input::VeskoInputUtils;
  // Leaves out missing buttons, so the rows linked below are counted by live buttons and no null
  // reaches the navigation helpers.
  const auto live = [](const std::vector<Engine::Ref<ViriSheetToolButton>>& buttons) {
    std::vector<INavigable*> out;
    for (const auto& ref : buttons)
      if (ViriSheetToolButton* button = ref.get()) out.push_back(button);
    return out;
  };
  const std::vector<INavigable*> tools = live(m_ToolButtons);
  const std::vector<INavigable*> numbers = live(m_SubmenuToolButtons);
  VeskoInputUtils::CreateVerticalNavigationForNavigables(tools);
  // Only the sidebar depends on the submenu's status; the floating bar's numbers are on show
  // whatever it holds.
  if (!_IsFloating() && m_SubmenuStatus != EToolbarStatus::Open) {
    // A closed submenu's numbers are out of reach.
    for (INavigable* number : numbers) number->SetNavigation({});
    return;
  }
  VeskoInputUtils::CreateVerticalNavigationForNavigables(numbers);
  // The code below relies on this: size() - 1 would wrap round on an empty list, and front() needs
  // an element.
  if (tools.empty() || numbers.empty()) return;
  const auto link = [](INavigable* from, Engine::UI::MoveDirection direction, INavigable* to) {
    VeskoInputUtils::SetNavigableNeighbour(direction, from, to);
  };
  if (_IsFloating()) {
    // Side by side: each row's neighbour, the shorter column's last one below it.
    for (std::size_t i = 0; i < tools.size(); ++i) link(tools[i], Engine::UI::MoveDirection::Right, numbers[std::min(i, numbers.size() - 1)]);
    // With six tools and seven numbers, the seventh number's index 6 is cut to 5 and leads back to
    // the sixth tool.
    for (std::size_t i = 0; i < numbers.size(); ++i) link(numbers[i], Engine::UI::MoveDirection::Left, tools[std::min(i, tools.size() - 1)]);
    return;
  }
  // Only the opener leads into the submenu, at its first number, while each number leads straight
  // back to the opener.
  if (ViriSheetToolButton* opener = m_SubmenuToolButton.get()) {
    link(opener, Engine::UI::MoveDirection::Right, numbers.front());
    for (INavigable* number : numbers) link(number, Engine::UI::MoveDirection::Left, opener);
  }
}

Engine::SceneObject* ViriSheetToolbar::GetDefaultNavigable() {
  // Presses set an active button on the sidebar only, so a floating bar goes on to the first
  // navigable button, tools before numbers.
  if (ViriSheetToolButton* active = m_ActiveToolButton.get(); active && active->IsNavigable()) return active->sceneObject();
  for (const auto& ref : m_AllButtons)
    if (ViriSheetToolButton* button = ref.get(); button && button->IsNavigable()) return button->sceneObject();
  return nullptr;
}

// ---------------------------------------------------------------------------
// [SECTION] Presses

void ViriSheetToolbar::_OnToolButtonPressed(ViriSheetToolButton* button) {
  if (!button) return;
  if (!_IsFloating()) {
    if (button == m_SubmenuToolButton.get()) {
      const ViriSheetToolButton* active = m_ActiveToolButton.get();
      // A number stays active while its submenu opens and closes, but another tool is dropped.
      // Picking that other tool had closed the submenu, so the toggle below normally opens it.
      if (active && !(active->ToolAction() && active->ToolAction()->IsNumberNote())) _ChangeActiveButton(nullptr);
      ChangeSubmenuStatus(m_SubmenuStatus == EToolbarStatus::Closed ? EToolbarStatus::Open : EToolbarStatus::Closed,
                          0.0f);
    } else {
      _ChangeActiveButton(button);
    }
  }
  // The tool is copied: a handler may rebuild the buttons.
  const ViriSheetChangeManualAction tool = button->ToolAction() ? *button->ToolAction() : ViriSheetChangeManualAction(
                                                                                           EViriSheetActionType::None,
                                                                                           EViriSheetNote::None);
  // Sent after the selection has changed, so a handler that reads ActiveToolButton sees the new
  // state. The event also comes when a second press has just dropped the tool; the active button
  // tells the two cases apart. The bar itself is still used on the next line, so a handler must
  // not destroy it during the call.
  OnToolButtonPressed.Invoke(this, tool);
  if (_IsFloating() && m_BehaviourOptions.AutoCloseOnToolbarButtonPressed) OnToolbarCloseButtonPressed.Invoke(this);
}

// The gamepad's cancel closes the floating bar, as its glyph says.
void ViriSheetToolbar::_OnToolButtonCancelled(ViriSheetToolButton* /*button*/) {
  if (_IsFloating()) OnToolbarCloseButtonPressed.Invoke(this);
}

void ViriSheetToolbar::_OnFocusPlaneClicked(ViriSheetToolBarFocusPlane* /*plane*/) {
  OnToolbarCloseButtonPressed.Invoke(this);
}

// Keeps at most one tool active. The old button is deselected before the new one is selected, and
// the Numbers button's secondary symbol follows whether the active tool is a number.
void ViriSheetToolbar::_ChangeActiveButton(ViriSheetToolButton* button) {
  ViriSheetToolButton* active = m_ActiveToolButton.get();
  ViriSheetToolButton* numbers = m_SubmenuToolButton.get();
  // Null drops the active tool, as pressing it again does.
  if (button == active || !button) {
    if (active) active->SetSelected(false);
    m_ActiveToolButton = nullptr;
    if (numbers) numbers->SetSecondary(nullptr);
    // Checked for being open, so that dropping a tool does not start a closing slide on a submenu
    // that is closed already.
    if (m_BehaviourOptions.SubmenuClosesOnSubmenuAction && m_SubmenuStatus == EToolbarStatus::Open)
      ChangeSubmenuStatus(EToolbarStatus::Closed, 0.0f);
    return;
  }
  if (active) active->SetSelected(false);
  m_ActiveToolButton = button;
  button->SetSelected(true);
  const bool number = button->ToolAction() && button->ToolAction()->IsNumberNote();
  if (number) {
    // The secondary action and m_ActiveToolButton must be set before the submenu closes:
    // ChangeSubmenuStatus reads both to decide what the Numbers button shows and whether it looks
    // selected.
    if (numbers) numbers->SetSecondary(button->ToolAction());
    // The delay lets the pressed number's selection animation run before the submenu slides away.
    if (m_BehaviourOptions.SubmenuClosesOnSubmenuAction)
      ChangeSubmenuStatus(EToolbarStatus::Closed, ViriSheetToolButton::SelectionAnimationSpeed);
  } else {
    // A tool outside the submenu closes it whatever SubmenuClosesOnSubmenuAction says.
    ChangeSubmenuStatus(EToolbarStatus::Closed, 0.0f);
    if (numbers) numbers->SetSecondary(nullptr);
  }
}

// ---------------------------------------------------------------------------
// [SECTION] Submenu

void ViriSheetToolbar::ChangeSubmenuStatus(EToolbarStatus status, float delay) {
  // Stored first because SetupNavigation reads it to decide whether the numbers can be reached.
  m_SubmenuStatus = status;
  SetupNavigation();
  ViriSheetToolButton* numbers = m_SubmenuToolButton.get();
  if (status == EToolbarStatus::Closed) {
    CreateCloseSubmenuFeedback(delay);
    if (numbers && numbers->SecondaryAction()) numbers->ShowSecondary(true, delay);
    if (numbers) {
      const ViriSheetToolButton* active = m_ActiveToolButton.get();
      // While closed, the Numbers button stands in for the hidden number buttons and looks
      // selected only if one of them is active. While open it is always selected.
      numbers->SetSelected(active && active->ToolAction() && active->ToolAction()->IsNumberNote());
    }
    return;
  }
  // The caller's delay counts for closing only; opening starts at once.
  CreateOpenSubmenuFeedback(0.0f);
  if (numbers) {
    numbers->ShowPrimary(true, 0.0f);
    numbers->SetSelected(true);
  }
}

Feedback::FeedbackPtr ViriSheetToolbar::CreateOpenSubmenuFeedback(float delay) {
  if (!_IsFloating())
    if (Engine::UI::RectTransform* submenu = m_SubmenuToolButtonContainer.get())
      Glidex::MoveLocalX(submenu->sceneObject(), 0.0f, AnimationDuration)
          .SetEase(EGlidexEase::EaseOutCubic)
          .SetDelay(delay);
  return std::make_shared<Feedback::ParallelFeedback>();
}

// The closed position is the submenu's own width to the left of the open one at 0: a submenu 400
// wide slides to -400. A floating bar has nothing to slide and just returns the empty step.
Feedback::FeedbackPtr ViriSheetToolbar::CreateCloseSubmenuFeedback(float delay) {
  if (!_IsFloating())
    if (Engine::UI::RectTransform* submenu = m_SubmenuToolButtonContainer.get())
      Glidex::MoveLocalX(submenu->sceneObject(), -submenu->rect().width, AnimationDuration)
          .SetEase(EGlidexEase::EaseInCubic)
          .SetDelay(delay);
  return std::make_shared<Feedback::ParallelFeedback>();
}

// ---------------------------------------------------------------------------
// [SECTION] Open and close

namespace {

// A step waiting for the tween made on the object when it starts (none
// once the object is gone).
Feedback::FeedbackPtr TweenStep(Engine::SceneObject* object,
                                std::function<Engine::Tween::GlidexDescr&(Engine::SceneObject*)> tween) {
  Engine::Ref<Engine::SceneObject> target(object);
  return std::make_shared<Feedback::FeedbackLT>(
      [target, tween = std::move(tween)]() -> Engine::Tween::GlidexDescr* {
        Engine::SceneObject* o = target.get();
        // The address of the returned reference is passed on, so a tween function must return the
        // descriptor it got from Glidex and never a local object.
        return o ? &tween(o) : nullptr;
      },
      true);
}

}  // namespace

Feedback::FeedbackPtr ViriSheetToolbar::CreateOpenToolbarFeedback() {
  m_ToolbarStatus = EToolbarStatus::Open;
  auto steps = std::make_shared<Feedback::ParallelFeedback>();
  steps->Add(std::make_shared<Feedback::FeedbackAudio>(kOpenSound));
  // A floating bar grows to full scale, while the sidebar slides along x to its resting place at
  // 0. The close feedback below undoes each in the same way.
  if (_IsFloating()) {
    steps->Add(TweenStep(sceneObject(), [](Engine::SceneObject* o) -> Engine::Tween::GlidexDescr& {
      return Glidex::Scale(o, Vector3(1.0f, 1.0f, 1.0f), FloatingToolbarOpenCloseDuration)
          .SetEase(EGlidexEase::EaseOutCubic);
    }));
  } else {
    steps->Add(TweenStep(sceneObject(), [](Engine::SceneObject* o) -> Engine::Tween::GlidexDescr& {
      return Glidex::MoveLocalX(o, 0.0f, RegularToolbarOpenCloseDuration).SetEase(EGlidexEase::EaseOutCubic);
    }));
  }
  return steps;
}

Feedback::FeedbackPtr ViriSheetToolbar::CreateCloseToolbarFeedback() {
  m_ToolbarStatus = EToolbarStatus::Closed;
  // Runs when the feedback is made, so the selection and the focus are gone before the bar starts
  // to move.
  ClearToolbar();
  auto steps = std::make_shared<Feedback::ParallelFeedback>();
  if (_IsFloating()) {
    steps->Add(TweenStep(sceneObject(), [](Engine::SceneObject* o) -> Engine::Tween::GlidexDescr& {
      return Glidex::Scale(o, Vector3(0.0f, 0.0f, 0.0f), FloatingToolbarOpenCloseDuration)
          .SetEase(EGlidexEase::EaseInCubic);
    }));
    return steps;
  }
  Engine::UI::RectTransform* container = m_ToolButtonContainer.get();
  // Measured now and captured by value, so the step does not touch the container when it plays. A
  // container 500 wide sends the bar to x = 500.
  const float width = container ? container->rect().width : 0.0f;
  steps->Add(TweenStep(sceneObject(), [width](Engine::SceneObject* o) -> Engine::Tween::GlidexDescr& {
    return Glidex::MoveLocalX(o, width, RegularToolbarOpenCloseDuration).SetEase(EGlidexEase::EaseInCubic);
  }));
  if (m_SubmenuStatus == EToolbarStatus::Open) steps->Add(CreateCloseSubmenuFeedback(0.0f));
  return steps;
}

void ViriSheetToolbar::FillToolbarWithNotes(ItemPlayerHypothesisView* cell, Utils::BitSet32 automaticNotes,
                                            Utils::BitSet32 manualNotes) {
  if (ViriSheetToolBarFocusPlane* plane = m_FocusPlane.get())
    plane->SetFocusTarget(cell ? cell->Hightlight() : nullptr);
  constexpr std::uint32_t kPrimary = Data::ToBits(EViriSheetNote::PrimaryNotesMask);
  // One automatic primary note is enough to lock the buttons named below. They are set either way,
  // so a cell without such a note unlocks them again after an earlier cell has locked them.
  const bool automaticPrimary = (automaticNotes.RawValue() & kPrimary) != 0;
  for (EViriSheetNote note : {EViriSheetNote::Tick, EViriSheetNote::Cross, EViriSheetNote::QuestionMark,
                              EViriSheetNote::ExclamationMark})
    if (ViriSheetToolButton* button = _FindToolButton(note)) button->SetInteractable(!automaticPrimary);
  std::uint32_t considered = manualNotes.RawValue();
  if (automaticPrimary) considered &= kPrimary;
  // Here the selected look shows which notes the cell holds. m_ActiveToolButton is not touched,
  // and buttons that do not change notes, such as the eraser, keep their look.
  for (const auto& ref : m_AllButtons) {
    ViriSheetToolButton* button = ref.get();
    if (!button || button->ActionType() != EViriSheetActionType::NoteChange) continue;
    const std::uint32_t bits = Data::ToBits(button->ToolAction()->NoteToApply);
    // All bits of the button's note must be present: a note of bits 3 is not shown for a value of
    // 1, but is for 7. The test for zero is needed because (considered & 0) == 0 always holds and
    // would select a button without a note.
    button->SetSelected(bits != 0 && (considered & bits) == bits);
  }
}

}  // namespace Vesko::View
