// The score list and its line share one source: a line is a few lines of code.
#include "views/analysis/SuggestionScoreView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Instantiate.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "views/analysis/AnalysisText.h"
#include "views/analysis/ClearList.h"
#include "views/analysis/ListHeight.h"
#include "views/analysis/SuggestionScoreViewEntry.h"

namespace Vesko::View::Analysis {

using SuggestionInfo = AI::AIViriSheet::SuggestionInfo;

void SuggestionScoreViewEntry::Refresh(const std::string& /*perspectivePlayerId*/, const AI::AIViriSheet& sheet) {
  if (Engine::UI::TextLabel* label = m_SuggestionLabel.get()) {
    // A sheet without a deck leaves names empty, so the label is cleared rather than keeping the
    // cards of an earlier refresh.
    std::string names;
    if (const auto& deck = sheet.CardDeck()) {
      if (m_DataStore != nullptr) {
        names = m_SuggestionInfo.Suggestion.ToString(*deck, *m_DataStore);
      } else {
        // Without a data store, each unpacked value is turned into its deck index, and the names
        // CardName finds are joined with commas.
        for (std::int64_t card : m_SuggestionInfo.Suggestion.Unpack())
          names += (names.empty() ? "" : ", ") + CardName(*deck, Data::GameCardId(card).GetCardIndex());
      }
    }
    label->SetText(names);
  }
  if (Engine::UI::TextLabel* label = m_ScoreLabel.get()) label->SetText(NumberText(m_SuggestionInfo.Score));
}

float SuggestionScoreViewEntry::Height() const { return LineHeight(*this); }

void SuggestionScoreView::SetParts(Engine::UI::ScrollRect* scrollRect, Engine::UI::RectTransform* scoreEntryContainer,
                                   SuggestionScoreViewEntry* entryTemplate) {
  m_ScrollRect = scrollRect;
  m_ScoreEntryContainer = scoreEntryContainer;
  m_EntryTemplate = entryTemplate;
}

void SuggestionScoreView::Init(const Data::GameData* /*game*/, const DataStore::VeskoDataStore* dataStore) {
  // The template is only the source of AddEntry's clones, so it stays hidden and each clone is
  // switched on separately. Lines receive m_DataStore when they are built, so this has to run
  // before the first AddEntry; the panel also clears the list first, so no line keeps an older
  // store.
  if (SuggestionScoreViewEntry* entry = m_EntryTemplate.get()) entry->sceneObject()->SetActive(false);
  m_DataStore = dataStore;
}

void SuggestionScoreView::AddEntry(const SuggestionInfo& info) {
  SuggestionScoreViewEntry* entryTemplate = m_EntryTemplate.get();
  Engine::UI::RectTransform* container = m_ScoreEntryContainer.get();
  if (entryTemplate == nullptr || container == nullptr) return;
  SuggestionScoreViewEntry* view = Engine::Instantiate(entryTemplate, container->sceneObject());
  view->sceneObject()->SetActive(true);
  view->Init(info, m_DataStore);
  m_Entries.emplace_back(view);
}

int SuggestionScoreView::Compare(const SuggestionScoreViewEntry& a, const SuggestionScoreViewEntry& b) {
  return SuggestionInfo::Compare(a.SuggestionInfo(), b.SuggestionInfo());
}

void SuggestionScoreView::Refresh(const Data::GameData* game, const std::string& playerId) {
  if (game == nullptr) return;
  const Data::GameData::PlayerPtr player = game->GetPlayerById(playerId);
  if (!player || !player->AIViriSheet()) return;
  const AI::AIViriSheet& sheet = *player->AIViriSheet();
  Engine::UI::ScrollRect* scroll = m_ScrollRect.get();
  // Read before the lines change, because a normalized position shifts as soon as the content's
  // height does.
  const float position = scroll != nullptr ? scroll->verticalNormalizedPosition() : 1.0f;

  const std::vector<SuggestionInfo>& suggestions = sheet.Suggestions();
  // With equal counts the lines are reused and only their data is replaced, in the sheet's order;
  // any other count rebuilds the list. Either way the sort starts from the sheet's order, so equal
  // scores keep it.
  if (suggestions.size() != m_Entries.size()) {
    ClearList(m_Entries);
    for (const SuggestionInfo& info : suggestions) AddEntry(info);
  } else {
    for (std::size_t i = 0; i < suggestions.size(); ++i) {
      if (SuggestionScoreViewEntry* entry = m_Entries[i].get()) entry->SetSuggestionInfo(suggestions[i]);
    }
  }
  // Lines whose object is gone (none in the tool) drop out rather than
  // stopping the sort.
  std::erase_if(m_Entries, [](const Engine::Ref<SuggestionScoreViewEntry>& e) { return e.get() == nullptr; });
  // Compare's order, with a score that is not a number (a strategy fault)
  // last, so that the sort keeps a strict order.
  const auto key = [](const Engine::Ref<SuggestionScoreViewEntry>& e) {
    const float score = e.get()->SuggestionInfo().Score;
    return std::isnan(score) ? -INFINITY : score;
  };
  // Scores of 0.4, NaN and 0.9 come out as 0.9, 0.4, NaN.
  std::stable_sort(m_Entries.begin(), m_Entries.end(), [&](const auto& a, const auto& b) { return key(a) > key(b); });
  float height = 0.0f;
  for (const auto& ref : m_Entries) {
    SuggestionScoreViewEntry* entry = ref.get();
    // The text is set before the height is asked for, so the sum counts the line as it is now
    // shown.
    entry->Refresh(playerId, sheet);
    height += entry->Height();
    // Moving each line to the end in sorted order leaves the container's children in that same
    // order.
    entry->transform()->SetAsLastSibling();
  }
  SetListHeight(m_ScoreEntryContainer.get(), height);
  // Only a list that was at the top is put back there. A position of 0.998 is 0.002 away and snaps
  // to 1; 0.99 is 0.01 away, so a reader who has scrolled down is left alone.
  if (scroll != nullptr && std::fabs(position - 1.0f) <= kStickToEnd) scroll->SetVerticalNormalizedPosition(1.0f);
}

void SuggestionScoreView::Clear() { ClearList(m_Entries); }

}  // namespace Vesko::View::Analysis
