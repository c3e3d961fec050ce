#pragma once
// What a content file holds, decided by its extension. Compound extensions
// (".sprite.json", ".sheet.json", ".template.json") are one extension: the
// file "dice.template.json" is the template "dice".

#include <string>
#include <string_view>

namespace Engine {

enum class AssetKind {
  Unknown,
  Texture,        // .png .jpg .jpeg
  Sprite,         // .sprite.json
  SpriteSheet,    // .sheet.json
  Audio,          // .wav .ogg
  Text,           // .txt .csv .bytes, and models (.gltf .glb) as their bytes
  Data,           // .json
  Template,       // .template.json
  Video,          // .webm
  BundleManifest  // AssetBundleManifest.json
};

class AssetKinds {
public:
  // The kind of a file by its name (a path is fine; only the last part counts).
  static AssetKind Of(std::string_view path);
  // The extension of the last path component, with its dot, in the file's own
  // case: ".png", ".sheet.json"; "" when it has none.
  static std::string_view ExtensionOf(std::string_view path);
  // The path with the extension of its last component removed.
  static std::string WithoutExtension(std::string_view path);
  // The last component without its extension ("UI/BgMenu.png" -> "BgMenu").
  static std::string Stem(std::string_view path);
  static const char* Name(AssetKind kind);
};

// ASCII lower case; content names are compared this way.
std::string ToLowerAscii(std::string_view text);

}  // namespace Engine
