/*
 * Maps file names to asset kinds and splits names from extensions, matching on the last path
 * component in lower case. Of and ExtensionOf share one table whose order matters, since the first
 * matching suffix wins. WithoutExtension and Stem build on ExtensionOf, so a compound extension is
 * cut off as a unit.
 */
#include "engine/assets/AssetKind.h"

#include <array>

namespace Engine {

namespace {

struct KindExtension {
  std::string_view extension;  // lower case
  AssetKind kind;
};

// Longest first, so ".sheet.json" wins over ".json".
constexpr std::array<KindExtension, 12> kExtensions{{
    {".template.json", AssetKind::Template},
    {".sprite.json", AssetKind::Sprite},
    {".sheet.json", AssetKind::SpriteSheet},
    {".jpeg", AssetKind::Texture},
    {".json", AssetKind::Data},
    {".png", AssetKind::Texture},
    {".jpg", AssetKind::Texture},
    {".wav", AssetKind::Audio},
    {".ogg", AssetKind::Audio},
    {".txt", AssetKind::Text},
    {".csv", AssetKind::Text},
    {".webm", AssetKind::Video},
}};
constexpr std::string_view kBytesExtension = ".bytes";
constexpr std::string_view kManifestFile = "assetbundlemanifest.json";

std::string_view LastComponent(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The size test is strictly greater, so a file called just ".png" does not match. lowerName must
// already be lower case.
bool EndsWithLower(std::string_view lowerName, std::string_view suffix) {
  return lowerName.size() > suffix.size() && lowerName.substr(lowerName.size() - suffix.size()) == suffix;
}

}  // namespace

std::string ToLowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

AssetKind AssetKinds::Of(std::string_view path) {
  const std::string name = ToLowerAscii(LastComponent(path));
  // Has to come before the table, where the manifest's name would match ".json" and be taken as
  // data.
  if (name == kManifestFile) return AssetKind::BundleManifest;
  for (const KindExtension& k : kExtensions) {
    if (EndsWithLower(name, k.extension)) return k.kind;
  }
  if (EndsWithLower(name, kBytesExtension)) return AssetKind::Text;
  // Models load as their bytes; the model reader above the engine's core
  // turns them into meshes (see TemplateAsset's asset references).
  if (EndsWithLower(name, ".gltf") || EndsWithLower(name, ".glb")) return AssetKind::Text;
  return AssetKind::Unknown;
}

// The view points into path and is valid no longer than it. Matching uses a lowered copy, but
// lowering ASCII keeps the length, so the suffix can be cut from the original.
std::string_view AssetKinds::ExtensionOf(std::string_view path) {
  const std::string_view last = LastComponent(path);
  const std::string name = ToLowerAscii(last);
  for (const KindExtension& k : kExtensions) {
    // The search starts at 1 to pass over the leading dot: ".sheet.json" has a second dot and is
    // tried, while ".json" is left to the last-dot rule below, which also handles extensions the
    // table does not know.
    if (k.extension.find('.', 1) == std::string_view::npos) continue;  // compound ones only
    if (EndsWithLower(name, k.extension)) return last.substr(last.size() - k.extension.size());
  }
  const std::size_t dot = last.find_last_of('.');
  if (dot == std::string_view::npos) return {};
  return last.substr(dot);
}

// The extension is a suffix of the path, so cutting its length off the end leaves folders and
// separators as they were.
std::string AssetKinds::WithoutExtension(std::string_view path) {
  const std::string_view extension = ExtensionOf(path);
  return std::string(path.substr(0, path.size() - extension.size()));
}

std::string AssetKinds::Stem(std::string_view path) {
  const std::string_view last = LastComponent(path);
  return std::string(last.substr(0, last.size() - ExtensionOf(last).size()));
}

const char* AssetKinds::Name(AssetKind kind) {
  switch (kind) {
    case AssetKind::Texture: return "texture";
    case AssetKind::Sprite: return "sprite";
    case AssetKind::SpriteSheet: return "sprite sheet";
    case AssetKind::Audio: return "audio clip";
    case AssetKind::Text: return "text asset";
    case AssetKind::Data: return "data asset";
    case AssetKind::Template: return "template";
    case AssetKind::Video: return "video clip";
    case AssetKind::BundleManifest: return "bundle manifest";
    case AssetKind::Unknown: break;
  }
  return "unknown";
}

}  // namespace Engine
