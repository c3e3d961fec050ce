#pragma once
// Pictures that arrive from other devices or the network, checked before
// they are decoded: the byte count and the image's own size are capped, so a
// peer cannot make this device allocate a huge texture.

#include <memory>
#include <string>

#include "engine/codec/Bytes.h"

namespace Engine {
class Texture2D;
}

namespace Qzt::Avatar {

class AvatarImage {
public:
  // A readable texture of the image; null with the reason in error.
  static std::shared_ptr<Engine::Texture2D> Decode(Engine::ByteView bytes, std::size_t maxBytes, int maxDimension,
                                                   std::string& error);
};

}  // namespace Qzt::Avatar
