#pragma once
// One tab of the room filter's row: the parameter's name and the values now
// chosen in its value slots. When the values outnumber the slots, the last
// slot reads "and {count - 1} more" (the language's plural form).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/play/ButtonEntry.h"

namespace Vesko::Play {

class GameParamEntry : public ButtonEntry<GameParamEntry> {
public:
  enum class EGameParamSetupPage : std::int32_t { Theme = 0, GameMode = 1, NumberOfPlayers = 2, None = 3 };
  static constexpr const char* kAndMoreTerm = "GeneralFrontend/Text/AndMore";

  struct ValueEntry {
    Engine::Ref<Engine::SceneObject> Container;
    Engine::Ref<Engine::UI::TextLabel> Label;
  };

  void SetPage(EGameParamSetupPage page) { m_GameParamSetupPage = page; }
  EGameParamSetupPage GameParamSetupPage() const { return m_GameParamSetupPage; }
  void SetNameLabel(Engine::UI::TextLabel* label) { m_ParamNameLabel = label; }
  Engine::UI::TextLabel* NameLabel() const { return m_ParamNameLabel.get(); }
  void SetValueEntries(std::vector<ValueEntry> entries) { m_ValueEntries = std::move(entries); }
  int NumAvailableValueEntries() const { return static_cast<int>(m_ValueEntries.size()); }

  void Init(const std::string& paramName);
  void SetValue(const std::string& value) { SetValues(std::vector<std::string>{value}); }
  void SetValues(const std::vector<std::string>& values);
  void SetValues(const std::vector<int>& values);
  // The texts of the shown slots, in order (what the tab reads).
  std::vector<std::string> ShownValues() const;

private:
  EGameParamSetupPage m_GameParamSetupPage = EGameParamSetupPage::None;
  Engine::Ref<Engine::UI::TextLabel> m_ParamNameLabel;
  std::vector<ValueEntry> m_ValueEntries;
};

}  // namespace Vesko::Play
