/*
 * Looks up a suspect's record, loads its template, instantiates it under the container and returns
 * the suspect view found in the new model, giving null as soon as a step fails.
 */
#include "views/board/reenactment/SuspectModel.h"

#include "app/ResourceManager.h"
#include "core/logging/M.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/content/Suspect.h"
#include "game/content/VeskoDataStore.h"
#include "views/board/reenactment/SuspectView.h"

namespace Vesko::View {

SuspectView* InstantiateSuspectModel(const DataStore::VeskoDataStore* dataStore, const std::string& suspectId,
                                     Engine::Transform* container, const char* logChannel) {
  const auto suspect = dataStore ? dataStore->GetSuspectById(suspectId) : nullptr;
  if (!suspect) {
    QztLogger::M::LogError(logChannel, "No suspect " + suspectId + " to place");
    return nullptr;
  }
  // The record itself is the key to the asset, so the lookup above has to succeed first.
  const auto asset = ResourceManager::TryLoadGameAssetResource<Engine::TemplateAsset>(*suspect, "", "ingame");
  Engine::SceneObject* instance =
      asset ? asset->Instantiate(container ? container->sceneObject() : nullptr, false) : nullptr;
  if (!instance) return nullptr;
  // Overrides the position and rotation the template gave its root; the scale is left alone.
  instance->transform()->SetLocalPositionAndRotation(Engine::Vector3(0.0f), Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  auto* view = instance->GetComponentInChildren<SuspectView>(true);
  if (!view) {
    QztLogger::M::LogError(logChannel, "The model of " + suspectId + " has no suspect view");
    // Without a view the caller would get no handle to this instance, so it is removed here and
    // the null view is returned.
    Engine::Object::Destroy(instance);
  }
  return view;
}

}  // namespace Vesko::View
