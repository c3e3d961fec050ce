/*
 * Builds a titled grid of suspect cards for one theme and sizes itself to fit them. Build creates
 * the empty object tree, and Init then fills it from the data store, evens out the card heights,
 * sets the section's own height and marks conflicts. After that CheckConflicts can refresh the
 * marks without rebuilding the cards, and Height reports the size Init left. The card list is
 * shared by Init, CheckConflicts and CleanUp, and its references are tested before use.
 */
#include "frontend/suspects/SuspectSelectionSection.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "frontend/suspects/TokenRules.h"
#include "game/content/Suspect.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/GameContext.h"
#include "game/utils/ULocalization.h"
#include "ui/lobby/LobbyView.h"

namespace Vesko::Suspects {

namespace {

using Engine::SceneObject;
using Engine::UI::RectTransform;
const Engine::Color kTitle(0.93f, 0.86f, 0.64f, 1.0f);
// The 12 is the grid's horizontal spacing set in Build, so the two must change together. Six
// columns have five gaps between them, which leaves one spacing of slack in the width.
constexpr float kWidth = SuspectSelectionSection::kColumns * (SuspectSelectionItem::kItemWidth + 12.0f);

}  // namespace

// The rect hangs from the top centre of its parent, so a new height from Init extends it
// downwards. The 400 cell height is only a starting value that Init replaces.
SuspectSelectionSection* SuspectSelectionSection::Build(SceneObject* parent) {
  auto* rect = SceneObject::Create("SuspectSelectionSection", parent)->AddComponent<RectTransform>();
  rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
  rect->SetSizeDelta({kWidth, kHeaderHeight});
  auto* section = rect->sceneObject()->AddComponent<SuspectSelectionSection>();
  section->m_MainRectTransform = rect;
  auto* titleRect = SceneObject::Create("Title", rect->sceneObject())->AddComponent<RectTransform>();
  titleRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  titleRect->SetPivot({0.5f, 1.0f});
  titleRect->SetSizeDelta({0.0f, kHeaderHeight});
  auto* title = titleRect->sceneObject()->AddComponent<Engine::UI::TextLabel>();
  title->SetFontSize(48.0f);
  title->SetColor(kTitle);
  title->SetAlignment(Engine::UI::HorizontalAlignment::Left, Engine::UI::VerticalAlignment::Middle);
  section->m_Title = title;
  auto* items = SceneObject::Create("Items", rect->sceneObject())->AddComponent<RectTransform>();
  items->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  // The item area stretches with the section but is 80 shorter, and moving it down by half of
  // that, 40, leaves the strip at the top free for the title.
  items->SetSizeDelta({0.0f, -kHeaderHeight});
  items->SetAnchoredPosition({0.0f, -kHeaderHeight / 2.0f});
  auto* grid = items->sceneObject()->AddComponent<Engine::UI::GridLayoutGroup>();
  grid->SetCellSize({SuspectSelectionItem::kItemWidth, 400.0f});
  grid->SetSpacing({12.0f, kGap});
  grid->SetConstraint(Engine::UI::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(kColumns);
  section->m_LayoutGroup = grid;
  section->m_ItemContainer = items->sceneObject();
  return section;
}

// Rows are the count divided by six, rounded up: 0 gives 1 + ceil(-1) = 0, 6 gives 1 and 7 gives
// 2. The header and gap are counted once per row, so seven items of height 400 give (400 + 80 +
// 18) * 2 = 996.
float SuspectSelectionSection::SectionHeight(int count, float itemHeight, float headerHeight) {
  const float rows = 1.0f + std::ceil((static_cast<float>(count) - kColumns) / static_cast<float>(kColumns));
  return (itemHeight + headerHeight + kGap) * rows;
}

void SuspectSelectionSection::Init(const Logic::GameContext& gameContext, const std::string& playerId,
                                   const std::string& themeId, std::function<void(SuspectSelectionItem&)> callback) {
  // Drops the cards of an earlier Init, so calling it again replaces them instead of adding to
  // them.
  CleanUp();
  if (Engine::UI::TextLabel* title = m_Title.get()) title->SetText(U::GetLocalization(themeId + "/Text/CrimeSceneName"));
  const DataStore::VeskoDataStore* store = gameContext.GetDataStore();
  // Without a store the title is already set, but the section stays without cards.
  if (!store) return;
  SceneObject* container = m_ItemContainer.get() ? m_ItemContainer.get() : sceneObject();
  float tallest = 0.0f;
  for (const auto& suspect : store->GetSuspectsForTheme(themeId)) {
    if (!suspect) continue;
    SuspectSelectionItem* item = SuspectSelectionItem::Build(container);
    item->Init(*store, suspect->UniqueId, callback);
    tallest = std::max(tallest, item->GetHeight());
    m_Items.emplace_back(item);
  }
  // Every card as tall as the tallest, so that a row's cards line up.
  tallest = std::max(tallest, SuspectSelectionItem::kMinimumHeight);
  for (const Engine::Ref<SuspectSelectionItem>& ref : m_Items)
    if (SuspectSelectionItem* item = ref.get()) item->FitHeight(tallest);
  if (Engine::UI::GridLayoutGroup* grid = m_LayoutGroup.get()) grid->SetCellSize({grid->cellSize().x, tallest});
  // Uses the number of cards built, so null suspects skipped above take up no room.
  if (RectTransform* rect = m_MainRectTransform.get())
    rect->SetSizeDelta({rect->sizeDelta().x, SectionHeight(static_cast<int>(m_Items.size()), tallest)});
  std::vector<std::string> conflictingPlayers, conflictingColours, otherSuspects;
  std::map<std::string, std::string> otherColours;
  UI::Lobby::LobbyView::CheckForColourConflicts(gameContext, conflictingPlayers, conflictingColours);
  UI::Lobby::LobbyView::GetOtherPlayersSuspectIds(gameContext, playerId, otherSuspects, otherColours);
  CheckConflicts(gameContext, conflictingColours, otherSuspects, otherColours);
}

void SuspectSelectionSection::CheckConflicts(const Logic::GameContext& gameContext,
                                             const std::vector<std::string>& conflictingColours,
                                             const std::vector<std::string>& otherPlayerSuspects,
                                             const std::map<std::string, std::string>& otherPlayersColorAndId) {
  const DataStore::VeskoDataStore* store = gameContext.GetDataStore();
  if (!store) return;
  // An item's notification count is worked out afresh on each call, along with its conflict marks.
  for (const Engine::Ref<SuspectSelectionItem>& ref : m_Items)
    if (SuspectSelectionItem* item = ref.get())
      item->FEEDBACK_UpdateItem(*store, conflictingColours, otherPlayerSuspects, otherPlayersColorAndId,
                                TokenRules::Current().NotificationCount(*store, item->SuspectId()));
}

// Before the first Init this is the header height from Build; it is 0 when the rect is gone.
float SuspectSelectionSection::Height() const {
  const RectTransform* rect = m_MainRectTransform.get();
  return rect ? rect->sizeDelta().y : 0.0f;
}

void SuspectSelectionSection::CleanUp() {
  for (const Engine::Ref<SuspectSelectionItem>& ref : m_Items)
    if (SuspectSelectionItem* item = ref.get()) {
      // The card cleans up first because it is a component of the object destroyed next.
      item->CleanUp();
      SceneObject::Destroy(item->sceneObject());
    }
  m_Items.clear();
}

}  // namespace Vesko::Suspects
