#pragma once
// Where the menus' canvas scalers take their match value (0: scale with the
// width, 1: with the height) from: the application's screen controller,
// which tells of every change. The application installs one on the menu
// manager; without one the scalers keep their value.

#include <cstdint>
#include <functional>

namespace Vesko::UI::MenuSystem {

class ICanvasMatchSource {
public:
  virtual ~ICanvasMatchSource() = default;

  virtual float CanvasMatchValue() const = 0;
  // onChange is called with each new value until Unsubscribe; the id is 0
  // when nothing was subscribed.
  virtual std::uint64_t Subscribe(std::function<void(float)> onChange) = 0;
  virtual void Unsubscribe(std::uint64_t id) = 0;
};

}  // namespace Vesko::UI::MenuSystem
