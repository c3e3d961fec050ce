/*
 * Builds a sprite asset in two dependent loads: the JSON text first, then the atlas texture that
 * the JSON names, both under the caller's collection and context tag. The JSON is parsed here just
 * to find the texture, and FromJson then receives the same text together with the loaded atlas.
 * The first stage that fails ends the load with one logged error.
 */
#include "ui/input/glyphs/TextSpriteAssetLoader.h"

#include <nlohmann/json.hpp>

#include "core/logging/M.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/ui/text/TextSpriteAsset.h"

namespace Vesko::UI::Input {

namespace {

using Qzt::ResourceSystem::ResourceSystem;

// "Input/InputIndicators/XBoxOne" + "XBoxOne_Atlas.png" -> "Input/InputIndicators/XBoxOne_Atlas".
std::string SiblingPath(const std::string& path, const std::string& fileName) {
  // The folder keeps its trailing slash. A path without a slash gives an empty folder, so the
  // result is then the bare file name.
  const std::size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  return folder + Engine::AssetKinds::WithoutExtension(fileName);
}

std::string LastPart(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::shared_ptr<Engine::UI::TextSpriteAsset> TextSpriteAssetLoader::Load(const std::string& path,
                                                                         const std::string& collection,
                                                                         const std::string& contextTag) {
  auto fail = [&](const std::string& why) {
    QztLogger::M::LogError(kLogChannel, "Couldn't load the sprite asset " + path + " of " + collection + ": " + why);
    return std::shared_ptr<Engine::UI::TextSpriteAsset>();
  };
  if (!ResourceSystem::IsInitialized()) return fail("the resource system is not initialised");
  const std::shared_ptr<Engine::DataAsset> data = ResourceSystem::Load<Engine::DataAsset>(path, collection, contextTag);
  if (!data) return fail("no such asset");
  // The last argument turns exceptions off: malformed text gives a discarded value, which is not
  // an object and so fails the check below.
  const nlohmann::json root = nlohmann::json::parse(data->text(), nullptr, false);
  const auto texture = root.is_object() ? root.find("texture") : root.end();
  if (!root.is_object() || texture == root.end() || !texture->is_string() || texture->get<std::string>().empty())
    return fail("it names no \"texture\"");
  const std::string texturePath = SiblingPath(path, texture->get<std::string>());
  std::shared_ptr<Engine::Texture2D> atlas =
      ResourceSystem::Load<Engine::Texture2D>(texturePath, collection, contextTag);
  if (!atlas) return fail("its texture " + texturePath + " is missing");
  std::string error;
  std::shared_ptr<Engine::UI::TextSpriteAsset> asset =
      Engine::UI::TextSpriteAsset::FromJson(data->text(), std::move(atlas), error);
  if (!asset) return fail(error);
  // The indicator provider compares this name with a layout name and puts it in front of sprite
  // names, so it has to be the last part alone: "Input/InputIndicators/XBoxOne" gives "XBoxOne".
  asset->SetName(LastPart(path));
  return asset;
}

}  // namespace Vesko::UI::Input
