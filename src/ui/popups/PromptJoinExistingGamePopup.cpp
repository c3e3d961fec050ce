/*
 * Shows a matching online room and lets the player join it or go on creating a new one. Setup only
 * stores its arguments; loading turns the room's parameters into a ShownRoom and fills the row
 * from it, then wires the buttons. Join and Deny close the popup and then run their callback.
 * Unloading drops all that Setup stored, so each load needs a Setup before it.
 */
#include "ui/popups/PromptJoinExistingGamePopup.h"

#include "core/logging/M.h"
#include "engine/json/EnumInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/host/room/RoomParameters.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UTexts.h"
#include "ui/controls/VeskoButton.h"
#include "ui/popups/PopupCommon.h"
#include "ui/popups/PopupView.h"
#include "ui/popups/RoomEntry.h"

namespace Vesko::UI::MenuSystem {

using namespace PopupView;
using EParameter = RoomParameters::EParameter;

// Defined here, where RoomEntry is a complete type; the header only forward-declares it.
PromptJoinExistingGamePopup::PromptJoinExistingGamePopup() = default;
PromptJoinExistingGamePopup::~PromptJoinExistingGamePopup() = default;

void PromptJoinExistingGamePopup::BuildView(Engine::SceneObject* root) {
  if (!root) return;
  Shade(root);
  Engine::SceneObject* panel = Panel(root, {1000.0f, 520.0f});
  Label(Element("Text", panel, {0.0f, 170.0f}, {920.0f, 120.0f})->sceneObject(), U::GetLocalization(kTextTerm),
        kTextSize, kText);
  Engine::SceneObject* holder = Element("Room", panel, {0.0f, 20.0f}, {880.0f, 110.0f})->sceneObject();
  // The list's row, scaled to the panel; it takes no presses here.
  holder->transform()->SetLocalScale({0.6f, 0.6f, 1.0f});
  m_RoomRow = UI::RoomEntry::Create(holder, nullptr);
  // At a width of 360 the row is 2 * 400 - 40 = 760 wide, so the centres are at -200 and 200. The
  // width given to RowX has to match the one in the button's size.
  m_DenyButton = Button("DenyButton", panel, U::GetLocalization(kDenyButtonTerm), {RowX(0, 2, 360.0f), -170.0f},
                        {360.0f, kButtonHeight});
  m_JoinButton = Button("JoinButton", panel, U::GetLocalization(kJoinButtonTerm), {RowX(1, 2, 360.0f), -170.0f},
                        {360.0f, kButtonHeight});
}

void PromptJoinExistingGamePopup::Setup(Qzt::Network::NetworkRoom existingRoom, std::function<void()> joinCallback,
                                        std::function<void()> denyCallback,
                                        std::optional<RoomParameters> roomParameters,
                                        std::shared_ptr<const DataStore::VeskoDataStore> content) {
  // The arguments arrive by value and are moved in, so the popup keeps its own room and callbacks
  // until it unloads.
  m_NetworkRoom = std::move(existingRoom);
  m_Content = std::move(content);
  m_JoinCallback = std::move(joinCallback);
  m_DenyCallback = std::move(denyCallback);
  m_RoomParameters = std::move(roomParameters);
}

VeskoButton* PromptJoinExistingGamePopup::JoinButton() const { return m_JoinButton.get(); }
VeskoButton* PromptJoinExistingGamePopup::DenyButton() const { return m_DenyButton.get(); }
UI::RoomEntry* PromptJoinExistingGamePopup::RoomRow() const { return m_RoomRow.get(); }

void PromptJoinExistingGamePopup::_ShowRoomEntry() {
  // Without a room only the row is left unfilled: OnLoad carries on and wires the buttons, so the
  // popup can still be answered.
  if (!m_NetworkRoom) {
    QztLogger::M::LogError(kPopupChannel, "The join popup was shown without its room");
    return;
  }
  const RoomParameters parameters =
      m_RoomParameters.value_or(RoomParameters::CreateDefault(std::vector<std::string>{}));
  // Starts from the struct's defaults, and a parameter that is absent or does not parse leaves its
  // default in place: an empty theme, mode None, or a maximum of 0.
  ShownRoom entry;
  entry.themeId = parameters.GetParameterValue(*m_NetworkRoom, EParameter::Board).value_or("");
  const std::optional<std::string> mode = parameters.GetParameterValue(*m_NetworkRoom, EParameter::GameMode);
  const std::optional<std::string> maximum = parameters.GetParameterValue(*m_NetworkRoom, EParameter::NumPlayers);
  if (const auto parsed = mode ? Engine::Json::EnumParse<Data::EGameMode>(*mode) : std::nullopt)
    entry.gameMode = *parsed;
  // A maximum stored as the text "4" becomes 4. The current number of players comes from the room
  // itself, not from its parameters, so it needs no parsing.
  if (const auto parsed = maximum ? Engine::Json::ParseDecimal(*maximum) : std::nullopt)
    entry.maxPlayers = static_cast<int>(*parsed);
  entry.currentPlayers = m_NetworkRoom->PlayerCount;
  // Only a warning: a room with a mode but no board is still shown, with an empty theme id.
  if (entry.themeId.empty() || entry.gameMode == Data::EGameMode::None || entry.maxPlayers <= 0)
    QztLogger::M::LogWarning(kPopupChannel,
                             "The room " + m_NetworkRoom->Name +
                                 " does not tell all of its board, mode and size; the row shows what it does");
  // Kept even when there is no row to draw, so ShownRoomEntry reports what was read from the room.
  m_RoomEntry = entry;
  if (UI::RoomEntry* row = m_RoomRow.get()) {
    // Set before Init, because the content is where the row looks up the theme that Init names.
    row->SetContent(m_Content);
    row->Init(m_NetworkRoom->Name, entry.themeId, entry.gameMode, entry.currentPlayers, entry.maxPlayers);
    // The row carries a button of its own; it is switched off here and is not in the lists that
    // focus switches, so gaining focus does not enable it.
    if (VeskoButton* button = row->Button()) button->SetInteractable(false);
  }
}

void PromptJoinExistingGamePopup::OnLoad() {
  Menu::OnLoad();
  _ShowRoomEntry();
  m_JoinListener =
      WireButton(m_JoinButton, *this, [](Menu& self) { static_cast<PromptJoinExistingGamePopup&>(self).Join(); });
  m_DenyListener =
      WireButton(m_DenyButton, *this, [](Menu& self) { static_cast<PromptJoinExistingGamePopup&>(self).Deny(); });
}

void PromptJoinExistingGamePopup::OnUnload() {
  Menu::OnUnload();
  // Emptied together with the row, so ShownRoomEntry does not report a room that is no longer
  // displayed.
  m_RoomEntry.reset();
  if (UI::RoomEntry* row = m_RoomRow.get()) row->Clear();
  m_Content.reset();
  UnwireButton(m_JoinButton, m_JoinListener);
  UnwireButton(m_DenyButton, m_DenyListener);
  m_NetworkRoom.reset();
  m_RoomParameters.reset();
  // Clearing the callbacks also releases whatever they captured, which could otherwise live as
  // long as the popup object.
  m_JoinCallback = nullptr;
  m_DenyCallback = nullptr;
}

void PromptJoinExistingGamePopup::OnFocusGained() {
  Menu::OnFocusGained();
  SetButtonsInteractable({&m_JoinButton, &m_DenyButton}, true);
}

void PromptJoinExistingGamePopup::OnFocusLost() {
  Menu::OnFocusLost();
  SetButtonsInteractable({&m_JoinButton, &m_DenyButton}, false);
}

void PromptJoinExistingGamePopup::Join() {
  // Keeps the popup alive until the method returns, as closing may release the manager's reference
  // to it.
  const std::shared_ptr<Menu> keepAlive = weak_from_this().lock();
  // Closing may unload the popup, which forgets the callbacks.
  const std::function<void()> callback = m_JoinCallback;
  CloseSelf(*this);
  // Run last and from the local copy, so the callback may open another menu or set up a new popup
  // without this one still being in the way. An empty callback just means the popup closes.
  if (callback) callback();
}

void PromptJoinExistingGamePopup::Deny() {
  const std::shared_ptr<Menu> keepAlive = weak_from_this().lock();
  // Copied before closing for the same reason as in Join, since unloading empties the member.
  const std::function<void()> callback = m_DenyCallback;
  CloseSelf(*this);
  if (callback) callback();
}

}  // namespace Vesko::UI::MenuSystem
