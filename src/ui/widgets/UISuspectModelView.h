#pragma once
// A suspect's 3D model in a 2D layout: owns one suspect render studio made
// from its template by Init, keeps the model at its rectangle every late
// frame and stops the studio's rendering while the element is disabled.
// The header, player-info and warning objects around it show and hide
// together.

#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "ui/renderstudio/RenderStudioSuspectView.h"
#include "ui/utils/ERenderOrder.h"
#include "ui/widgets/UIModelView.h"

namespace Engine {
class SceneObject;
}
namespace Vesko::UI {

class UISuspectModelView : public Engine::Cloneable<UISuspectModelView, UIModelView> {
public:
  void SetStudioTemplate(RenderStudioSuspectView* studioTemplate) { m_RenderStudioTemplate = studioTemplate; }
  void SetElements(Engine::SceneObject* header, Engine::SceneObject* playerInfo, Engine::SceneObject* warning);

  // Instantiates and initialises the studio; an element not active in the
  // scene starts with the studio not rendering. Again after Init: nothing.
  void Init();
  void SetSuspect(const DataStore::VeskoDataStore& dataStore, const std::string& suspectId);
  void SetEmpty();
  void SetElementsVisibility(bool newVisibility);
  void SetStudioRenderOrder(ERenderOrder renderOrder);
  // Destroys the studio; harmless twice.
  void CleanUp();

  RenderStudioSuspectView* renderStudioInstance() const { return m_RenderStudioInstance.get(); }

  std::string_view className() const override { return "UISuspectModelView"; }

protected:
  void OnEnable() override;
  void OnDisable() override;
  RenderStudioObjectView* studio() const override { return m_RenderStudioInstance.get(); }

private:
  Engine::Ref<RenderStudioSuspectView> m_RenderStudioTemplate;
  Engine::Ref<Engine::SceneObject> m_HeaderGO;
  Engine::Ref<Engine::SceneObject> m_PlayerInfoGO;
  Engine::Ref<Engine::SceneObject> m_WarningGO;
  Engine::Ref<RenderStudioSuspectView> m_RenderStudioInstance;
};

}  // namespace Vesko::UI
