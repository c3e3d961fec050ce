// The panel, its title bar, its floating boxes and its step buttons.
#include "views/analysis/VeskoAnalysisView.h"

#include "core/logging/M.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ai/AIViriSheet.h"
#include "game/ai/analysis/VeskoAnalysisGame.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "views/analysis/AnalysisText.h"
#include "views/analysis/SuggestionLogView.h"
#include "views/analysis/SuggestionScoreView.h"
#include "views/analysis/VeskoAnalysisGameControls.h"
#include "views/analysis/VeskoAnalysisViewFloatingInfoBox.h"
#include "views/analysis/VeskoAnalysisViewTitleBar.h"
#include "views/analysis/ViriSheetAnalysisView.h"

namespace Vesko::View::Analysis {

using Engine::Vector2;

namespace {
constexpr const char* kLogChannel = "VeskoAnalysisView";
}

// --- the panel ---------------------------------------------------------------

void VeskoAnalysisView::SetParts(const Parts& parts) {
  // Any part may be null: each use checks its reference first, so a panel with only some parts
  // still works.
  m_RectTransform = parts.RectTransform;
  m_TitleBar = parts.TitleBar;
  m_SuggestionLogView = parts.LogView;
  m_SuggestionScoreView = parts.ScoreView;
  m_ViriSheetAnalysisView = parts.Grid;
  m_GameControls = parts.GameControls;
  m_OnTopContainer = parts.OnTopContainer;
  m_FloatingInfoBox = parts.FloatingInfoBox;
  m_OpenButton = parts.OpenButton;
  m_CloseButton = parts.CloseButton;
  m_EvaluateButton = parts.EvaluateButton;
}

void VeskoAnalysisView::Init(const DataStore::VeskoDataStore& dataStore, const Data::GameData& game) {
  Init(&dataStore, game);
}

void VeskoAnalysisView::Init(const DataStore::VeskoDataStore* dataStore, const Data::GameData& game) {
  m_DataStore = dataStore;
  if (auto* box = m_FloatingInfoBox.get()) box->sceneObject()->SetActive(false);
  // The title bar selects its first option silently, so the panel picks its own first player
  // below. Both skip empty seats, which keeps the dropdown and m_PlayerId in agreement.
  if (auto* titleBar = m_TitleBar.get()) titleBar->Init(*this, game);
  // A panel handed a new match (the game set up again) keeps no line of
  // the last one.
  if (auto* log = m_SuggestionLogView.get()) {
    log->Clear();
    log->Init();
  }
  if (auto* scores = m_SuggestionScoreView.get()) {
    scores->Clear();
    scores->Init(&game, dataStore);
  }
  if (auto* grid = m_ViriSheetAnalysisView.get()) grid->Init(dataStore, game);
  // The step buttons stay hidden until SetAnalysisGame shows them, so that call has to come after
  // Init.
  if (auto* controls = m_GameControls.get()) controls->sceneObject()->SetActive(false);

  // With no occupied seat the id stays empty, and Refresh then draws nothing.
  m_PlayerId.clear();
  for (const auto& seat : game.Players()) {
    if (seat) {
      m_PlayerId = seat->PlayerId();
      break;
    }
  }
  if (auto* titleBar = m_TitleBar.get()) {
    // The toggle is set silently and the change is applied by the direct call below, so the log,
    // the score list and the title are in step even without a title bar or toggle.
    if (auto* toggle = titleBar->SuggestionLogToggle()) toggle->SetIsOnWithoutNotify(true);
  }
  NotifySuggestionLogToggleChanged(true);
  _Connect(m_OpenButton.get(), m_OpenListener, &VeskoAnalysisView::_ShowAnalysisView);
  _Connect(m_CloseButton.get(), m_CloseListener, &VeskoAnalysisView::_HideAnalysisView);
  _Connect(m_EvaluateButton.get(), m_EvaluateListener, &VeskoAnalysisView::_Reevaluate);
  // Only the address is kept, so the game must outlive its use here or be replaced through
  // Refresh. Nothing is drawn yet: the first Refresh does that.
  m_CachedGame = &game;
}

void VeskoAnalysisView::_Connect(Engine::UI::Button* button, Engine::ListenerId& listener,
                                 void (VeskoAnalysisView::*method)()) {
  if (button == nullptr) return;
  // A second Init must not leave the button calling twice.
  button->onClick().Remove(listener);
  // The new id is written back through the reference, so the next call removes exactly this
  // listener. Each button needs an id field of its own.
  listener = button->onClick().Add(this, [this, method] { (this->*method)(); });
}

void VeskoAnalysisView::SetAnalysisGame(VeskoAnalysisGame& analysisGame) {
  m_AnalysisGame = &analysisGame;
  VeskoAnalysisGameControls* controls = m_GameControls.get();
  if (controls == nullptr) return;
  controls->sceneObject()->SetActive(true);
  if (Engine::UI::Button* next = controls->NextStepButton()) {
    // As in _Connect, the earlier listener goes first; otherwise one press would play two steps
    // after a second call.
    next->onClick().Remove(m_NextStepListener);
    m_NextStepListener = next->onClick().Add(this, [this] {
      // The game is looked up at the press, not captured, so the button acts on whichever game was
      // set last and does nothing when the reference is empty.
      if (VeskoAnalysisGame* game = m_AnalysisGame.get()) game->Next();
    });
  }
}

void VeskoAnalysisView::Refresh(const Data::GameData* game) {
  // Stored before the check, so a null game is remembered too: evaluating then does nothing and
  // GetCardName falls back to numbers.
  m_CachedGame = game;
  if (game == nullptr || m_PlayerId.empty()) return;
  if (auto* grid = m_ViriSheetAnalysisView.get()) grid->Refresh(game, m_PlayerId);
  // The score list and the log are both refreshed although only one is visible, so switching
  // between them needs no redraw.
  if (auto* scores = m_SuggestionScoreView.get()) scores->Refresh(game, m_PlayerId);
  if (auto* log = m_SuggestionLogView.get()) log->Refresh(m_PlayerId);
}

void VeskoAnalysisView::AddSuggestionLogEntry(const SuggestionLogEntry& entry) {
  if (auto* log = m_SuggestionLogView.get()) log->AddEntry(entry);
}

void VeskoAnalysisView::NotifyPlayerChanged(const std::string& playerId) {
  m_PlayerId = playerId;
  // Redraws from the game of the last Init or Refresh, since the title bar passes only an id.
  Refresh(m_CachedGame);
}

void VeskoAnalysisView::NotifySuggestionLogToggleChanged(bool showLog) {
  // Exactly one of the two lists is active, and the title names it. Other code that hides or shows
  // either list would break that pairing.
  if (auto* log = m_SuggestionLogView.get()) log->sceneObject()->SetActive(showLog);
  if (auto* scores = m_SuggestionScoreView.get()) scores->sceneObject()->SetActive(!showLog);
  if (auto* titleBar = m_TitleBar.get()) titleBar->SetTitle(showLog ? kLogTitle : kScoreTitle);
}

void VeskoAnalysisView::_ShowAnalysisView() {
  if (auto* rect = m_RectTransform.get()) rect->SetAnchoredPosition(Vector2(0.0f, 0.0f));
}

void VeskoAnalysisView::_HideAnalysisView() {
  // The panel is moved down by its own height rather than deactivated, so it keeps being refreshed
  // while out of view. A height of 600 gives y = -600; the height is read at each press, so a
  // resized panel still moves far enough.
  if (auto* rect = m_RectTransform.get()) rect->SetAnchoredPosition(Vector2(0.0f, -rect->rect().height));
}

void VeskoAnalysisView::_Reevaluate() {
  const Data::GameData* game = m_CachedGame;
  if (game == nullptr) return;
  const Data::GameData::PlayerPtr player = game->GetPlayerById(m_PlayerId);
  // A player without a sheet is possible, so this is logged and left, with the display unchanged.
  if (!player || !player->AIViriSheet()) {
    QztLogger::M::LogWarning(kLogChannel, "no sheet to evaluate for player '" + m_PlayerId + "'");
    return;
  }
  // Evaluate works on the player's own sheet, not a copy, with that player's strategy. The Refresh
  // after it brings the new results into the views.
  AI::AIViriSheet::Evaluate(*game, *player->AIViriSheet(), player->AIStrat());
  Refresh(game);
}

VeskoAnalysisViewFloatingInfoBox* VeskoAnalysisView::CreateFloatingBox(const std::string& text) {
  // Each call makes a separate box, so several can be open. The result is null when the template
  // or the container is not set, and callers must check for that.
  VeskoAnalysisViewFloatingInfoBox* boxTemplate = m_FloatingInfoBox.get();
  Engine::UI::RectTransform* container = m_OnTopContainer.get();
  if (boxTemplate == nullptr || container == nullptr) return nullptr;
  VeskoAnalysisViewFloatingInfoBox* box = Engine::Instantiate(boxTemplate, container->sceneObject());
  // Init connects the clone's own close button, and the text is set before the box is switched on,
  // so it never appears with the template's text.
  box->Init();
  box->SetText(text);
  box->sceneObject()->SetActive(true);
  return box;
}

void VeskoAnalysisView::DestroyInfoBox(VeskoAnalysisViewFloatingInfoBox* box) {
  // Null is accepted, but any other pointer must be to a box that still exists: a box can also be
  // closed by its own button, which destroys it.
  if (box != nullptr) Engine::Destroy(box->sceneObject());
}

std::string VeskoAnalysisView::GetCardName(int cardIndex) const {
  // Before a game is set, or without a deck, index 5 gives "#5", so callers always get something
  // to print.
  if (m_CachedGame == nullptr || !m_CachedGame->CardDeck()) return "#" + std::to_string(cardIndex);
  return CardName(*m_CachedGame->CardDeck(), cardIndex);
}

VeskoAnalysisViewTitleBar* VeskoAnalysisView::TitleBar() const { return m_TitleBar.get(); }
SuggestionLogView* VeskoAnalysisView::LogView() const { return m_SuggestionLogView.get(); }
SuggestionScoreView* VeskoAnalysisView::ScoreView() const { return m_SuggestionScoreView.get(); }
ViriSheetAnalysisView* VeskoAnalysisView::Grid() const { return m_ViriSheetAnalysisView.get(); }
VeskoAnalysisGameControls* VeskoAnalysisView::GameControls() const { return m_GameControls.get(); }
Engine::UI::RectTransform* VeskoAnalysisView::OnTopContainer() const { return m_OnTopContainer.get(); }
Engine::UI::RectTransform* VeskoAnalysisView::PanelRect() const { return m_RectTransform.get(); }
Engine::UI::Button* VeskoAnalysisView::OpenButton() const { return m_OpenButton.get(); }
Engine::UI::Button* VeskoAnalysisView::CloseButton() const { return m_CloseButton.get(); }
Engine::UI::Button* VeskoAnalysisView::EvaluateButton() const { return m_EvaluateButton.get(); }

// --- the title bar -------------------------------------------------------------

void VeskoAnalysisViewTitleBar::SetParts(Engine::UI::TextLabel* titleLabel, Engine::UI::Dropdown* playerFilter,
                                         Engine::UI::Toggle* suggestionLogToggle) {
  // Listening follows the parts when they are set on an enabled bar.
  const bool listening = isActiveAndEnabled();
  // The listeners must come off while the members still point to the old parts, because OnDisable
  // reaches the events through them. After the assignment the old dropdown and toggle would keep
  // calling this bar.
  if (listening) OnDisable();
  m_TitleLabel = titleLabel;
  m_PlayerFilter = playerFilter;
  m_SuggestionLogToggle = suggestionLogToggle;
  if (listening) OnEnable();
}

void VeskoAnalysisViewTitleBar::Init(VeskoAnalysisView& view, const Data::GameData& game) {
  // Set before the dropdown is checked, so the log toggle works on a bar that has no player
  // filter.
  m_AnalysisView = &view;
  Engine::UI::Dropdown* filter = m_PlayerFilter.get();
  if (filter == nullptr) return;
  std::vector<std::string> ids;
  for (const auto& seat : game.Players()) {
    // The option texts are the player ids themselves, and _OnPlayerFilterChanged hands them back
    // as ids. Showing friendlier names here would break that lookup.
    if (seat) ids.push_back(seat->PlayerId());
  }
  filter->ClearOptions();
  filter->AddOptions(ids);
  // Silent because the panel is still in its own Init: a notification would make it refresh from
  // m_CachedGame, which does not yet point to this game.
  filter->SetValueWithoutNotify(0);
}

void VeskoAnalysisViewTitleBar::SetTitle(const std::string& text) {
  if (auto* label = m_TitleLabel.get()) label->SetText(text);
}

void VeskoAnalysisViewTitleBar::OnEnable() {
  // The bar can be enabled before Init. Until then m_AnalysisView is empty, and both handlers
  // ignore changes.
  if (auto* filter = m_PlayerFilter.get())
    m_PlayerFilterListener = filter->onValueChanged().Add(this, [this](int option) { _OnPlayerFilterChanged(option); });
  if (auto* toggle = m_SuggestionLogToggle.get())
    m_LogToggleListener = toggle->onValueChanged().Add(this, [this](bool on) { _OnSuggestionLogToggleChanged(on); });
}

void VeskoAnalysisViewTitleBar::OnDisable() {
  if (auto* filter = m_PlayerFilter.get()) filter->onValueChanged().Remove(m_PlayerFilterListener);
  if (auto* toggle = m_SuggestionLogToggle.get()) toggle->onValueChanged().Remove(m_LogToggleListener);
  // Cleared even when a part is gone, so no old id is left for a later OnDisable to remove.
  m_PlayerFilterListener = m_LogToggleListener = 0;
}

void VeskoAnalysisViewTitleBar::_OnPlayerFilterChanged(int option) {
  Engine::UI::Dropdown* filter = m_PlayerFilter.get();
  VeskoAnalysisView* view = m_AnalysisView.get();
  if (filter == nullptr || view == nullptr) return;
  const auto& options = filter->options();
  // An option outside the list, such as -1, leaves the current player selected.
  if (option < 0 || option >= static_cast<int>(options.size())) return;
  view->NotifyPlayerChanged(options[static_cast<std::size_t>(option)].text);
}

void VeskoAnalysisViewTitleBar::_OnSuggestionLogToggleChanged(bool showLog) {
  if (VeskoAnalysisView* view = m_AnalysisView.get()) view->NotifySuggestionLogToggleChanged(showLog);
}

// --- a floating box ------------------------------------------------------------

void VeskoAnalysisViewFloatingInfoBox::Init() {
  // No id is kept, so Init is meant to run once per box; a second call would add a second
  // listener.
  if (auto* button = m_CloseButton.get()) button->onClick().Add(this, [this] { _DestroySelf(); });
}

void VeskoAnalysisViewFloatingInfoBox::SetText(const std::string& text) {
  if (auto* label = m_Info.get()) label->SetText(text);
}

// Destroys the whole scene object, not just this component, so the box's button and text go with
// it.
void VeskoAnalysisViewFloatingInfoBox::_DestroySelf() { Engine::Destroy(sceneObject()); }

}  // namespace Vesko::View::Analysis
