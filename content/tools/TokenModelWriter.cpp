#include "content/tools/TokenModelWriter.h"

#include <nlohmann/json.hpp>

#include <map>

#include "content/tools/BundleWriter.h"
#include "content/tools/ContentSet.h"
#include "content/tools/ModelFile.h"
#include "content/tools/TextUtil.h"
#include "core/datastore/Metadata.h"
#include "engine/render/Mesh.h"
#include "engine/render/geometry/Lathe.h"
#include "engine/render/geometry/Primitives.h"
#include "game/content/EGameAssetKind.h"
#include "game/content/GameAsset.h"

namespace Vesko::ContentBuild {

namespace {

using Json = nlohmann::ordered_json;
using Engine::Vector2;

// (radius, height) outlines, bevelled where the corners are kept sharp
// enough: a plain pawn, a collared one and a crowned one.
const std::vector<Vector2> kProfiles[3] = {
    {{0.0f, 0.0f}, {0.2f, 0.0f}, {0.21f, 0.03f}, {0.2f, 0.06f}, {0.1f, 0.1f}, {0.08f, 0.3f}, {0.13f, 0.38f},
     {0.12f, 0.45f}, {0.0f, 0.5f}},
    {{0.0f, 0.0f}, {0.21f, 0.0f}, {0.22f, 0.04f}, {0.19f, 0.07f}, {0.09f, 0.12f}, {0.15f, 0.26f}, {0.08f, 0.3f},
     {0.13f, 0.4f}, {0.11f, 0.47f}, {0.0f, 0.52f}},
    {{0.0f, 0.0f}, {0.22f, 0.0f}, {0.23f, 0.05f}, {0.2f, 0.08f}, {0.1f, 0.12f}, {0.08f, 0.32f}, {0.16f, 0.4f},
     {0.12f, 0.44f}, {0.15f, 0.52f}, {0.08f, 0.5f}, {0.0f, 0.56f}},
};
constexpr const char* kModelFolder = "GameAssets/3D/Tokens";

Json Renderer(const std::string& shader) {
  Json r;
  r["type"] = "MeshRenderer";
  r["fields"]["m_Shader"] = shader;
  r["fields"]["m_Colours"] = Json::array({"#ffffff"});
  return r;
}

Json Filter(const std::string& reference) {
  Json f;
  f["type"] = "MeshFilter";
  f["fields"]["m_Mesh"]["$asset"] = reference;
  return f;
}

}  // namespace

std::string TokenModelWriter::Model(const std::string& themeId) {
  ModelFile model;
  for (int v = 0; v < 3; ++v) {
    Engine::LatheOptions options;
    options.segments = 32;
    options.creaseAngleDegrees = 35.0f;
    model.Add(kVariations[v],
              Engine::Lathe::Revolve(Engine::Lathe::SmoothProfile(kProfiles[v], 2, 70.0f), options, kVariations[v]));
  }
  model.Add("Ring", Engine::Primitives::Torus(0.3f, 0.025f, 32, 8));
  return model.Text(themeId + " tokens");
}

void TokenModelWriter::Add(const ContentSet& content, BundleWriter& out, Diagnostics& diag) {
  std::map<std::string, std::string> models;  // "<bundle>/<path>" of each theme's model, by theme
  for (const BuiltRecord* r : content.RecordsOf("Suspect")) {
    const auto* suspect = dynamic_cast<const DataStore::GameAsset*>(r->record.get());
    if (!suspect) continue;
    const std::string themeId = content.Text(*r, "ThemeId");
    const std::string bundle = ToLower(suspect->AssetBundle);
    if (bundle.empty() || themeId.empty()) {
      diag.Error(r->where, "token models: the suspect " + r->record->UniqueId + " names no AssetBundle or ThemeId");
      continue;
    }
    const std::string modelPath = std::string(kModelFolder) + "/" + themeId + "/Tokens.gltf";
    if (!models.count(bundle + "/" + modelPath)) {
      std::string text = Model(themeId);
      if (text.empty()) {
        diag.Error(r->where, "token models: the meshes of " + themeId + " cannot be written as glTF");
        continue;
      }
      out.Add(bundle, modelPath, std::move(text));
      models[bundle + "/" + modelPath] = themeId;
    }
    for (const char* variation : kVariations) {
      std::string dir, file;
      try {
        dir = suspect->GetAssetDirectory(DataStore::EGameAssetKind::SceneObjectTemplate, {variation});
        file = suspect->GetAssetFileName(DataStore::EGameAssetKind::SceneObjectTemplate, {variation});
      } catch (const std::exception& e) {
        diag.Error(r->where, "token models: no path for " + r->record->UniqueId + ": " + e.what());
        continue;
      }
      const std::string reference = bundle + "/" + modelPath + "#";
      Json root;
      root["name"] = file;
      root["components"] = Json::array({Filter(reference + variation), Renderer("Matcap")});
      Json ring;
      ring["name"] = "Ring";
      ring["position"] = Json::array({0, 0.01, 0});
      ring["components"] = Json::array({Filter(reference + "Ring"), Renderer("Unlit/Color")});
      root["children"] = Json::array({ring});
      Json templ;
      templ["name"] = file;
      templ["root"] = root;
      out.Add(bundle, "GameAssets/" + dir + "/" + file + ".template.json", templ.dump(1) + "\n");
    }
  }
}

}  // namespace Vesko::ContentBuild
