#pragma once
// What the suspect and token studio views share: the studio object they
// show and hide, its studio (stack membership and order), its lens-shift
// camera, the locator the model stands on, and the model shown with its id.
// Not a component: each view owns one.

#include <string>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Renderer;
class SceneObject;
class TemplateAsset;
class Transform;
}  // namespace Engine
namespace Vesko::UI {
class RenderStudio;
class RenderStudioCamera;
}  // namespace Vesko::UI

namespace Vesko::View {

class StudioStage {
public:
  static constexpr const char* kMatcapProperty = "_MatcapTex";

  void SetStudioObject(Engine::SceneObject* studioObject);
  void SetRenderStudio(UI::RenderStudio* studio);
  UI::RenderStudio* RenderStudio() const;
  void SetCamera(UI::RenderStudioCamera* camera);
  UI::RenderStudioCamera* Camera() const;
  void SetLocator(Engine::Transform* locator);
  Engine::Transform* Locator() const;

  void ChangeRenderingState(bool rendering);
  void SetExcludedFromStack(bool excluded);
  // The lens shift that puts the locator at the viewport point.
  void UpdatePosition(const Engine::Vector3& viewPortPoint);

  // The id shown; empty when none.
  const std::string& ModelId() const { return m_ModelId; }
  Engine::SceneObject* Model() const;
  // Destroys the model shown and forgets its id.
  void DestroyModel();
  // Instantiates the model under the locator and records the id; false
  // (nothing shown, the id still recorded) without a model.
  bool ShowModel(const std::string& id, const Engine::TemplateAsset* model);
  // Clears the matcap of every material of the renderer, so that the
  // studio's lights shade the model.
  static void ClearMatcap(Engine::Renderer* renderer);

private:
  Engine::Ref<Engine::SceneObject> m_StudioScenode;
  Engine::Ref<UI::RenderStudio> m_RenderStudio;
  Engine::Ref<UI::RenderStudioCamera> m_Camera;
  Engine::Ref<Engine::Transform> m_Locator;
  Engine::Ref<Engine::SceneObject> m_Model;
  std::string m_ModelId;
};

}  // namespace Vesko::View
