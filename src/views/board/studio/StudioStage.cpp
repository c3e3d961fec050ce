/*
 * Holds the references a studio view works through and manages the life of the one model on
 * display. Setters store the references, and each action checks those it needs and does nothing
 * when they are gone. ShowModel replaces the model and its id together, and the views compare that
 * id to skip repeated loads.
 */
#include "views/board/studio/StudioStage.h"

#include <memory>

#include "engine/assets/TemplateAsset.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/renderstudio/RenderStudio.h"
#include "ui/renderstudio/RenderStudioCamera.h"

namespace Vesko::View {

void StudioStage::SetStudioObject(Engine::SceneObject* studioObject) { m_StudioScenode = studioObject; }

void StudioStage::SetRenderStudio(UI::RenderStudio* studio) { m_RenderStudio = studio; }

void StudioStage::SetCamera(UI::RenderStudioCamera* camera) { m_Camera = camera; }

void StudioStage::SetLocator(Engine::Transform* locator) { m_Locator = locator; }

UI::RenderStudio* StudioStage::RenderStudio() const { return m_RenderStudio.get(); }

UI::RenderStudioCamera* StudioStage::Camera() const { return m_Camera.get(); }

Engine::Transform* StudioStage::Locator() const { return m_Locator.get(); }

Engine::SceneObject* StudioStage::Model() const { return m_Model.get(); }

void StudioStage::ChangeRenderingState(bool rendering) {
  if (Engine::SceneObject* studio = m_StudioScenode.get()) studio->SetActive(rendering);
}

void StudioStage::SetExcludedFromStack(bool excluded) {
  if (UI::RenderStudio* studio = m_RenderStudio.get()) studio->SetCameraExcludedFromStack(excluded);
}

// Needs both the camera and the locator; it uses the locator's current position, so a locator that
// moves later needs another call.
void StudioStage::UpdatePosition(const Engine::Vector3& viewPortPoint) {
  UI::RenderStudioCamera* camera = m_Camera.get();
  Engine::Transform* locator = m_Locator.get();
  if (camera != nullptr && locator != nullptr) camera->AdjustCamera(viewPortPoint, locator->position());
}

// May be called with no model shown: the reference and the id are cleared either way.
void StudioStage::DestroyModel() {
  if (Engine::SceneObject* model = m_Model.get()) Engine::Object::Destroy(model);
  m_Model = nullptr;
  m_ModelId.clear();
}

bool StudioStage::ShowModel(const std::string& id, const Engine::TemplateAsset* model) {
  DestroyModel();
  // Set after DestroyModel, which clears the id, and before the null check, so a missing model
  // still counts as the id shown.
  m_ModelId = id;
  if (model == nullptr) return false;
  Engine::Transform* locator = m_Locator.get();
  // Without a locator the model is instantiated with no parent.
  Engine::SceneObject* instance = model->Instantiate(locator ? locator->sceneObject() : nullptr, false);
  m_Model = instance;
  return instance != nullptr;
}

// Accepts null, so callers can pass the result of a component search directly.
void StudioStage::ClearMatcap(Engine::Renderer* renderer) {
  if (renderer == nullptr) return;
  for (const std::shared_ptr<Engine::Material>& material : renderer->materials())
    if (material) material->SetTexture(kMatcapProperty, Engine::TextureRef());
}

}  // namespace Vesko::View
