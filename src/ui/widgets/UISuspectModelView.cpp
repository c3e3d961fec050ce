/*
 * Ties a suspect studio's life and rendering to this element. Init makes the instance that the
 * other studio calls work on; before it, and after CleanUp, they do nothing, and SetSuspect also
 * logs a warning. Enabling and disabling the element switches rendering, while the surrounding
 * objects are handled without the studio.
 */
#include "ui/widgets/UISuspectModelView.h"

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"

namespace Vesko::UI {

void UISuspectModelView::SetElements(Engine::SceneObject* header, Engine::SceneObject* playerInfo,
                                     Engine::SceneObject* warning) {
  m_HeaderGO = header;
  m_PlayerInfoGO = playerInfo;
  m_WarningGO = warning;
}

void UISuspectModelView::Init() {
  // A second instance would replace the reference to the first, which CleanUp could then no longer
  // destroy.
  if (m_RenderStudioInstance) return;
  RenderStudioSuspectView* studioTemplate = m_RenderStudioTemplate.get();
  if (studioTemplate == nullptr) {
    Engine::Log::Error("UISuspectModelView '" + name() + "': no render studio template to instantiate");
    return;
  }
  RenderStudioSuspectView* instance = Engine::Instantiate(studioTemplate);
  m_RenderStudioInstance = instance;
  if (instance == nullptr) return;
  instance->Init();
  // OnDisable may have run before there was an instance to stop, so the state is settled here.
  if (!sceneObject()->activeInHierarchy()) instance->ChangeRenderingState(false);
}

void UISuspectModelView::OnEnable() {
  if (RenderStudioSuspectView* instance = m_RenderStudioInstance.get()) {
    instance->ChangeRenderingState(true);
    // Places the model at once instead of leaving it at its old point until the next late frame.
    UpdatePosition();
  }
}

void UISuspectModelView::OnDisable() {
  if (RenderStudioSuspectView* instance = m_RenderStudioInstance.get()) instance->ChangeRenderingState(false);
}

void UISuspectModelView::SetSuspect(const DataStore::VeskoDataStore& dataStore, const std::string& suspectId) {
  RenderStudioSuspectView* instance = m_RenderStudioInstance.get();
  if (instance == nullptr) {
    Engine::Log::Warning("UISuspectModelView '" + name() + "': SetSuspect before Init; no studio to show " + suspectId);
    return;
  }
  instance->LoadModel(dataStore, suspectId);
  UpdatePosition();
}

void UISuspectModelView::SetEmpty() {
  RenderStudioSuspectView* instance = m_RenderStudioInstance.get();
  if (instance == nullptr) return;
  instance->ShowEmpty();
  UpdatePosition();
}

void UISuspectModelView::SetElementsVisibility(bool newVisibility) {
  // Elements that were not set are skipped, so a layout may lack some of the three.
  for (const auto* element : {&m_HeaderGO, &m_PlayerInfoGO, &m_WarningGO})
    if (Engine::SceneObject* o = element->get()) o->SetActive(newVisibility);
}

void UISuspectModelView::SetStudioRenderOrder(ERenderOrder renderOrder) {
  if (RenderStudioSuspectView* instance = m_RenderStudioInstance.get()) instance->SetStudioRenderOrder(renderOrder);
}

void UISuspectModelView::CleanUp() {
  if (RenderStudioSuspectView* instance = m_RenderStudioInstance.get()) Engine::Object::Destroy(instance->sceneObject());
  // With the reference cleared, a later Init can build a new studio.
  m_RenderStudioInstance = nullptr;
}

}  // namespace Vesko::UI
