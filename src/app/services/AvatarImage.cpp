/*
 * Turns image bytes into a texture in stages: the byte count, then the dimensions in the header,
 * then the full decode. The first stage that fails leaves its reason in error and ends with null.
 */
#include "app/services/AvatarImage.h"

#include <climits>

#include <stb/stb_image.h>

#include "engine/assets/Texture2D.h"

namespace Qzt::Avatar {

std::shared_ptr<Engine::Texture2D> AvatarImage::Decode(Engine::ByteView bytes, std::size_t maxBytes, int maxDimension,
                                                       std::string& error) {
  if (bytes.empty()) {
    error = "the image data is empty";
    return nullptr;
  }
  if (bytes.size() > maxBytes) {
    error = "the image data is " + std::to_string(bytes.size()) + " bytes, more than the " + std::to_string(maxBytes) +
            " allowed";
    return nullptr;
  }
  int w = 0, h = 0, comp = 0;
  // Reads only the image's header, so its size is known before memory is spent on the pixels.
  if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &w, &h,
                             &comp)) {
    error = "the data is not an image";
    return nullptr;
  }
  // The limit is inclusive and holds for each side: with 1024, a 1024x1024 image passes and a
  // 2000x10 one is refused.
  if (w <= 0 || h <= 0 || w > maxDimension || h > maxDimension) {
    error = "the image is " + std::to_string(w) + "x" + std::to_string(h) + ", larger than the " +
            std::to_string(maxDimension) + "x" + std::to_string(maxDimension) + " allowed";
    return nullptr;
  }
  auto texture = std::make_shared<Engine::Texture2D>(1, 1);
  if (!texture->TryLoadImage(bytes, error)) return nullptr;
  return texture;
}

}  // namespace Qzt::Avatar
