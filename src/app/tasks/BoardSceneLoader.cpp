/*
 * Turns bundle templates into scene objects and resolves the asset references inside them.
 * Register ties a scene name to BuildInto, so the build runs later, when the scene manager loads
 * that name. BuildInto loads the template, instantiates it and lifts its children to scene roots.
 * References that pass through ResolveModel share one cache of parsed model files, which BuildInto
 * prunes after each successful build. InstallModelResolver has to run before templates with such
 * references need them resolved.
 */
#include "app/tasks/BoardSceneLoader.h"

#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "app/tasks/BoardSceneSource.h"
#include "core/logging/M.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/geometry/GltfLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/host/IDiceController.h"

namespace Vesko {

namespace {

// Loads made here carry this tag, so an UnloadAllWithTag call with the same string releases them
// together.
constexpr const char* kContextTag = "ingame";

// Model file ("<bundle>/<path>") -> its meshes by name.
std::map<std::string, std::map<std::string, std::shared_ptr<Engine::Mesh>>>& Models() {
  // Created on first use. The map holds a strong reference to each mesh, which PruneModels has to
  // allow for when it counts users.
  static std::map<std::string, std::map<std::string, std::shared_ptr<Engine::Mesh>>> models;
  return models;
}

// Splits at the first '/' and the last '#'. For "board/Models/room.gltf#Table" the bundle is
// "board", the file "board/Models/room.gltf" and the mesh "Table"; the bundle is asked for the
// path after the slash without its extension. On failure it returns null and puts the reason in
// error.
std::shared_ptr<Engine::Asset> ResolveModel(const std::string& reference, std::string& error) {
  const std::size_t slash = reference.find('/');
  const std::size_t hash = reference.rfind('#');
  // A picture: a texture, or a sprite (of an atlas page, with its nine-slice
  // border) for UI images.
  const Engine::AssetKind kind = Engine::AssetKinds::Of(reference);
  // Only a reference without '#' counts as a picture: "dice/UI/face.png" gives the bundle "dice"
  // and the picture "UI/face.png". With a '#' it is read as a model reference, whatever its kind.
  if (slash != std::string::npos && slash > 0 && hash == std::string::npos &&
      (kind == Engine::AssetKind::Texture || kind == Engine::AssetKind::Sprite)) {
    const std::string bundle = reference.substr(0, slash);
    const std::string path = Engine::AssetKinds::WithoutExtension(reference.substr(slash + 1));
    using Qzt::ResourceSystem::ResourceSystem;
    std::shared_ptr<Engine::Asset> picture;
    if (kind == Engine::AssetKind::Texture) picture = ResourceSystem::Load<Engine::Texture2D>(path, bundle, kContextTag);
    else picture = ResourceSystem::Load<Engine::Sprite>(path, bundle, kContextTag);
    if (!picture) error = "the bundle " + bundle + " holds no picture " + reference.substr(slash + 1);
    return picture;
  }
  // Refuses an empty bundle name, as in "/room.gltf#Table", and a '#' ahead of the first slash, as
  // in "a#b/c".
  if (slash == std::string::npos || slash == 0 || hash == std::string::npos || hash < slash) {
    error = "a model reference reads '<bundle>/<path>#<mesh>'";
    return nullptr;
  }
  const std::string file = reference.substr(0, hash);
  const std::string meshName = reference.substr(hash + 1);
  auto cached = Models().find(file);
  if (cached == Models().end()) {
    const std::string bundle = file.substr(0, slash);
    const std::string path = Engine::AssetKinds::WithoutExtension(file.substr(slash + 1));
    auto bytes = Qzt::ResourceSystem::ResourceSystem::Load<Engine::TextAsset>(path, bundle, kContextTag);
    // The failure paths store nothing in the cache, so the next reference to the same file tries
    // to load it again.
    if (!bytes) {
      error = "the bundle " + bundle + " holds no model " + file.substr(slash + 1);
      return nullptr;
    }
    std::optional<Engine::GltfModel> model = Engine::GltfLoader::LoadFromMemory(bytes->bytes(), "", {}, file);
    if (!model) {
      error = "the model " + file + " cannot be read";
      return nullptr;
    }
    // A skinned mesh takes its skin's inverse bind matrices as its bind poses.
    for (const Engine::GltfNode& node : model->nodes)
      if (node.mesh >= 0 && node.skin >= 0 && node.mesh < static_cast<int>(model->meshes.size()) &&
          node.skin < static_cast<int>(model->skins.size()) && model->meshes[node.mesh].mesh &&
          !model->meshes[node.mesh].mesh->joints().empty())
        model->meshes[node.mesh].mesh->SetBindposes(model->skins[node.skin].inverseBindMatrices);
    std::map<std::string, std::shared_ptr<Engine::Mesh>> meshes;
    // emplace keeps the first entry, so of two meshes with the same name only the earlier one can
    // be referenced.
    for (const Engine::GltfMesh& m : model->meshes) meshes.emplace(m.name, m.mesh);
    cached = Models().emplace(file, std::move(meshes)).first;
  }
  auto mesh = cached->second.find(meshName);
  if (mesh == cached->second.end()) {
    error = "the model " + file + " has no mesh '" + meshName + "'";
    return nullptr;
  }
  return mesh->second;
}

// Model files none of whose meshes is used any more (by a template or an
// object) are read again when next asked for.
void PruneModels() {
  for (auto it = Models().begin(); it != Models().end();) {
    bool used = false;
    // The cache itself accounts for one reference, so a count of 1 means nobody else holds the
    // mesh and 2 or more means it is in use. One used mesh keeps the whole file cached.
    for (const auto& [name, mesh] : it->second) used = used || mesh.use_count() > 1;
    it = used ? std::next(it) : Models().erase(it);
  }
}

}  // namespace

bool BoardSceneLoader::Register(const BoardSceneSource& source) {
  if (source.scene.empty() || source.bundle.empty()) {
    QztLogger::M::LogError(kLogChannel, "the board scene '" + source.scene + "' names no bundle to build it from");
    return false;
  }
  if (Engine::SceneManager::IsRegistered(source.scene)) return true;
  // The names are captured by value because the callback runs at load time, when the source may be
  // gone.
  Engine::SceneManager::RegisterScene(source.scene, [scene = source.scene, bundle = source.bundle](Engine::Scene) {
    BuildInto(scene, bundle);
  });
  return true;
}

bool BoardSceneLoader::RegisterDiceScene() {
  return Register({View::IDiceController::SCENE_NAME, kDiceBundle});
}

bool BoardSceneLoader::BuildInto(const std::string& scene, const std::string& bundle) {
  const std::string path = std::string(kSceneFolder) + "/" + scene;
  auto asset = Qzt::ResourceSystem::ResourceSystem::Load<Engine::TemplateAsset>(path, bundle, kContextTag);
  if (!asset) {
    QztLogger::M::LogError(kLogChannel, "the bundle " + bundle + " holds no board scene " + path);
    return false;
  }
  Engine::SceneObject* holder = asset->Instantiate();
  if (holder == nullptr) {
    QztLogger::M::LogError(kLogChannel, "the board scene " + path + " of " + bundle + " cannot be built");
    return false;
  }
  // The children are collected first, since detaching one changes the child list that the index
  // loop walks.
  std::vector<Engine::SceneObject*> roots;
  Engine::Transform* t = holder->transform();
  for (int i = 0; i < t->childCount(); ++i) roots.push_back(t->GetChild(i)->sceneObject());
  for (Engine::SceneObject* root : roots) root->SetParent(nullptr, true);
  // The holder goes only after its children have left it; destroyed earlier, it would take them
  // along.
  Engine::Object::DestroyImmediate(holder);
  // Pruning waits until the new objects exist, so the meshes they hold count as used.
  PruneModels();
  return true;
}

void BoardSceneLoader::InstallModelResolver() { Engine::TemplateAsset::SetAssetResolver(ResolveModel); }

// Drops only the cache's own references; the next reference to a file reads it again, even while
// older meshes of it are still in use.
void BoardSceneLoader::ClearModelCache() { Models().clear(); }

}  // namespace Vesko
