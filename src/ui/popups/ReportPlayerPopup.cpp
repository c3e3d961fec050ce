/*
 * Builds the report popup and fills it with one row for each human seat other than the local
 * player. BuildView makes the panel, the empty column, the note and a hidden row template; Init
 * then copies that template into the column, so the view has to exist first. The report callback
 * must also be set before Init, which wraps it and hands the wrapper to the rows. An answer
 * travels back through the wrapper, which shows the failure alert, and then on to the row. Rows
 * are destroyed at the start of Init and on unload.
 */
#include "ui/popups/ReportPlayerPopup.h"

#include <algorithm>

#include "core/logging/M.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/ULocalization.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/menus/MenuOptions.h"
#include "ui/popups/PopupCommon.h"
#include "ui/popups/PopupValueTween.h"
#include "ui/popups/PopupView.h"

namespace Vesko::UI::MenuSystem {

using namespace PopupView;

namespace {

// The row as the template lays it out: icon, name, the report button and
// the platform image.
Engine::SceneObject* BuildRowTemplate(Engine::SceneObject* parent) {
  Engine::UI::RectTransform* rect = Element("ReportPlayerEntry", parent, {0.0f, 0.0f}, {1200.0f, 120.0f});
  Engine::SceneObject* row = rect->sceneObject();
  auto* view = row->AddComponent<ReportPlayerEntryView>();
  view->m_PlayerIcon = Element("Icon", row, {-540.0f, 0.0f}, {100.0f, 100.0f})->sceneObject()->AddComponent<Engine::UI::Image>();
  view->m_PlayerName = Label(Element("Name", row, {-120.0f, 0.0f}, {700.0f, 100.0f})->sceneObject(), "", kTextSize, kText);
  view->m_ReportUserButton =
      Button("ReportButton", row, U::GetLocalization("Buttons/Button/Report"), {440.0f, 0.0f});
  view->m_PlatformImage =
      Element("Platform", row, {260.0f, 0.0f}, {60.0f, 60.0f})->sceneObject()->AddComponent<Engine::UI::Image>();
  // The template stays hidden under the panel, outside the column, so it is neither seen nor laid
  // out as a row; Init activates the copies.
  row->SetActive(false);
  return row;
}

// Tells the player that a report was not sent. If the alert or the menu manager is missing, the
// failure is only logged, and the row still gets its answer.
void ShowFailure() {
  auto alert = MenuFactory::CreateAlertPopup(U::GetLocalization(ReportPlayerPopup::kFailedTitleTerm),
                                             U::GetLocalization(ReportPlayerPopup::kFailedTextTerm),
                                             ReportPlayerEntryView::kAlertContextTag);
  MenuManager* manager = MenuManager::Instance();
  if (!alert || !manager) {
    QztLogger::M::LogError(ReportPlayerPopup::kChannel, "A report failed and the alert could not be shown");
    return;
  }
  alert->options = MenuOptions(EMenuType::Overlay);
  manager->Show(alert);
}

}  // namespace

void ReportPlayerPopup::BuildView(Engine::SceneObject* root) {
  if (!root) return;
  // The background and its alpha are handed over here because the show and hide feedbacks use the
  // same two members later.
  Engine::SceneObject* panel = FadingPanel(root, {1400.0f, 900.0f}, m_Background, m_BackgroundAlpha);
  m_MainTransform = dynamic_cast<Engine::UI::RectTransform*>(panel->transform());
  Label(Element("Title", panel, {0.0f, 370.0f}, {1100.0f, 100.0f})->sceneObject(), U::GetLocalization(kTitleTerm),
        kTitleSize, kTitle);
  m_CloseButton = Button("CloseButton", panel, "X", {620.0f, 370.0f}, {100.0f, 100.0f});
  m_FriendsContainer = Element("FriendsContainer", panel, {0.0f, -60.0f}, {1300.0f, 700.0f});
  auto* column = m_FriendsContainer->sceneObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
  // The group only places the rows: with size control and forced expansion off, each keeps the
  // 1200 by 120 of the template. With a spacing of 16, five rows take 5 * 120 + 4 * 16 = 664 of
  // the 700 units of height; a sixth would need 800.
  column->SetChildControlWidth(false);
  column->SetChildControlHeight(false);
  column->SetChildForceExpandWidth(false);
  column->SetChildForceExpandHeight(false);
  column->SetSpacing(16.0f);
  column->SetChildAlignment(Engine::UI::TextAnchor::UpperCenter);
  m_NoHumanPlayers = Element("NoHumanPlayers", panel, {0.0f, 0.0f}, {1200.0f, 200.0f})->sceneObject();
  Label(m_NoHumanPlayers.get(), U::GetLocalization(kNoHumanPlayersTerm), kTextSize, kText);
  m_PlayerEntryViewTemplate = BuildRowTemplate(panel);
}

void ReportPlayerPopup::OnLoad() {
  Menu::OnLoad();
  // The cast holds because the button is wired with this popup itself as the menu passed back.
  m_CloseListener =
      WireButton(m_CloseButton, *this, [](Menu& self) { static_cast<ReportPlayerPopup&>(self).CloseMenu(); });
}

void ReportPlayerPopup::OnUnload() {
  Menu::OnUnload();
  _ClearRows();
  UnwireButton(m_CloseButton, m_CloseListener);
}

void ReportPlayerPopup::Init(Logic::GameContext& gameContext) {
  // Clearing first lets Init run again without listing anyone twice.
  _ClearRows();
  const Data::GameData* data = gameContext.GetGameData();
  const Logic::GameLogic* logic = gameContext.GetGameLogic();
  const std::optional<std::string> local = logic ? logic->GetFirstHumanFeedbackPlayerId(gameContext) : std::nullopt;
  const Engine::SceneObject* rowTemplate = m_PlayerEntryViewTemplate.get();
  Engine::UI::RectTransform* container = m_FriendsContainer.get();
  // A failed report says so; the row stays reportable.
  ReportPlayerEntryView::ReportCallback report;
  // An empty callback is not wrapped: the wrapper would count as a callback, and the rows would
  // show a report button with nothing behind it. The wrapper keeps its own copy of m_Report, so
  // setting another one later does not change rows already made.
  if (m_Report)
    report = [send = m_Report](const std::string& playerId, std::function<void(bool)> done) {
      // The alert is raised before the row hears of the failure, and the row is told in both
      // cases, since only its done call ends the pending state.
      send(playerId, [done = std::move(done)](bool succeeded) {
        if (!succeeded) ShowFailure();
        if (done) done(succeeded);
      });
    };
  // The count takes in empty seats, so the index walks the whole table and the tests below drop
  // the seats without a human.
  const int seats = data ? data->GetNumPlayers(true) : 0;
  for (int index = 0; index < seats && rowTemplate && container; ++index) {
    const auto player = data->GetPlayerByIndex(index);
    if (!player || player->PlayerType() != Data::EPlayerType::Human) continue;
    // With seats A (human, local), B (not human) and C (human), A is dropped here and B by the
    // test above, which leaves one row, for C.
    if (local && player->PlayerId() == *local) continue;
    Engine::SceneObject* made = Engine::Instantiate(rowTemplate, container->sceneObject());
    ReportPlayerEntryView* row = made ? made->GetComponent<ReportPlayerEntryView>() : nullptr;
    if (!row) continue;
    // No avatar is passed, so the row hides its icon object. The row is filled while still
    // inactive and shown only once it is complete.
    row->Setup(gameContext, *player, nullptr, report);
    made->SetActive(true);
    m_ReportEntryViews.emplace_back(row);
  }
  if (!rowTemplate || !container) QztLogger::M::LogError(kChannel, "The popup has no row template or container");
  // Decided by the rows really made, so the note also shows when there is no game data or no row
  // could be built.
  if (Engine::SceneObject* none = m_NoHumanPlayers.get()) none->SetActive(m_ReportEntryViews.empty());
}

void ReportPlayerPopup::CloseMenu() { CloseSelf(*this); }

void ReportPlayerPopup::_ClearRows() {
  // A row may already be gone with its scene object, so each reference is tested before its object
  // is destroyed.
  for (const Engine::Ref<ReportPlayerEntryView>& row : m_ReportEntryViews)
    if (ReportPlayerEntryView* live = row.get()) Engine::Destroy(live->sceneObject());
  m_ReportEntryViews.clear();
}

Feedback::FeedbackPtr ReportPlayerPopup::CreateShowMenuFeedback() {
  return PanelScaleIn(m_MainTransform, m_Background, m_BackgroundAlpha, kTweenDuration);
}

Feedback::FeedbackPtr ReportPlayerPopup::CreateHideMenuFeedback() {
  return PanelScaleOut(m_MainTransform, m_Background, m_BackgroundAlpha, kTweenDuration);
}

}  // namespace Vesko::UI::MenuSystem
