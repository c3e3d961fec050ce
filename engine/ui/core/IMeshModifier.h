#pragma once
// Components beside a Graphic that change the mesh it built (shadows,
// outlines, gradients) or the material it draws with (stencil masks). The
// graphic applies every active one on its object, in component order.

#include <memory>

namespace Engine {
class Material;
}

namespace Engine::UI {

class VertexHelper;

class IMeshModifier {
public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(VertexHelper& vertices) = 0;
};

class IMaterialModifier {
public:
  virtual ~IMaterialModifier() = default;
  virtual std::shared_ptr<Material> GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) = 0;
};

}  // namespace Engine::UI
