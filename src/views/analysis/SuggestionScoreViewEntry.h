#pragma once
// One line of the score list: a possible suggestion and its score.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ai/AIViriSheet.h"

namespace Engine::UI {
class TextLabel;
}
namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::View::Analysis {

class SuggestionScoreViewEntry : public Engine::Cloneable<SuggestionScoreViewEntry> {
public:
  // Scene setup.
  void SetLabels(Engine::UI::TextLabel* suggestionLabel, Engine::UI::TextLabel* scoreLabel) {
    m_SuggestionLabel = suggestionLabel;
    m_ScoreLabel = scoreLabel;
  }

  void Init(const AI::AIViriSheet::SuggestionInfo& info, const DataStore::VeskoDataStore* dataStore) {
    m_SuggestionInfo = info;
    m_DataStore = dataStore;
  }
  // The cards' names (the content's, or the deck's ids without a content
  // database) and the score.
  void Refresh(const std::string& perspectivePlayerId, const AI::AIViriSheet& sheet);

  const AI::AIViriSheet::SuggestionInfo& SuggestionInfo() const { return m_SuggestionInfo; }
  void SetSuggestionInfo(const AI::AIViriSheet::SuggestionInfo& info) { m_SuggestionInfo = info; }
  Engine::UI::TextLabel* SuggestionLabel() const { return m_SuggestionLabel.get(); }
  Engine::UI::TextLabel* ScoreLabel() const { return m_ScoreLabel.get(); }
  float Height() const;

private:
  Engine::Ref<Engine::UI::TextLabel> m_SuggestionLabel;
  Engine::Ref<Engine::UI::TextLabel> m_ScoreLabel;
  AI::AIViriSheet::SuggestionInfo m_SuggestionInfo;
  const DataStore::VeskoDataStore* m_DataStore = nullptr;
};

}  // namespace Vesko::View::Analysis
