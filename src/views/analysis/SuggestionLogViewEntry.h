#pragma once
// One line of the suggestion log.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ai/analysis/SuggestionLogEntry.h"

namespace Engine::UI {
class TextLabel;
}

namespace Vesko::View::Analysis {

class SuggestionLogViewEntry : public Engine::Cloneable<SuggestionLogViewEntry> {
public:
  // Scene setup.
  void SetLabel(Engine::UI::TextLabel* label) { m_Label = label; }

  void Init(const SuggestionLogEntry& entry) { m_LogEntry = entry; }
  // Every line reads the same from every seat: the log is the table's.
  void Refresh(const std::string& perspectivePlayerId);

  const SuggestionLogEntry& LogEntry() const { return m_LogEntry; }
  Engine::UI::TextLabel* Label() const { return m_Label.get(); }
  float Height() const;

private:
  Engine::Ref<Engine::UI::TextLabel> m_Label;
  SuggestionLogEntry m_LogEntry;
};

}  // namespace Vesko::View::Analysis
