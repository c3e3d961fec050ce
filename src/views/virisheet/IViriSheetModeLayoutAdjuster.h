#pragma once
// Moves a HUD element when the viri sheet changes mode, as the views that
// carry one see it. The viri sheet's work fills it in; views hold it by a
// weak handle (Engine::Ref<IViriSheetModeLayoutAdjuster>), so the
// implementation is a scene component.

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {

class IViriSheetModeLayoutAdjuster {
public:
  virtual ~IViriSheetModeLayoutAdjuster() = default;

  // Subscribes to the match's registry and this device's notes dispatchers
  // (both reached through the context).
  virtual void Init(Logic::GameContext& gameContext) = 0;
};

}  // namespace Vesko::View
