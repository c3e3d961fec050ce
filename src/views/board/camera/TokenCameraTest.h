#pragma once
// A placeholder the follow target may carry from authoring: it destroys its
// own object when it starts.

#include "engine/scene/Component.h"

namespace Vesko::View {

class TokenCameraTest : public Engine::Cloneable<TokenCameraTest> {
protected:
  void Start() override;
};

}  // namespace Vesko::View
