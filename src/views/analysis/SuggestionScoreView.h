#pragma once
// The score list: every suggestion the selected player could make, best
// first, as its sheet scored them.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/RectTransform.h"
#include "game/ai/AIViriSheet.h"

namespace Engine::UI {
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI
namespace Vesko::Data {
class GameData;
}
namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::View::Analysis {

class SuggestionScoreViewEntry;

class SuggestionScoreView : public Engine::Cloneable<SuggestionScoreView> {
public:
  // Within this of an end, a list counts as scrolled to it.
  static constexpr float kStickToEnd = 0.0025f;

  // Scene setup.
  void SetParts(Engine::UI::ScrollRect* scrollRect, Engine::UI::RectTransform* scoreEntryContainer,
                SuggestionScoreViewEntry* entryTemplate);

  void Init(const Data::GameData* game, const DataStore::VeskoDataStore* dataStore);
  void AddEntry(const AI::AIViriSheet::SuggestionInfo& info);
  void Refresh(const Data::GameData* game, const std::string& playerId);
  void Clear();
  // Below zero when a goes first: the higher score.
  static int Compare(const SuggestionScoreViewEntry& a, const SuggestionScoreViewEntry& b);

  // In display order after a refresh.
  const std::vector<Engine::Ref<SuggestionScoreViewEntry>>& Entries() const { return m_Entries; }
  Engine::UI::RectTransform* ScoreEntryContainer() const { return m_ScoreEntryContainer.get(); }
  Engine::UI::ScrollRect* ScrollRect() const { return m_ScrollRect.get(); }

private:
  Engine::Ref<Engine::UI::ScrollRect> m_ScrollRect;
  Engine::Ref<Engine::UI::RectTransform> m_ScoreEntryContainer;
  Engine::Ref<SuggestionScoreViewEntry> m_EntryTemplate;
  std::vector<Engine::Ref<SuggestionScoreViewEntry>> m_Entries;
  const DataStore::VeskoDataStore* m_DataStore = nullptr;
};

}  // namespace Vesko::View::Analysis
