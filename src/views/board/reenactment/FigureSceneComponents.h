#pragma once
// The components a figure's or a weapon's template file names, registered
// for the template files (ComponentRegistry):
//
//   Animator            m_Controller: the animator controller itself, as
//                       the controller file's JSON (clips inline)
//   SkinnedMeshRenderer (registered with the board's renderers) references
//                       m_Mesh (a skinned mesh of a model file), m_RootBone
//                       and one "m_Bones.<joint>" per joint of the mesh
//   ModelSuspectView    references m_ModelRenderer, m_SuspectTargetLocator,
//                       m_WeaponParentLocator, m_WeaponVCamLocator; its
//                       animator is the one on its own object
//   ModelWeaponView     references m_ModelRenderer, m_LookAtTarget
//
// A field it does not know, or a reference of the wrong kind, fails the
// template with the field's name.

#include <memory>
#include <string>

namespace Engine {
class Asset;
class Component;
class SceneObject;
}  // namespace Engine

namespace Vesko::View {

class FigureSceneComponents {
public:
  static void Register();
  static void BindSkinnedMesh(Engine::Component& c, const std::string& field, Engine::SceneObject* object,
                              const std::shared_ptr<Engine::Asset>& asset);
};

}  // namespace Vesko::View
