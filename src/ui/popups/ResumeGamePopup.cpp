/*
 * Offers a saved game for resuming, or a new game instead. BuildView lays out the parts with an
 * empty resume label and no picture; Setup fills them from the save and keeps the save for Resume,
 * so it has to run after BuildView. OnLoad and OnUnload add and remove the click listeners, while
 * the focus methods decide when clicks count. Resume and StartNew both close the popup before they
 * go on, and each holds a share of it until it returns.
 */
#include "ui/popups/ResumeGamePopup.h"

#include "core/logging/M.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/Sprite.h"
#include "engine/json/EnumInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameData.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UTexts.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/popups/IPopupTasks.h"
#include "ui/popups/PopupCommon.h"
#include "ui/popups/PopupView.h"

namespace Vesko::UI::MenuSystem {

using namespace PopupView;

namespace {

constexpr const char* kFrontendContext = "frontend";
constexpr float kPanelWidth = 1000.0f;
constexpr float kPanelHeight = 560.0f;

// Writes the text if the label is there; before BuildView, or once the label is gone, it does
// nothing.
void SetLabel(const Engine::Ref<Engine::UI::TextLabel>& label, const std::string& text) {
  if (Engine::UI::TextLabel* live = label.get()) live->SetText(text);
}

// Reads a label back, giving an empty text when there is no label.
std::string LabelText(const Engine::Ref<Engine::UI::TextLabel>& label) {
  const Engine::UI::TextLabel* live = label.get();
  return live ? live->text() : std::string();
}

}  // namespace

// Both are defaulted here, where the image, label and save types that the header only declares are
// complete.
ResumeGamePopup::ResumeGamePopup() = default;
ResumeGamePopup::~ResumeGamePopup() = default;

void ResumeGamePopup::BuildView(Engine::SceneObject* root) {
  if (!root) return;
  Shade(root);
  Engine::SceneObject* panel = Panel(root, {kPanelWidth, kPanelHeight});
  Label(Element("Title", panel, {0.0f, 220.0f}, {700.0f, 80.0f})->sceneObject(), U::GetLocalization(kTextTerm),
        kTitleSize, kTitle);
  auto* image = Element("ThemeImage", panel, {-250.0f, 40.0f}, {360.0f, 220.0f})
                    ->sceneObject()
                    ->AddComponent<Engine::UI::Image>();
  // A plain tint that stands in for the picture; it stays when Setup finds no theme or no sprite.
  image->SetColor(kOrnament);
  m_ThemeImage = image;
  m_GameModeLabel =
      Label(Element("GameMode", panel, {200.0f, 90.0f}, {480.0f, 80.0f})->sceneObject(), "", kTextSize, kText);
  m_NumberOfPlayersLabel =
      Label(Element("NumberOfPlayers", panel, {200.0f, 0.0f}, {480.0f, 80.0f})->sceneObject(), "", kTextSize, kText);
  // Left without a label because Setup writes the theme's name on it.
  m_ResumeButton = Button("ResumeButton", panel, "", {RowX(0, 2, 400.0f), -190.0f}, {400.0f, kButtonHeight});
  m_StartNewButton = Button("StartNewButton", panel, U::GetLocalization(kStartNewButtonTerm),
                            {RowX(1, 2, 400.0f), -190.0f}, {400.0f, kButtonHeight});
  // The centre lies at 1000 / 2 - 55 = 445 and 560 / 2 - 55 = 225. With a half size of 40 the
  // button ends at 485 and 265, which is 15 units inside the panel's edges at 500 and 280.
  m_CloseButton =
      Button("CloseButton", panel, "X", {kPanelWidth / 2.0f - 55.0f, kPanelHeight / 2.0f - 55.0f}, {80.0f, 80.0f});
}

void ResumeGamePopup::Setup(std::shared_ptr<Data::LoadGameData> loadGameData,
                            const DataStore::VeskoDataStore* dataStore) {
  // Stored before the check, so a failed Setup also replaces the save of an earlier one, and
  // Resume then has nothing stale to load.
  m_LoadGameData = std::move(loadGameData);
  const Data::GameData* game = m_LoadGameData ? m_LoadGameData->GameData.get() : nullptr;
  if (!game) {
    QztLogger::M::LogError(kPopupChannel, "The resume popup was given no saved game");
    return;
  }
  const std::string themeId = game->ThemeId().value_or("");
  // Without a data store there is no theme record and no warning: the name still comes from the
  // composed key, but the picture is not loaded.
  const std::shared_ptr<DataStore::Theme> theme = dataStore ? dataStore->GetThemeById(themeId) : nullptr;
  if (dataStore && !theme)
    QztLogger::M::LogWarning(kPopupChannel, "The saved game's theme \"" + themeId + "\" is not in the content");
  // The key the theme record composes, also without the record.
  const std::string themeKey = theme ? theme->GetLocalisationKey() : themeId + "/Text/CrimeSceneName";
  if (VeskoButton* resume = m_ResumeButton.get()) resume->SetText(U::GetLocalization(themeKey));
  if (theme) {
    // The collection name is the theme id in lower case plus a suffix: an id of "Manor" would give
    // "manor_frontend".
    const std::string collection = Engine::ToLowerAscii(themeId) + "_frontend";
    auto sprite = Qzt::ResourceSystem::ResourceSystem::Load<Engine::Sprite>(
        theme->GetFullAssetPath(DataStore::EGameAssetKind::UISprite, {"Button"}), collection, kFrontendContext);
    // The tint turns white together with the new sprite, because the ornament colour would
    // otherwise be mixed into the picture.
    if (Engine::UI::Image* image = m_ThemeImage.get(); image && sprite) {
      image->SetSprite(sprite);
      image->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
  }
  SetLabel(m_GameModeLabel, U::GetLocalization(U::ToLocKey(game->GameMode())));
  SetLabel(m_NumberOfPlayersLabel, std::to_string(game->GetNumPlayers(true)));
}

VeskoButton* ResumeGamePopup::ResumeButton() const { return m_ResumeButton.get(); }
VeskoButton* ResumeGamePopup::StartNewButton() const { return m_StartNewButton.get(); }
VeskoButton* ResumeGamePopup::CloseButton() const { return m_CloseButton.get(); }
std::string ResumeGamePopup::GameModeText() const { return LabelText(m_GameModeLabel); }
std::string ResumeGamePopup::NumberOfPlayersText() const { return LabelText(m_NumberOfPlayersLabel); }

void ResumeGamePopup::OnLoad() {
  Menu::OnLoad();
  m_ResumeListener =
      WireButton(m_ResumeButton, *this, [](Menu& self) { static_cast<ResumeGamePopup&>(self).Resume(); });
  m_StartNewListener =
      WireButton(m_StartNewButton, *this, [](Menu& self) { static_cast<ResumeGamePopup&>(self).StartNew(); });
  // The close button takes the same way out as the back key, so a change to OnBackPressed covers
  // both.
  m_CloseListener =
      WireButton(m_CloseButton, *this, [](Menu& self) { static_cast<ResumeGamePopup&>(self).OnBackPressed(); });
}

void ResumeGamePopup::OnUnload() {
  Menu::OnUnload();
  // Each button is unwired with the listener number that OnLoad stored for it, so a later load can
  // wire it afresh.
  UnwireButton(m_ResumeButton, m_ResumeListener);
  UnwireButton(m_StartNewButton, m_StartNewListener);
  UnwireButton(m_CloseButton, m_CloseListener);
}

void ResumeGamePopup::OnFocusGained() {
  Menu::OnFocusGained();
  PlayPopupSound();
  SetButtonsInteractable({&m_ResumeButton, &m_StartNewButton, &m_CloseButton}, true);
}

// Without focus the buttons are switched off, so that a popup lying under another menu does not
// react to clicks.
void ResumeGamePopup::OnFocusLost() {
  Menu::OnFocusLost();
  SetButtonsInteractable({&m_ResumeButton, &m_StartNewButton, &m_CloseButton}, false);
}

void ResumeGamePopup::OnBackPressed() { CloseSelf(*this); }

void ResumeGamePopup::Resume() {
  // Closing may drop the last other share of this popup. This one keeps it alive, since
  // m_LoadGameData is still read further down.
  const std::shared_ptr<Menu> keepAlive = weak_from_this().lock();
  CloseSelf(*this);
  if (MenuManager* manager = MenuManager::Instance())
    if (std::shared_ptr<Menu> root = manager->GetCurrentMenu()) manager->CloseMenu(root, true);
  IPopupTasks* tasks = IPopupTasks::Get();
  if (!tasks || !m_LoadGameData) {
    // The message follows from which of the two is missing: with a controller present, it can only
    // be the save.
    QztLogger::M::LogError(kPopupChannel, tasks ? "The resume popup has no saved game to load"
                                                : "No application controller to load the saved game");
    return;
  }
  // Called after the menus were closed, so the game loads with the popup and the menu below it
  // already out of the way.
  tasks->LoadGame(*m_LoadGameData);
}

void ResumeGamePopup::StartNew() {
  // Keeps the popup alive past its own closing, until this method returns.
  const std::shared_ptr<Menu> keepAlive = weak_from_this().lock();
  CloseSelf(*this);
  std::shared_ptr<Menu> themes;
  // A missing menu is logged and leaves themes null, so nothing opens and the player stays on the
  // menu under the closed popup. Exceptions of other types pass through to the caller.
  try {
    themes = MenuFactory::CreateInstanceByName(kThemeSelectionMenuName, kFrontendContext);
  } catch (const Qzt::MissingReferenceException& error) {
    QztLogger::M::LogError(kPopupChannel, error.what());
  }
  MenuManager* manager = MenuManager::Instance();
  if (themes && manager) manager->Show(themes);
}

}  // namespace Vesko::UI::MenuSystem
