#pragma once
// The menus' canvas match value as the application's screen controller
// keeps it (UI::MenuSystem::ICanvasMatchSource): its current value and its
// change event. Once the controller is gone there is nothing to follow:
// the value reads 0 and subscriptions are dropped.

#include "engine/scene/Ref.h"
#include "ui/menus/ICanvasMatchSource.h"

namespace Vesko {

class ScreenController;

class AppCanvasMatchSource final : public UI::MenuSystem::ICanvasMatchSource {
public:
  explicit AppCanvasMatchSource(ScreenController* screen);

  float CanvasMatchValue() const override;
  std::uint64_t Subscribe(std::function<void(float)> onChange) override;
  void Unsubscribe(std::uint64_t id) override;

private:
  Engine::Ref<ScreenController> m_Screen;
};

}  // namespace Vesko
