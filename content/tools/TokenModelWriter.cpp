/*
 * Builds the token meshes from turned outlines and writes the templates that show them. Add walks
 * the "Suspect" records, adds a theme's glTF file the first time its bundle and theme turn up,
 * then adds a template per variation that points at a mesh in that file by name. Model makes the
 * file's text from Pawn, Lantern, Crowned and a torus for the ring. The mesh names given in Model
 * and the references made in Add must agree, or a template points at nothing.
 */
#include "content/tools/TokenModelWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "content/tools/BundleWriter.h"
#include "content/tools/ContentSet.h"
#include "content/tools/ModelFile.h"
#include "content/tools/TextUtil.h"
#include "core/datastore/Metadata.h"
#include "engine/render/Mesh.h"
#include "engine/render/geometry/Lathe.h"
#include "engine/render/geometry/MeshBuilder.h"
#include "engine/render/geometry/Primitives.h"
#include "game/content/EGameAssetKind.h"
#include "game/content/GameAsset.h"

namespace Vesko::ContentBuild {

namespace {

using Json = nlohmann::ordered_json;
using Engine::Vector2;

// The three variations, each told apart by its outline at a glance and in
// greyscale (all take the suspect's colour): "Token" a smooth turned pawn
// with a round head; "TokenAlt" an eight-sided cut lantern under a spire,
// every facet flat; "TokenElite" a finely bevelled plinth, a beaded waist and
// a crown of six points round a cut gem. (radius, height) outlines, standing
// on y = 0 from the axis at the foot to the axis at the top; every
// variation's foot stays inside its ring.

// Points on a circle about (0, centreY), from one angle to another (degrees).
std::vector<Vector2> Arc(float centreY, float radius, float fromDegrees, float toDegrees, int steps) {
  // Gives steps + 1 points, both ends included; steps must be above 0, as it is the divisor.
  std::vector<Vector2> points;
  for (int i = 0; i <= steps; ++i) {
    const float a = glm::radians(fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / steps);
    points.push_back({radius * std::cos(a), centreY + radius * std::sin(a)});
  }
  // The cosine of 90 degrees is not exactly 0 in floats, so the last point is set on the axis to
  // close the outline. This suits only arcs that end there.
  points.back().x = 0.0f;
  return points;
}

std::vector<Vector2> PawnProfile() {
  std::vector<Vector2> p = {{0.0f, 0.0f},   {0.2f, 0.0f},     {0.21f, 0.025f}, {0.2f, 0.05f},
                            {0.16f, 0.07f}, {0.11f, 0.1f},    {0.075f, 0.2f},  {0.065f, 0.27f},
                            {0.11f, 0.29f}, {0.115f, 0.305f}, {0.1f, 0.32f},   {0.06f, 0.332f}};
  // At -55 degrees the arc begins near (0.054, 0.332), level with the neck's last point (0.06,
  // 0.332), so the head joins without a step in height. It ends at 0.41 + 0.095 = 0.505, the top
  // of the pawn.
  const std::vector<Vector2> head = Arc(0.41f, 0.095f, -55.0f, 90.0f, 8);
  p.insert(p.end(), head.begin(), head.end());
  return p;
}

const std::vector<Vector2> kLanternProfile = {
    {0.0f, 0.0f},   {0.205f, 0.0f},  {0.205f, 0.04f}, {0.175f, 0.055f}, {0.175f, 0.075f}, {0.12f, 0.1f},
    {0.085f, 0.2f}, {0.08f, 0.26f},  {0.15f, 0.28f},  {0.15f, 0.305f},  {0.1f, 0.315f},   {0.125f, 0.4f},
    {0.13f, 0.42f}, {0.095f, 0.44f}, {0.04f, 0.47f},  {0.03f, 0.5f},    {0.045f, 0.52f},  {0.0f, 0.61f}};

// Up to the crown's rim, then down its inside to the floor the gem sits on.
const std::vector<Vector2> kCrownedProfile = {
    {0.0f, 0.0f},     {0.215f, 0.0f},   {0.228f, 0.008f}, {0.232f, 0.02f}, {0.228f, 0.032f}, {0.215f, 0.04f},
    {0.19f, 0.045f},  {0.19f, 0.06f},   {0.178f, 0.068f}, {0.13f, 0.085f}, {0.095f, 0.12f},  {0.075f, 0.2f},
    {0.07f, 0.25f},   {0.1f, 0.262f},   {0.112f, 0.275f}, {0.1f, 0.288f},  {0.085f, 0.295f}, {0.11f, 0.33f},
    {0.125f, 0.37f},  {0.12f, 0.41f},   {0.1f, 0.425f},   {0.11f, 0.435f}, {0.135f, 0.47f},  {0.14f, 0.49f},
    {0.125f, 0.495f}, {0.115f, 0.475f}, {0.0f, 0.47f}};
// Drawn about its own axis from y = 0, as Crowned moves each copy into place.
const std::vector<Vector2> kCrownPoint = {{0.0f, 0.0f}, {0.024f, 0.0f}, {0.0f, 0.065f}};
// Given in the token's own heights. Its lower tip at 0.455 lies below the crown's floor at 0.47,
// so the gem is sunk in and shows no gap.
const std::vector<Vector2> kGem = {{0.0f, 0.455f}, {0.052f, 0.5f}, {0.056f, 0.515f}, {0.036f, 0.548f}, {0.0f, 0.552f}};
constexpr int kCrownPoints = 6;
// The base lies below the rim's highest outline point, 0.485 against 0.495, so the points grow out
// of the rim instead of resting on it.
constexpr float kCrownRadius = 0.128f, kCrownBase = 0.485f;

// The rounder outline, its foot kept flat on the square: the curve through
// a rounded foot's corner would dip below it.
std::vector<Vector2> Smooth(const std::vector<Vector2>& profile, float cornerDegrees) {
  std::vector<Vector2> points = Engine::Lathe::SmoothProfile(profile, 2, cornerDegrees);
  for (Vector2& p : points) p.y = std::max(p.y, 0.0f);
  return points;
}

std::shared_ptr<Engine::Mesh> Pawn() {
  Engine::LatheOptions options;
  options.segments = 32;
  options.creaseAngleDegrees = 35.0f;
  return Engine::Lathe::Revolve(Smooth(PawnProfile(), 70.0f), options, "Token");
}

std::shared_ptr<Engine::Mesh> Lantern() {
  Engine::LatheOptions options;
  options.segments = 8;
  options.shading = Engine::LatheShading::Faceted;
  // The outline goes in without Smooth, which would round off the corners between the facets;
  // eight segments give the eight sides.
  return Engine::Lathe::Revolve(kLanternProfile, options, "TokenAlt");
}

// Body, points and gem go into one builder, so the token is a single mesh that one reference can
// name.
std::shared_ptr<Engine::Mesh> Crowned() {
  Engine::MeshBuilder builder;
  Engine::LatheOptions body;
  body.segments = 48;
  body.creaseAngleDegrees = 30.0f;
  Engine::Lathe::Revolve(builder, Smooth(kCrownedProfile, 45.0f), body);
  Engine::LatheOptions cut;
  cut.segments = 4;
  cut.shading = Engine::LatheShading::Faceted;
  for (int i = 0; i < kCrownPoints; ++i) {
    // Steps of 60 degrees: for i = 1 the point lands at x = 0.064 and z = 0.111.
    const float a = glm::two_pi<float>() * static_cast<float>(i) / kCrownPoints;
    // Taken before the point is added, so that Transform starts at its first vertex and leaves the
    // body and the earlier points where they are.
    const auto first = static_cast<std::uint32_t>(builder.vertexCount());
    Engine::Lathe::Revolve(builder, kCrownPoint, cut);
    Engine::Matrix4x4 at =
        glm::translate(Engine::Matrix4x4(1.0f), {kCrownRadius * std::cos(a), kCrownBase, kCrownRadius * std::sin(a)});
    // The turn applies before the move, so the point spins about its own axis. The angle is
    // negative because a positive turn about y leads from x towards -z, while the points are
    // placed towards +z. The extra 45 degrees are half a side of the four-sided cut.
    builder.Transform(glm::rotate(at, -a + glm::quarter_pi<float>(), Engine::Vector3(0.0f, 1.0f, 0.0f)), first);
  }
  Engine::LatheOptions gem;
  gem.segments = 8;
  gem.shading = Engine::LatheShading::Faceted;
  Engine::Lathe::Revolve(builder, kGem, gem);
  return builder.Build("TokenElite");
}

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
  // A new Json value is null and becomes an object at its first key, so the nested keys need no
  // setup.
  f["type"] = "MeshFilter";
  f["fields"]["m_Mesh"]["$asset"] = reference;
  return f;
}

}  // namespace

std::string TokenModelWriter::Model(const std::string& themeId) {
  ModelFile model;
  // These names are what follows the "#" in the references made by Add.
  model.Add(kVariations[0], Pawn());
  model.Add(kVariations[1], Lantern());
  model.Add(kVariations[2], Crowned());
  model.Add("Ring", Engine::Primitives::Torus(0.3f, 0.025f, 32, 8));
  return model.Text(themeId + " tokens");
}

void TokenModelWriter::Add(const ContentSet& content, BundleWriter& out, Diagnostics& diag) {
  std::map<std::string, std::string> models;  // "<bundle>/<path>" of each theme's model, by theme
  for (const BuiltRecord* r : content.RecordsOf("Suspect")) {
    const auto* suspect = dynamic_cast<const DataStore::GameAsset*>(r->record.get());
    // A record of another type is passed over without an error.
    if (!suspect) continue;
    const std::string themeId = content.Text(*r, "ThemeId");
    // Lowered once and used both for the bundle written to and in the references, so the two
    // cannot differ.
    const std::string bundle = ToLower(suspect->AssetBundle);
    if (bundle.empty() || themeId.empty()) {
      diag.Error(r->where, "token models: the suspect " + r->record->UniqueId + " names no AssetBundle or ThemeId");
      continue;
    }
    const std::string modelPath = std::string(kModelFolder) + "/" + themeId + "/Tokens.gltf";
    // Suspects that share a bundle and theme share one model; the later ones only add their
    // templates.
    if (!models.count(bundle + "/" + modelPath)) {
      std::string text = Model(themeId);
      if (text.empty()) {
        diag.Error(r->where, "token models: the meshes of " + themeId + " cannot be written as glTF");
        // Leaves out this suspect's templates too, since their meshes would not exist. The theme
        // is not noted in models, so its next suspect tries again and reports again.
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
        // Drops this variation only; the suspect's others are still written.
        continue;
      }
      // For bundle "b" and theme "T" the finished reference reads
      // "b/GameAssets/3D/Tokens/T/Tokens.gltf#TokenAlt".
      const std::string reference = bundle + "/" + modelPath + "#";
      Json root;
      root["name"] = file;
      root["components"] = Json::array({Filter(reference + variation), Renderer("Matcap")});
      Json ring;
      ring["name"] = "Ring";
      ring["position"] = Json::array({0, 0.01, 0});
      ring["components"] = Json::array({Filter(reference + "Ring"), Renderer("Unlit/Color")});
      // Assigning copies the value, so ring must be complete before it goes into root, and root
      // before it goes into templ. Json::array keeps a single child a list.
      root["children"] = Json::array({ring});
      Json templ;
      templ["name"] = file;
      templ["root"] = root;
      out.Add(bundle, "GameAssets/" + dir + "/" + file + ".template.json", templ.dump(1) + "\n");
    }
  }
}

}  // namespace Vesko::ContentBuild
