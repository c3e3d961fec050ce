#pragma once
// Pictures the art build rendered beside the content build, for golden
// pictures of views whose sprites a match would load from its bundles.

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Application.h"

namespace Testing {

// The picture at path under the art build's folder (say
// "Harrowmere/Weapon/Harrowmere_Sextant@half.png"); null when missing.
inline std::shared_ptr<Engine::Sprite> ArtBuildPicture(const std::string& path) {
  std::ifstream file(Engine::Application::StreamingAssetsPath() + "/../content-art/" + path, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  auto texture = std::make_shared<Engine::Texture2D>(1, 1);
  if (bytes.empty() || !texture->LoadImage(bytes)) return nullptr;
  return Engine::Sprite::Create(
      texture, Engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())));
}

}  // namespace Testing
