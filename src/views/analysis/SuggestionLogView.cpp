// The log view and its line share one source: a line is a few lines of code.
#include "views/analysis/SuggestionLogView.h"

#include <cmath>

#include "engine/scene/Instantiate.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "views/analysis/ClearList.h"
#include "views/analysis/ListHeight.h"
#include "views/analysis/SuggestionLogViewEntry.h"

namespace Vesko::View::Analysis {

// The player id is ignored, so a line reads the same from every perspective.
void SuggestionLogViewEntry::Refresh(const std::string& /*perspectivePlayerId*/) {
  if (Engine::UI::TextLabel* label = m_Label.get()) label->SetText(m_LogEntry.ToString());
}

float SuggestionLogViewEntry::Height() const { return LineHeight(*this); }

void SuggestionLogView::SetParts(Engine::UI::ScrollRect* scrollRect, Engine::UI::RectTransform* logEntryContainer,
                                 SuggestionLogViewEntry* entryTemplate) {
  m_ScrollRect = scrollRect;
  m_LogEntryContainer = logEntryContainer;
  m_EntryTemplate = entryTemplate;
}

// Hides the template so that it does not show as a line of its own; AddEntry switches each copy
// on.
void SuggestionLogView::Init() {
  if (SuggestionLogViewEntry* entry = m_EntryTemplate.get()) entry->sceneObject()->SetActive(false);
}

// Drops the entry silently when the template or container is not set. The container keeps its old
// height until Refresh runs, so call that after adding lines.
void SuggestionLogView::AddEntry(const SuggestionLogEntry& entry) {
  SuggestionLogViewEntry* entryTemplate = m_EntryTemplate.get();
  Engine::UI::RectTransform* container = m_LogEntryContainer.get();
  if (entryTemplate == nullptr || container == nullptr) return;
  SuggestionLogViewEntry* view = Engine::Instantiate(entryTemplate, container->sceneObject());
  view->sceneObject()->SetActive(true);
  view->Init(entry);
  m_Entries.emplace_back(view);
}

void SuggestionLogView::Refresh(const std::string& playerId) {
  Engine::UI::ScrollRect* scroll = m_ScrollRect.get();
  // Read before the height changes, since new lines shift the normalized position. 0 is the
  // bottom: 0.002 lies within kStickToEnd and snaps back to 0 below, while 0.01 is left alone.
  const float position = scroll != nullptr ? scroll->verticalNormalizedPosition() : 0.0f;
  float height = 0.0f;
  for (const auto& ref : m_Entries) {
    // A line whose object is gone gives null and adds no height.
    if (SuggestionLogViewEntry* entry = ref.get()) {
      entry->Refresh(playerId);
      height += entry->Height();
    }
  }
  SetListHeight(m_LogEntryContainer.get(), height);
  // Scrolled to the bottom, the log follows the new lines.
  if (scroll != nullptr && std::fabs(position) <= kStickToEnd) scroll->SetVerticalNormalizedPosition(0.0f);
}

// The container's height stays as it was until the next Refresh, which sets it to 0 if no lines
// were added.
void SuggestionLogView::Clear() { ClearList(m_Entries); }

}  // namespace Vesko::View::Analysis
