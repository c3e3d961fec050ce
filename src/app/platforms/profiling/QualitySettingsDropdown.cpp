/*
 * Fills a drop-down with the engine's quality level names at start, selects the current level,
 * then passes later picks back to the engine.
 */
#include "app/platforms/profiling/QualitySettingsDropdown.h"

#include <string>
#include <vector>

#include "engine/render/QualitySettings.h"
#include "engine/ui/controls/Dropdown.h"

namespace Qzt::Profiling {

using Engine::QualitySettings;

void QualitySettingsDropdown::SetQualityDropdown(Engine::UI::Dropdown* dropdown) { m_QualityDropdown = dropdown; }
Engine::UI::Dropdown* QualitySettingsDropdown::qualityDropdown() const { return m_QualityDropdown.get(); }

void QualitySettingsDropdown::Start() {
  std::vector<Engine::UI::Dropdown::OptionData> options;
  // The entries keep the order of names(), so a picked position serves directly as the level
  // index: picking the third entry sets level 2.
  for (const std::string& name : QualitySettings::names()) options.push_back({name, nullptr});
  Engine::UI::Dropdown* dropdown = m_QualityDropdown.get();
  if (dropdown == nullptr) return;
  dropdown->SetOptions(std::move(options));
  // Showing the current level is no change of level.
  dropdown->SetValueWithoutNotify(QualitySettings::GetQualityLevel());
  // Subscribed last, so none of the set-up above can reach the handler.
  dropdown->onValueChanged().Add(this, &QualitySettingsDropdown::_SetQualityLevel);
}

void QualitySettingsDropdown::_SetQualityLevel(int levelIndex) { QualitySettings::SetQualityLevel(levelIndex, true); }

}  // namespace Qzt::Profiling
