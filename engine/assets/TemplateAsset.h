#pragma once
// TemplateAsset: a scene-object template from a ".template.json" file. The
// file either names a builder that code registered in the TemplateRegistry:
//
//   { "builder": "Card" }
//
// or describes the tree itself, whose components are made by class name
// through the ComponentRegistry:
//
//   { "name": "Dice",
//     "root": { "name": "Dice", "active": true, "tag": "Untagged", "layer": 0,
//               "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//               "components": [ { "type": "DiceView", "enabled": true, "fields": { "m_Faces": 6 } } ],
//               "children": [ { "name": "Pips" } ] } }
//
// A described tree is registered in the TemplateRegistry under its name
// ("name", else the file's name) as it is loaded, so TemplateRegistry::
// Instantiate finds it; destroying the asset (unloading its bundle with its
// objects) unregisters it again. Rotations are Euler angles in degrees; a
// "layer" is a number or a layer's name (LayerMask::NameToLayer).
//
// A field may name an object of the same tree by its path from the root's
// children down, or an asset by its bundle and path in the bundle, with an
// optional "#part" (a mesh of a model file):
//
//   "fields": { "m_Target": { "$object": "Doors/Door_0/Inner" },
//               "m_Mesh": { "$asset": "harrowmere_3d/GameAssets/3D/Board.gltf#Floor" } }
//
// The class takes them through its ComponentRegistry reference binder;
// assets come from the resolver the program installs (SetAssetResolver).
// A reference that names nothing makes the template fail, naming the object.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

struct TemplateDescription;

class TemplateAsset : public Asset {
public:
  TemplateAsset() = default;
  const char* kindName() const override { return "TemplateAsset"; }

  // The name to instantiate it by in the TemplateRegistry.
  const std::string& templateName() const { return m_TemplateName; }
  // True for described trees (registered by this asset), false for builders.
  bool ownsTemplate() const { return m_Owns; }
  // The registry's live tree, or null when the template is gone.
  SceneObject* root() const;
  SceneObject* Instantiate(SceneObject* parent = nullptr, bool worldPositionStays = false) const;

  template <class T>
  T* GetComponent() const {
    SceneObject* r = root();
    return r ? r->GetComponent<T>() : nullptr;
  }
  // The first root component the cast accepts (see AssetType).
  Component* FindRootComponent(Component* (*cast)(Component*)) const;

  // Reading a file happens in two steps: parsing (any thread), then making
  // the template (main thread, registers and builds the tree). Both give
  // null with the reason in error.
  static std::shared_ptr<const TemplateDescription> Parse(std::string_view text, const std::string& fileStem,
                                                          std::string& error);
  static std::shared_ptr<TemplateAsset> Create(const std::shared_ptr<const TemplateDescription>& description,
                                               std::string& error);

  // Finds the asset of a "$asset" reference; null with the reason in error.
  using AssetResolver = std::function<std::shared_ptr<Asset>(const std::string& reference, std::string& error)>;
  // Installed once by the program (main thread); an empty one removes it.
  static void SetAssetResolver(AssetResolver resolver);
  // The installed resolver's answer for a reference, for code outside a
  // template that names assets the same way; null with the reason in error
  // (also when no resolver is installed).
  static std::shared_ptr<Asset> ResolveAsset(const std::string& reference, std::string& error);

protected:
  void OnDestroy() override;

private:
  std::string m_TemplateName;
  bool m_Owns = false;
  Ref<SceneObject> m_Root;
};

}  // namespace Engine
