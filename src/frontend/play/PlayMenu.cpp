/*
 * Lays out a two-by-two grid of mode buttons with a back button, and turns a press into recorded
 * settings and the next screen. BuildView fills the references that OnLoad then wires and sizes;
 * focus changes and Update pass through m_Screen, which holds the listeners and the selection
 * state. Single player looks for an autosave before it goes to theme selection. Friends and online
 * go through _ConnectThen, which may park its continuation in m_AfterCrossPlay until Update sees
 * the popup closed, while local play calls the connect service directly.
 */
#include "frontend/play/PlayMenu.h"

#include <exception>
#include <utility>

#include "app/FrontendController.h"
#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "engine/json/EnumInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/ThemeSelectionView.h"
#include "frontend/mainmenu/MainMenuLayout.h"
#include "frontend/play/OnlineMultiplayerMenu.h"
#include "frontend/play/PlayServices.h"
#include "frontend/popups/CrossplayPopup.h"
#include "frontend/tutorials/FTUEController.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameData.h"
#include "ui/menus/CreateOrJoinGameMenu.h"
#include "ui/menus/MenuFactory.h"
#include "ui/popups/ResumeGamePopup.h"

namespace Vesko::Play {

namespace {

using QztLogger::M;
using Settings = FrontendController::Settings;
using UI::MenuSystem::Menu;

constexpr const char* kHeadingTerm = "Buttons/Button/Play";
constexpr const char* kSinglePlayerTerm = "Buttons/Button/SinglePlayer";
constexpr const char* kFriendsTerm = "Buttons/Button/OnlineWithFriends";
constexpr const char* kOnlineTerm = "Buttons/Button/OnlineMultiplayer";
constexpr const char* kLocalPlayTerm = "Buttons/Button/LocalPlay";
const Engine::Vector2 kCell{600.0f, 170.0f};

// Gives null for a missing button or one without a label, so a stored label reference may be
// empty; _SizeLabel accepts that.
Engine::UI::RectTransform* LabelOf(UI::VeskoButton* button) {
  Engine::UI::TextLabel* label = button ? button->Label() : nullptr;
  return label ? label->sceneObject()->GetComponent<Engine::UI::RectTransform>() : nullptr;
}

}  // namespace

PlayMenu::PlayMenu() : m_Screen(*this, "PlayMenu") {}

void PlayMenu::BuildView(Engine::SceneObject* root) {
  PlayScreen::Heading(root, kHeadingTerm);
  auto* gridRect = Engine::SceneObject::Create("ModeGrid", root)->AddComponent<Engine::UI::RectTransform>();
  gridRect->SetAnchoredPosition({0.0f, 0.0f});
  // Room for exactly two columns and two rows with one gap each way: 2 * 600 + 60 = 1260 wide and
  // 2 * 170 + 60 = 400 high. A change to the spacing below has to be made here as well.
  gridRect->SetSizeDelta({2.0f * kCell.x + 60.0f, 2.0f * kCell.y + 60.0f});
  auto* grid = gridRect->sceneObject()->AddComponent<Engine::UI::GridLayoutGroup>();
  grid->SetCellSize(kCell);
  grid->SetSpacing({60.0f, 60.0f});
  grid->SetConstraint(Engine::UI::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(2);
  m_GridLayoutGroup = grid;
  // The four mode buttons get the same place because the grid, not this position, spreads them
  // over its cells.
  const MainMenuLayout::Place cell{{0.0f, 0.0f}, kCell};
  Engine::SceneObject* g = gridRect->sceneObject();
  m_SinglePlayerModeButton = MainMenuLayout::Button(g, "SP", cell, kSinglePlayerTerm, 56.0f);
  m_PlayWithFriendsModeButton = MainMenuLayout::Button(g, "OWF", cell, kFriendsTerm, 56.0f);
  m_OnlineModeButton = MainMenuLayout::Button(g, "OMP", cell, kOnlineTerm, 56.0f);
  m_LocalPlayModeButton = MainMenuLayout::Button(g, "LocalPlay", cell, kLocalPlayTerm, 56.0f);
  m_SPTextRectTransform = LabelOf(m_SinglePlayerModeButton.get());
  m_OwFTextRectTransform = LabelOf(m_PlayWithFriendsModeButton.get());
  m_OMTextRectTransform = LabelOf(m_OnlineModeButton.get());
  m_LMTextRectTransform = LabelOf(m_LocalPlayModeButton.get());
  m_BackButton = PlayScreen::BackButton(root);
  // The order matters: the prompt names the buttons in this order, and it is also the order
  // searched when the default button cannot be selected.
  for (UI::VeskoButton* button : {m_SinglePlayerModeButton.get(), m_PlayWithFriendsModeButton.get(),
                                  m_OnlineModeButton.get(), m_LocalPlayModeButton.get(), m_BackButton.get()})
    m_Screen.AddNavigable(button);
  m_Screen.SetDefault(m_SinglePlayerModeButton.get());
}

// The index follows the order of the buttons in the grid, from 0 for single player to 3 for local
// play. Another index gives null, as does a button that had no label.
Engine::UI::RectTransform* PlayMenu::LabelRect(int index) const {
  switch (index) {
    case 0: return m_SPTextRectTransform.get();
    case 1: return m_OwFTextRectTransform.get();
    case 2: return m_OMTextRectTransform.get();
    case 3: return m_LMTextRectTransform.get();
    default: return nullptr;
  }
}

// Keeps m_TextOffset of the cell's width free of text: with the default offset a label becomes 600
// - 155 = 445 wide. The width is read from the grid, so the cell size must be set before this
// runs.
void PlayMenu::_SizeLabel(Engine::UI::RectTransform* label) {
  const Engine::UI::GridLayoutGroup* grid = m_GridLayoutGroup.get();
  if (!label || !grid) return;
  label->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Horizontal, grid->cellSize().x - m_TextOffset);
}

// Wiring belongs here and not in the constructor: Wire takes the menu's weak_from_this(), which is
// empty until a shared_ptr owns the menu, and a handler wired with an empty one would never run.
void PlayMenu::OnLoad() {
  Menu::OnLoad();
  m_Screen.Wire(m_SinglePlayerModeButton.get(), [this] { _OnSinglePlayerModePressed(); });
  m_Screen.Wire(m_PlayWithFriendsModeButton.get(), [this] { _OnPlayWithFriendsModePressed(); });
  m_Screen.Wire(m_OnlineModeButton.get(), [this] { _OnOnlineModePressed(); });
  // Local play is offered from here too (the button stays shown).
  m_Screen.Wire(m_LocalPlayModeButton.get(), [this] { _OnLocalPlayPressed(); });
  for (Engine::UI::RectTransform* label : {m_SPTextRectTransform.get(), m_OwFTextRectTransform.get(),
                                           m_OMTextRectTransform.get(), m_LMTextRectTransform.get()})
    _SizeLabel(label);
  m_Screen.Wire(m_BackButton.get(), [this] { OnBackPressed(); });
}

// Taking the listeners off keeps a later OnLoad from adding a second set, which would run each
// handler twice per click.
void PlayMenu::OnUnload() {
  Menu::OnUnload();
  m_Screen.Unwire();
}

void PlayMenu::OnPreShow() {
  Menu::OnPreShow();
  if (auto& set = PlayServices::Current().setBackgroundMode) set(FrontendController::EBackground::ThemedBlurred);
  FTUEController::ShowFrontendFtue(EFTUEStep::ONLINE_PREVENTION, nullptr);
}

void PlayMenu::OnFocusGained() {
  Menu::OnFocusGained();
  // Must come before m_Screen.FocusGained(): that call selects and logs only interactable buttons,
  // so after an earlier loss of focus the other order would find none to select and leave them out
  // of the prompt.
  m_Screen.SetInteractable(true);
  M::Log("VQA", kMarker);
  m_Screen.FocusGained();
}

void PlayMenu::OnFocusLost() {
  Menu::OnFocusLost();
  m_Screen.SetInteractable(false);
  m_Screen.FocusLost();
}

void PlayMenu::OnBackPressed() { PlayScreen::Close(*this); }

void PlayMenu::Update() {
  Menu::Update();
  m_Screen.Update();
  // The cross-play question answered (its popup closed): connect now.
  if (m_AfterCrossPlay) {
    // An expired popup counts as closed, so the wait also ends when the popup was destroyed before
    // this check saw it close.
    std::shared_ptr<Menu> popup = m_CrossPlayPopup.lock();
    if (!popup || !popup->IsOpen()) {
      // The continuation is taken out before connecting, so that it runs once at most and the next
      // frame does not connect again. The explicit null is needed because a moved-from
      // std::function need not be empty.
      std::function<void()> next = std::move(m_AfterCrossPlay);
      m_AfterCrossPlay = nullptr;
      // If the popup went away and the question still does not count as shown, the continuation is
      // dropped and the player has to choose again.
      if (CrossplayPopup::CrossPlayPopupShown()) _Connect(std::move(next));
    }
  }
}

std::string PlayMenu::StartDifficulty() {
  std::string difficulty = Qzt::Storage::PersistentStorage::GetString(kLastPlayedDifficulty, "");
  return difficulty.empty() ? FrontendController::GameSettings().GameDifficulty : difficulty;
}

// Passing this menu as the parent makes the popup an overlay of it. Should no shared_ptr own the
// menu, lock() gives null and the popup is shown as an ordinary menu.
void PlayMenu::_ShowOver(const std::shared_ptr<Menu>& menu) { PlayScreen::Show(menu, weak_from_this().lock()); }

void PlayMenu::_OpenThemeSelection() {
  PlayScreen::Show(PlayScreen::Create(ThemeSelectionView::kMenuName, kChannel));
}

// The resume popup is the one early exit. With no save, a failed load, an unknown theme, an ended
// game or a popup that cannot be made, control reaches the last line and a new game is set up. The
// game type is recorded first, so it holds either way.
void PlayMenu::_OnSinglePlayerModePressed() {
  Settings& settings = FrontendController::GameSettings();
  settings.GameType = Data::EGameType::SinglePlayer;
  const std::string name = std::string(Data::LoadGameData::kAutoSavePrefix) +
                           Engine::Json::EnumToString(Data::EGameType::SinglePlayer);
  PlayServices& services = PlayServices::Current();
  if (services.saveExists && services.saveExists(name)) {
    std::shared_ptr<Data::LoadGameData> save;
    bool failed = false;
    try {
      save = services.loadSave(name);
    } catch (const std::exception& error) {
      M::LogError(kChannel, "Failed to load single player save game (" + name + "): " + error.what() +
                                ". Stack (not kept by this build)");
      failed = true;
    }
    std::shared_ptr<const DataStore::VeskoDataStore> store = services.dataStore ? services.dataStore() : nullptr;
    if (!failed && save && save->GameData) {
      const std::optional<std::string>& theme = save->GameData->ThemeId();
      // A save is offered only if its theme can be resolved: no theme id, no data store and an id
      // the store does not know all rule it out.
      if (!theme || !store || !store->GetThemeById(*theme)) {
        M::LogError(kChannel, "Failed to load single player save game (" + name + "): the theme " +
                                  theme.value_or("(none)") + " is not in the content. Stack (not kept by this build)");
      } else if (save->GameData->Ended()) {
        // An ended game is an expected case, so it is logged as plain information and not as an
        // error.
        M::Log(kChannel, kEndedLine);
      } else {
        auto popup = UI::MenuSystem::MenuFactory::TryCreateInstance<UI::MenuSystem::ResumeGamePopup>(PlayScreen::kContextTag);
        if (popup) {
          popup->Setup(save, store.get());
          _ShowOver(popup);
          return;
        }
        M::LogError(kChannel, "the resume popup cannot be made: a new game is set up instead");
      }
    }
  }
  _OpenThemeSelection();
}

// Asks for the full process (the false argument) and calls onConnected only on success and while
// the menu still exists. The second condition is vital, since the continuations capture a bare
// this. Without a connect service the press has no effect.
void PlayMenu::_Connect(std::function<void()> onConnected) {
  PlayServices& services = PlayServices::Current();
  if (!services.connect) return;
  std::weak_ptr<Menu> weak = weak_from_this();
  services.connect(weak.lock(),
                   [weak, onConnected = std::move(onConnected)](bool connected) {
                     if (connected && weak.lock()) onConnected();
                   },
                   false, "");
}

// Goes straight to _Connect once the question counts as shown; otherwise stores onConnected and
// returns, leaving Update to go on when the popup closes. A second choice made meanwhile would
// replace the stored one.
void PlayMenu::_ConnectThen(std::function<void()> onConnected) {
  if (CrossplayPopup::CrossPlayPopupShown()) return _Connect(std::move(onConnected));
  auto popup = UI::MenuSystem::MenuFactory::TryCreateInstance<CrossplayPopup>(PlayScreen::kContextTag);
  if (!popup) {
    M::LogWarning(kChannel, "the cross-play question cannot be shown: connecting with the stored setting");
    return _Connect(std::move(onConnected));
  }
  m_AfterCrossPlay = std::move(onConnected);
  m_CrossPlayPopup = popup;
  _ShowOver(popup);
}

void PlayMenu::_OnPlayWithFriendsModePressed() {
  // The game type is set inside the continuation, so a failed or abandoned connection leaves the
  // settings untouched.
  _ConnectThen([this] {
    FrontendController::GameSettings().GameType = Data::EGameType::PlayWithFriends;
    PlayScreen::Show(PlayScreen::Create(UI::MenuSystem::CreateOrJoinGameMenu::kMenuName, kChannel));
  });
}

void PlayMenu::_OnOnlineModePressed() {
  _ConnectThen([this] {
    FrontendController::GameSettings().GameType = Data::EGameType::Online;
    PlayScreen::Show(PlayScreen::Create(OnlineMultiplayerMenu::kMenuName, kChannel));
  });
}

// Skips the cross-play question and asks for the simple connection, with the enum's text as
// suffix, then starts the match without a further screen. The callback needs no this, as
// GameSettings and StartDifficulty are static; the weak pointer is there to give up once the menu
// is gone.
void PlayMenu::_OnLocalPlayPressed() {
  PlayServices& services = PlayServices::Current();
  if (!services.connect) return;
  std::weak_ptr<Menu> weak = weak_from_this();
  services.connect(
      weak.lock(),
      [weak](bool connected) {
        if (!connected || !weak.lock()) return;
        Settings& settings = FrontendController::GameSettings();
        settings.GameMode = Data::EGameMode::None;
        settings.GameType = Data::EGameType::LocalPlay;
        // The same number is handed to startGame as its seat count, so a local match starts with 6
        // seats.
        settings.NumPlayers = 6;
        if (auto& start = PlayServices::Current().startGame)
          start(settings.GameType, Data::EGameMode::Classic, kLocalPlayTheme, settings.NumPlayers, StartDifficulty());
      },
      true, Engine::Json::EnumToString(Data::EGameType::LocalPlay));
}

// The scale is set, not multiplied, so repeated calls do not shrink the buttons further. A 600 by
// 170 button is drawn at 480 by 136, while the grid's cell size and spacing stay as they are.
void PlayMenu::_ResizeButtonsForLocalPlay() {
  for (UI::VeskoButton* button : {m_SinglePlayerModeButton.get(), m_PlayWithFriendsModeButton.get(),
                                  m_OnlineModeButton.get(), m_LocalPlayModeButton.get()})
    if (button) button->sceneObject()->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
}

}  // namespace Vesko::Play
