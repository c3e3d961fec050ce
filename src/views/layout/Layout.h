#pragma once
// The base of the screen layouts that follow the screen's aspect-ratio
// class: each keeps the class it applied, re-evaluates it whenever the
// screen size changes, and applies the layout template made for a new
// class (LayoutUtils).

#include <vector>

#include "engine/scene/Component.h"
#include "ui/utils/EAspectRatioPreset.h"

namespace Engine::UI {
class RectTransform;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {

class Layout : public Engine::Component {
public:
  using EAspectRatioPreset = Utils::EAspectRatioPreset;

  // Keeps the context and follows the screen controller's size changes
  // (when the application has one).
  virtual void Init(Logic::GameContext& gameContext);
  // Stops following them and drops the context.
  virtual void Cleanup();

  // The sub-containers a template hands over, in a fixed order.
  virtual std::vector<Engine::UI::RectTransform*> GetSubContainers() = 0;
  // Copies a template's placement onto this layout.
  virtual void ApplyLayout(Layout& layout) = 0;
  // The class name a mismatching template reports.
  virtual const char* LayoutTypeName() const = 0;

  EAspectRatioPreset GetAspectRatioPreset() const { return m_AspectRatioPreset; }

  // Authored on templates: the class a template is made for.
  EAspectRatioPreset m_AspectRatioPreset = EAspectRatioPreset::None;

protected:
  virtual const char* _GetAssetPath() const = 0;
  virtual void _UpdateLayoutInternal() = 0;
  // The template of the screen's current class, when that class changed
  // (or always when forced).
  virtual void _RecalculateLayout(bool force) = 0;
  void _OnScreenSizeChanged(int width, int height);

  Logic::GameContext* m_GameContext = nullptr;

private:
  bool m_FollowsScreen = false;
};

}  // namespace Vesko::View
