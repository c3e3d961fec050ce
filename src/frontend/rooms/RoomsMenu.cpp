/*
 * Builds the room browser's view and keeps its list in step with the multiplayer controller.
 * BuildView creates the widgets and stores references to them; OnLoad fills the dropdowns and
 * attaches the listeners, so it has to run after BuildView, and OnUnload detaches them. A dropdown
 * change turns the selections into m_ActiveFilter, a refresh sends that filter to the controller,
 * and the answer comes back through the room list event, which rebuilds the entry buttons.
 */
#include "frontend/rooms/RoomsMenu.h"

#include "core/logging/M.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/RectMask2D.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/play/PlayServices.h"
#include "frontend/settings/SettingsWidgets.h"
#include "net/NetworkHelper.h"
#include "ui/controls/VeskoButton.h"
#include "ui/popups/PopupView.h"
#include "ui/widgets/VeskoDropdown.h"

namespace Vesko::Rooms {

namespace {

using QztLogger::M;
using EParameter = RoomParameters::EParameter;
using Engine::Vector2;
using Engine::UI::RectTransform;

constexpr float kEntryHeight = 190.0f;
// Used for the list area as well as for each entry, so an entry spans the whole width of the list.
constexpr float kEntryWidth = 1500.0f;

// The parameters the browser filters by, one dropdown each, top to bottom.
constexpr EParameter kFilteredParameters[] = {EParameter::Board, EParameter::GameMode, EParameter::NumPlayers,
                                              EParameter::VeskoMultiplayerVersion, EParameter::GameType};

}  // namespace

RoomsMenu::RoomsMenu() : m_Screen(*this, "RoomsMenu") {}

// Rows start at y = 450 and step down by kRowHeight. After the loop y is already one step below
// the last row, and the refresh button is placed from there, so another filtered parameter moves
// the button down but not the list, whose position is fixed.
void RoomsMenu::BuildView(Engine::SceneObject* root) {
  if (!root) return;
  float y = 450.0f;
  for (EParameter parameter : kFilteredParameters) {
    const std::string name = RoomParameters::Name(parameter);
    Engine::UI::TextLabel* label = nullptr;
    Engine::SceneObject* row = SettingsWidgets::Row((name + "Row").c_str(), root, y, &label);
    if (label) label->SetText(name);
    // The order of this vector matters: OnLoad stores one listener id per element, and OnUnload
    // pairs the two lists by index.
    m_RoomParameterDropdowns.push_back({parameter, SettingsWidgets::Dropdown((name + "Dropdown").c_str(), row)});
    y -= SettingsWidgets::kRowHeight;
  }
  m_RefreshRoomsButton =
      UI::PopupView::Button("RefreshRoomsButton", root, "Refresh", {600.0f, y - 10.0f}, {300.0f, 90.0f});
  // The scrolling list under the dropdowns.
  RectTransform* area = UI::PopupView::Element("RoomList", root, {0.0f, -250.0f}, {kEntryWidth, 340.0f});
  auto* scroll = area->sceneObject()->AddComponent<Engine::UI::ScrollRect>();
  scroll->SetHorizontal(false);
  scroll->SetVertical(true);
  auto* viewport = Engine::SceneObject::Create("Viewport", area->sceneObject())->AddComponent<RectTransform>();
  // Anchors from corner to corner with a zero size delta make the viewport fill the list area, and
  // the mask clips entries scrolled beyond it.
  viewport->SetAnchors(Vector2(0.0f), Vector2(1.0f));
  viewport->SetSizeDelta(Vector2(0.0f));
  viewport->sceneObject()->AddComponent<Engine::UI::RectMask2D>();
  auto* content = Engine::SceneObject::Create("Content", viewport->sceneObject())->AddComponent<RectTransform>();
  // Anchored and pivoted at the top edge, the content grows downwards, so the first entry stays at
  // the top however many follow.
  content->SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
  content->SetPivot(Vector2(0.5f, 1.0f));
  content->SetSizeDelta(Vector2(0.0f, 0.0f));
  auto* column = content->sceneObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
  // The layout leaves the children's sizes alone, so entries keep the size given to them in
  // _OnRoomListUpdated.
  column->SetChildControlWidth(false);
  column->SetChildControlHeight(false);
  column->SetChildForceExpandWidth(false);
  column->SetChildForceExpandHeight(false);
  column->SetSpacing(10.0f);
  column->SetChildAlignment(Engine::UI::TextAnchor::UpperCenter);
  // Makes the content as tall as its entries. Three of them need 3 * 190 + 2 * 10 = 590 units,
  // more than the area's 340, so the list scrolls.
  auto* fitter = content->sceneObject()->AddComponent<Engine::UI::ContentSizeFitter>();
  fitter->SetVerticalFit(Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetViewport(viewport);
  scroll->SetContent(content);
  m_RoomListParent = content;
  m_BackButton = Play::PlayScreen::BackButton(root);
  m_Screen.AddNavigable(m_RefreshRoomsButton.get());
  m_Screen.AddNavigable(m_BackButton.get());
  m_Screen.SetDefault(m_RefreshRoomsButton.get());
  // m_Screen is a member and keeps this callback, so a shared pointer in it would make the menu
  // own itself. The weak one gives an empty list once the menu is gone.
  std::weak_ptr<Menu> weak = weak_from_this();
  m_Screen.SetPromptWords([weak] {
    auto self = std::dynamic_pointer_cast<RoomsMenu>(weak.lock());
    return self ? self->EntryTexts() : std::vector<std::string>{};
  });
}

void RoomsMenu::OnLoad() {
  Menu::OnLoad();
  Play::PlayServices& services = Play::PlayServices::Current();
  // Both service callbacks may be unset, so each is tested before it is called; an unset one
  // leaves a null data store or a null controller.
  m_JoinRoomParameters = RoomParameters::CreateDefault(services.dataStore ? services.dataStore().get() : nullptr);
  m_GameController = services.controller ? services.controller() : nullptr;
  if (m_GameController) {
    // These listeners capture a plain this, so OnUnload must remove them before the menu is
    // destroyed.
    m_ConnectedListener = m_GameController->OnConnectedToMasterEvent.Add([this] { OnRefreshRoomsButtonPressed(); });
    m_RoomListListener = m_GameController->OnRoomListUpdateEvent.Add(
        [this](const std::vector<Qzt::Network::NetworkRoom>& rooms) { _OnRoomListUpdated(rooms); });
  } else {
    M::LogError(kChannel, "No room service: the browser lists nothing");
  }
  m_DropdownListeners.clear();
  for (const RoomParameterDropdown& entry : m_RoomParameterDropdowns) {
    UI::VeskoDropdown* dropdown = entry.Dropdown.get();
    if (!dropdown) {
      // A placeholder for a dropdown that no longer exists, so the ids after it keep the same
      // index as their dropdowns.
      m_DropdownListeners.push_back(0);
      continue;
    }
    dropdown->ClearOptions();
    // "Any" takes entry 0 and shifts the parameter's own options up by one. OnDropdownValueChanged
    // relies on this when it reads index 0 as no restriction.
    std::vector<std::string> options{kAny};
    for (const std::string& option : m_JoinRoomParameters.GetDropdownOptions(entry.Parameter)) options.push_back(option);
    dropdown->AddOptions(options);
    dropdown->SetValueWithoutNotify(0);
    m_DropdownListeners.push_back(dropdown->onValueChanged().Add([this](int value) { OnDropdownValueChanged(value); }));
  }
  m_Screen.Wire(m_RefreshRoomsButton.get(), [this] { OnRefreshRoomsButtonPressed(); });
  m_Screen.Wire(m_BackButton.get(), [this] { OnBackPressed(); });
}

void RoomsMenu::OnUnload() {
  Menu::OnUnload();
  // The removals need the controller, so they come before the pointer is cleared.
  if (m_GameController) {
    m_GameController->OnConnectedToMasterEvent.Remove(m_ConnectedListener);
    m_GameController->OnRoomListUpdateEvent.Remove(m_RoomListListener);
  }
  m_ConnectedListener = m_RoomListListener = 0;
  m_GameController = nullptr;
  // Both sizes bound the loop: the id list is empty until OnLoad has filled it, and then there is
  // nothing to remove.
  for (std::size_t i = 0; i < m_RoomParameterDropdowns.size() && i < m_DropdownListeners.size(); ++i)
    if (UI::VeskoDropdown* dropdown = m_RoomParameterDropdowns[i].Dropdown.get())
      dropdown->onValueChanged().Remove(m_DropdownListeners[i]);
  m_DropdownListeners.clear();
  m_Screen.Unwire();
}

void RoomsMenu::OnFocusGained() {
  Menu::OnFocusGained();
  m_Screen.SetInteractable(true);
  // The dropdowns are not among the controls added to m_Screen, so they are enabled one by one
  // here.
  for (const RoomParameterDropdown& entry : m_RoomParameterDropdowns)
    if (UI::VeskoDropdown* dropdown = entry.Dropdown.get()) dropdown->SetInteractable(true);
  m_Screen.FocusGained();
  // Asks again on each return of focus, so the list does not stay as it was when another menu
  // covered this one.
  OnRefreshRoomsButtonPressed();
}

void RoomsMenu::OnFocusLost() {
  Menu::OnFocusLost();
  m_Screen.SetInteractable(false);
  m_Screen.FocusLost();
}

void RoomsMenu::Update() {
  Menu::Update();
  m_Screen.Update();
}

void RoomsMenu::OnBackPressed() { Play::PlayScreen::Close(*this); }

// The passed value is ignored because it does not say which dropdown changed. All of them are read
// again, and the query then combines every current selection.
void RoomsMenu::OnDropdownValueChanged(int /*value*/) {
  for (const RoomParameterDropdown& entry : m_RoomParameterDropdowns) {
    const UI::VeskoDropdown* dropdown = entry.Dropdown.get();
    const int index = dropdown ? dropdown->value() : 0;
    // A missing dropdown has index 0, so the first test succeeds and the null pointer is never
    // followed. An index past the options also clears the parameter.
    if (index <= 0 || index >= static_cast<int>(dropdown->options().size()))
      m_JoinRoomParameters.ClearParameterValue(entry.Parameter);
    else
      m_JoinRoomParameters.SetParameterValues(entry.Parameter, {dropdown->options()[index].text});
  }
  m_ActiveFilter = m_JoinRoomParameters.GetQuery();
  M::Log(kChannel, "Active filter: '" + m_ActiveFilter + "'");
  OnRefreshRoomsButtonPressed();
}

void RoomsMenu::OnRefreshRoomsButtonPressed() {
  // Until a dropdown changes, the filter sent is kInitialFilter. The rooms arrive through
  // OnRoomListUpdateEvent, not as a result of this call.
  if (m_GameController) m_GameController->GetRoomList(Network::NetworkHelper::NetworkLobby, m_ActiveFilter);
}

void RoomsMenu::_OnRoomListUpdated(const std::vector<Qzt::Network::NetworkRoom>& rooms) {
  std::vector<std::string> texts;
  for (const Qzt::Network::NetworkRoom& room : rooms) texts.push_back(m_JoinRoomParameters.NetworkRoomToString(room));
  RectTransform* parent = m_RoomListParent.get();
  // The old entries are destroyed from the last child backwards. The loop ends only because
  // DestroyImmediate lowers childCount at once; a postponed removal would keep it running.
  if (!parent) return;
  while (parent->childCount() > 0) Engine::DestroyImmediate(parent->GetChild(parent->childCount() - 1)->sceneObject());
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    UI::VeskoButton* button = UI::PopupView::Button("RoomEntry", parent->sceneObject(), texts[i], {0.0f, 0.0f},
                                                    {kEntryWidth, kEntryHeight});
    if (Engine::UI::TextLabel* label = button->Label()) label->SetFontSize(30.0f);
    button->SetInteractable(true);
    // A copy, because the click comes long after the rooms reference has ended.
    const std::string name = rooms[i].Name;
    std::weak_ptr<Menu> weak = weak_from_this();
    button->onClick().Add([weak, name] {
      if (auto self = std::dynamic_pointer_cast<RoomsMenu>(weak.lock())) self->_OnRoomPressed(name);
    });
  }
}

void RoomsMenu::_OnRoomPressed(const std::string& roomName) {
  // Close may release the last other owner of this menu, so a shared pointer holds it until the
  // function returns. The join comes first because roomName may live in the click handler of a
  // button that closes with the menu.
  const std::shared_ptr<Menu> keepAlive = weak_from_this().lock();
  M::Log(kChannel, roomName);
  if (auto& join = Play::PlayServices::Current().joinGame) join(roomName);
  // The browser goes at once; the join's outcome comes later.
  Play::PlayScreen::Close(*this);
}

// Reads the scene's children instead of a separate list, so it matches what is shown. The pointers
// are borrowed and end with the next list update.
std::vector<UI::VeskoButton*> RoomsMenu::EntryButtons() const {
  std::vector<UI::VeskoButton*> buttons;
  if (const RectTransform* parent = m_RoomListParent.get())
    for (int i = 0; i < parent->childCount(); ++i)
      if (auto* button = parent->GetChild(i)->sceneObject()->GetComponent<UI::VeskoButton>()) buttons.push_back(button);
  return buttons;
}

// A button without a label is skipped, so an index here need not match the one in EntryButtons.
std::vector<std::string> RoomsMenu::EntryTexts() const {
  std::vector<std::string> texts;
  for (UI::VeskoButton* button : EntryButtons())
    if (const Engine::UI::TextLabel* label = button->Label()) texts.push_back(label->text());
  return texts;
}

}  // namespace Vesko::Rooms
