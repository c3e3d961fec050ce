#pragma once
// The quality-level overlay: a drop-down of the engine's quality levels
// that switches the level when one is picked. Without a drop-down it does
// nothing at all.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine::UI {
class Dropdown;
}

namespace Qzt::Profiling {

class QualitySettingsDropdown : public Engine::Cloneable<QualitySettingsDropdown> {
public:
  void SetQualityDropdown(Engine::UI::Dropdown* dropdown);
  Engine::UI::Dropdown* qualityDropdown() const;

  // Switches the engine to that level, with the changes that reallocate
  // render targets (sample count) applied at once.
  void _SetQualityLevel(int levelIndex);

protected:
  void Start() override;

private:
  Engine::Ref<Engine::UI::Dropdown> m_QualityDropdown;
};

}  // namespace Qzt::Profiling
