#pragma once
// The suggestion log: a scrolling list of every line the analysis game
// logged, that stays at the bottom while it is scrolled to the bottom.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/RectTransform.h"

namespace Engine::UI {
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI

namespace Vesko::View::Analysis {

struct SuggestionLogEntry;
class SuggestionLogViewEntry;

class SuggestionLogView : public Engine::Cloneable<SuggestionLogView> {
public:
  // Within this of an end, a list counts as scrolled to it.
  static constexpr float kStickToEnd = 0.0025f;

  // Scene setup.
  void SetParts(Engine::UI::ScrollRect* scrollRect, Engine::UI::RectTransform* logEntryContainer,
                SuggestionLogViewEntry* entryTemplate);

  void Init();
  void AddEntry(const SuggestionLogEntry& entry);
  void Refresh(const std::string& playerId);
  void Clear();

  const std::vector<Engine::Ref<SuggestionLogViewEntry>>& Entries() const { return m_Entries; }
  Engine::UI::ScrollRect* ScrollRect() const { return m_ScrollRect.get(); }
  Engine::UI::RectTransform* LogEntryContainer() const { return m_LogEntryContainer.get(); }

private:
  Engine::Ref<Engine::UI::ScrollRect> m_ScrollRect;
  Engine::Ref<Engine::UI::RectTransform> m_LogEntryContainer;
  Engine::Ref<SuggestionLogViewEntry> m_EntryTemplate;
  std::vector<Engine::Ref<SuggestionLogViewEntry>> m_Entries;
};

}  // namespace Vesko::View::Analysis
