#pragma once
// Loads a rich-text sprite asset through the resource system: its JSON (the
// format of Engine::UI::TextSpriteAsset::FromJson) at the path, and the
// texture its "texture" field names, a file of the same folder. The asset
// is named after the path's last part. Failures are logged on the channel
// "TextSpriteAssetLoader" and give null.

#include <memory>
#include <string>

namespace Engine::UI {
class TextSpriteAsset;
}

namespace Vesko::UI::Input {

class TextSpriteAssetLoader {
public:
  static constexpr const char* kLogChannel = "TextSpriteAssetLoader";

  static std::shared_ptr<Engine::UI::TextSpriteAsset> Load(const std::string& path, const std::string& collection,
                                                           const std::string& contextTag);
};

}  // namespace Vesko::UI::Input
