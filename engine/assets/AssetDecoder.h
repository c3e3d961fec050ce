#pragma once
// Turning one content file into assets, in two steps: Read (any thread: file
// access, image and sound decoding, JSON parsing) and the finishing step on
// the main thread that AssetBundle runs (templates, sprites that need their
// texture from the same bundle, after-deserialise hooks).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/AssetType.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

namespace Engine {

struct TemplateDescription;

// A sprite as a ".sprite.json" file or a sheet entry describes it.
struct SpriteDescription {
  std::string name;
  std::optional<Rect> rect;  // the whole texture when absent
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
  Vector4 border{0.0f};
  Vector4 padding{0.0f};
};

struct DecodedAsset {
  std::string error;  // empty on success
  // Finished objects, the main one first (texture, then its sprite).
  std::vector<std::shared_ptr<Asset>> objects;
  // Templates: made on the main thread.
  std::shared_ptr<const TemplateDescription> templateDescription;
  // Sprites and sheets: the bundle name of their texture and the sprites.
  std::string textureName;
  std::vector<SpriteDescription> sprites;
  bool isSheet = false;
};

class AssetDecoder {
public:
  // entryName is the file's name in its bundle ("assets/ui/cards.sheet.json"),
  // against which texture references are resolved; file is its path on disk.
  static DecodedAsset Read(const std::string& file, const std::string& entryName, AssetKind kind);

  // Whether a file of this kind can give an asset of this type at all
  // (spares decoding files that cannot match).
  static bool KindCanYield(AssetKind kind, const AssetType& type);

  // "assets/ui/cards.sheet.json" + "../art/cards.png" -> "assets/art/cards.png"
  // (lower case); "" when the reference climbs out of the bundle.
  static std::string ResolveReference(const std::string& entryName, const std::string& reference);
};

}  // namespace Engine
