/*
 * Makes and updates one row of a room list: theme picture and name, game mode, player count and a
 * join button. Create builds the scene objects and wires the entry, Init gives it a room, and
 * UpdateData redraws just the parts whose values differ from those remembered. Clear forgets the
 * remembered values so that the next update draws them anew. Selection decides which of the two
 * buttons is live: the whole row while unselected, the join button once selected.
 */
#include "ui/popups/RoomEntry.h"

#include "core/logging/M.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/utils/ULocalization.h"
#include "ui/controls/VeskoButton.h"
#include "ui/popups/PopupView.h"

namespace Vesko::UI {

using namespace PopupView;

namespace {

// A missing label reads as an empty text.
std::string LabelText(const Engine::Ref<Engine::UI::TextLabel>& label) {
  const Engine::UI::TextLabel* live = label.get();
  return live ? live->text() : std::string();
}

void SetLabel(const Engine::Ref<Engine::UI::TextLabel>& label, const std::string& text) {
  if (Engine::UI::TextLabel* live = label.get()) live->SetText(text);
}

// The three modes a room can be made with; any other value draws nothing.
std::string ModeTerm(Data::EGameMode mode) {
  // The empty term tells UpdateData to blank the label instead of looking up a translation.
  switch (mode) {
    case Data::EGameMode::ViriCards: return "Buttons/Button/ViriCards";
    case Data::EGameMode::Variant: return "Buttons/Button/Variant";
    case Data::EGameMode::Classic: return "Buttons/Button/Classic";
    default: return "";
  }
}

}  // namespace

// The parts are created before the component, which then receives references to them. The entry
// shares ownership of content, so theme lookups work for as long as the row lives; without content
// the theme name comes from its id and no picture is loaded.
RoomEntry* RoomEntry::Create(Engine::SceneObject* parent, std::shared_ptr<const DataStore::VeskoDataStore> content) {
  Engine::UI::RectTransform* rect = Element("RoomEntry", parent, {0.0f, 0.0f}, {kWidth, kHeight});
  Engine::SceneObject* row = rect->sceneObject();
  // The row button is the row's whole face; the parts lie on top of it.
  VeskoButton* button = PopupView::Button("RowButton", row, "", {0.0f, 0.0f}, {kWidth, kHeight});
  // The button's own label is hidden because the row draws its texts in separate labels on top.
  if (Engine::UI::TextLabel* label = button->Label()) label->sceneObject()->SetActive(false);
  // The picture's centre is 110 units from the left edge and its half width is 95, which leaves a
  // margin of 15. The join button on the right is placed in the same way: 120 - 110 leaves 10.
  auto* image = Element("ThemeImage", row, {-kWidth / 2.0f + 110.0f, 0.0f}, {190.0f, 110.0f})
                    ->sceneObject()
                    ->AddComponent<Engine::UI::Image>();
  image->SetColor(kShade);
  // The picture lies over the row button and must let clicks through to it.
  image->SetRaycastTarget(false);
  Engine::UI::TextLabel* theme =
      Label(Element("ThemeLabel", row, {-260.0f, 0.0f}, {560.0f, kHeight})->sceneObject(), "", kTextSize, kTitle);
  Engine::UI::TextLabel* mode =
      Label(Element("GameModeLabel", row, {230.0f, 0.0f}, {360.0f, kHeight})->sceneObject(), "", kTextSize, kText);
  Engine::UI::TextLabel* players =
      Label(Element("PlayersLabel", row, {470.0f, 0.0f}, {140.0f, kHeight})->sceneObject(), "", kTextSize, kText);
  VeskoButton* join =
      PopupView::Button("JoinButton", row, U::GetLocalization(kJoinTerm), {kWidth / 2.0f - 120.0f, 0.0f}, {220.0f, 100.0f});
  auto* entry = row->AddComponent<RoomEntry>();
  entry->m_RectTransform = rect;
  entry->m_Button = button;
  entry->m_JoinButton = join;
  entry->m_ThemeImage = image;
  entry->m_ThemeLabel = theme;
  entry->m_GameModeLabel = mode;
  entry->m_PlayersLabel = players;
  entry->m_Content = std::move(content);
  // Enabled before its parts were set: wire them now.
  entry->OnDisable();
  entry->OnEnable();
  entry->SetSelected(false);
  return entry;
}

// A button that already has a listener number is skipped, so enabling twice does not make one
// click count twice. The listeners hold a bare this and must therefore be removed before the row
// goes away.
void RoomEntry::OnEnable() {
  if (VeskoButton* button = m_Button.get(); button && !m_ButtonListener)
    m_ButtonListener = button->onClick().Add([this] { _OnButtonPressed(); });
  if (VeskoButton* join = m_JoinButton.get(); join && !m_JoinListener)
    m_JoinListener = join->onClick().Add([this] { _OnJoinButtonPressed(); });
}

void RoomEntry::OnDisable() {
  if (VeskoButton* button = m_Button.get()) button->onClick().Remove(m_ButtonListener);
  if (VeskoButton* join = m_JoinButton.get()) join->onClick().Remove(m_JoinListener);
  // Back to zero, since OnEnable wires only a button whose number is zero.
  m_ButtonListener = 0;
  m_JoinListener = 0;
}

// Goes through UpdateData, so a row reused for another room redraws only what differs, unless
// Clear was called first. The selection of the former room is always dropped.
void RoomEntry::Init(const std::string& roomName, const std::string& themeId, Data::EGameMode gameMode,
                     int numPlayers, int maxPlayers) {
  m_RoomId = roomName;
  UpdateData(themeId, gameMode, numPlayers, maxPlayers);
  SetSelected(false);
}

void RoomEntry::UpdateData(const std::string& themeId, Data::EGameMode gameMode, int numPlayers, int maxPlayers) {
  // No theme yet is kept apart from an empty theme id, so even an empty id is drawn the first
  // time. This matters because drawing loads a sprite, which an unchanged theme should not repeat.
  if (!m_ThemeId || *m_ThemeId != themeId) {
    m_ThemeId = themeId;
    _DrawTheme(themeId);
  }
  if (gameMode != m_GameMode) {
    m_GameMode = gameMode;
    // The mode counts as redrawn even when it has no term and the label is only blanked.
    const std::string term = ModeTerm(gameMode);
    SetLabel(m_GameModeLabel, term.empty() ? std::string() : U::GetLocalization(term));
    ++m_Redraws.mode;
  }
  // Both numbers share one label. Going from 2/4 to 3/4 rewrites this text and leaves theme and
  // mode alone, provided they are the same as before.
  if (numPlayers != m_NumberOfPlayers || maxPlayers != m_MaxNumberOfPlayers) {
    m_NumberOfPlayers = numPlayers;
    m_MaxNumberOfPlayers = maxPlayers;
    SetLabel(m_PlayersLabel, std::to_string(numPlayers) + "/" + std::to_string(maxPlayers));
    ++m_Redraws.players;
  }
}

void RoomEntry::_DrawTheme(const std::string& themeId) {
  ++m_Redraws.theme;
  const std::shared_ptr<DataStore::Theme> theme = m_Content ? m_Content->GetThemeById(themeId) : nullptr;
  if (m_Content && !theme)
    QztLogger::M::LogWarning(kChannel, "The room's theme \"" + themeId + "\" is not in the content");
  // An empty id gives an empty label. An id such as "Manor" without a record falls back to the key
  // "Manor/Text/CrimeSceneName".
  if (themeId.empty())
    SetLabel(m_ThemeLabel, "");
  else
    SetLabel(m_ThemeLabel, U::GetLocalization(theme ? theme->GetLocalisationKey() : themeId + "/Text/CrimeSceneName"));
  Engine::UI::Image* image = m_ThemeImage.get();
  if (!image) return;
  std::shared_ptr<Engine::Sprite> sprite;
  if (theme)
    sprite = Qzt::ResourceSystem::ResourceSystem::Load<Engine::Sprite>(
        theme->GetFullAssetPath(DataStore::EGameAssetKind::UISprite, {"Button"}),
        Engine::ToLowerAscii(themeId) + "_frontend", kFrontendContext);
  // Set even when the sprite is null, so the picture of the previous theme does not stay in a
  // reused row; the shade colour then fills the space.
  image->SetSprite(sprite);
  image->SetColor(sprite ? Engine::Color(1.0f, 1.0f, 1.0f, 1.0f) : kShade);
}

void RoomEntry::SetSelected(bool selected) {
  m_Selected = selected;
  // A selected row no longer takes presses, so it can't be selected again; its join button appears
  // and takes them instead.
  if (VeskoButton* button = m_Button.get()) button->SetInteractable(!selected);
  if (VeskoButton* join = m_JoinButton.get()) {
    join->sceneObject()->SetActive(selected);
    join->SetInteractable(selected);
  }
}

// Only the remembered values go; the labels keep their text until the next update. Player counts
// are not negative, so -1 makes the next pair differ and be drawn.
void RoomEntry::Clear() {
  m_ThemeId.reset();
  m_GameMode = Data::EGameMode::None;
  m_NumberOfPlayers = -1;
  m_MaxNumberOfPlayers = -1;
}

// Hides or shows the whole row object and leaves its room data and selection as they are.
void RoomEntry::SetFilteredOut(bool filteredOut) {
  if (Engine::SceneObject* object = sceneObject()) object->SetActive(!filteredOut);
}

std::string RoomEntry::ThemeText() const { return LabelText(m_ThemeLabel); }
std::string RoomEntry::GameModeText() const { return LabelText(m_GameModeLabel); }
std::string RoomEntry::PlayersText() const { return LabelText(m_PlayersLabel); }

}  // namespace Vesko::UI
