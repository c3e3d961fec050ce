#pragma once
// A board model drawn with a matcap texture that can be swapped (the
// suspects and weapons of a reenactment). Header only.

#include <memory>

namespace Engine {
class Texture2D;
}

namespace Vesko::View {

class IMatCapChangeableModel {
public:
  virtual ~IMatCapChangeableModel() = default;
  // Null leaves the model's own matcap.
  virtual void FEEDBACK_SetMatCap(std::shared_ptr<Engine::Texture2D> matcap) = 0;
};

}  // namespace Vesko::View
