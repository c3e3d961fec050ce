#pragma once
// The panel's title bar: the title, the player whose sheet is shown, and
// the switch between the log and the score list.

#include <string>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/TextLabel.h"

namespace Engine::UI {
class Dropdown;
class TextLabel;
class Toggle;
}  // namespace Engine::UI
namespace Vesko::Data {
class GameData;
}

namespace Vesko::View::Analysis {

class VeskoAnalysisView;

class VeskoAnalysisViewTitleBar : public Engine::Cloneable<VeskoAnalysisViewTitleBar> {
public:
  // Scene setup.
  void SetParts(Engine::UI::TextLabel* titleLabel, Engine::UI::Dropdown* playerFilter,
                Engine::UI::Toggle* suggestionLogToggle);

  // Every seat's player id in seat order, the first selected (unannounced).
  void Init(VeskoAnalysisView& view, const Data::GameData& game);
  void SetTitle(const std::string& text);

  Engine::UI::TextLabel* TitleLabel() const { return m_TitleLabel.get(); }
  Engine::UI::Dropdown* PlayerFilter() const { return m_PlayerFilter.get(); }
  Engine::UI::Toggle* SuggestionLogToggle() const { return m_SuggestionLogToggle.get(); }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void _OnPlayerFilterChanged(int option);
  void _OnSuggestionLogToggleChanged(bool showLog);

  Engine::Ref<Engine::UI::TextLabel> m_TitleLabel;
  Engine::Ref<Engine::UI::Dropdown> m_PlayerFilter;
  Engine::Ref<Engine::UI::Toggle> m_SuggestionLogToggle;
  Engine::Ref<VeskoAnalysisView> m_AnalysisView;
  Engine::ListenerId m_PlayerFilterListener = 0;
  Engine::ListenerId m_LogToggleListener = 0;
};

}  // namespace Vesko::View::Analysis
