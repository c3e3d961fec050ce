#pragma once
// VideoClip: an encoded video file (WebM) as it is; the media layer's
// VideoPlayer decodes it. Its length, frame count and rate are known once
// a player has prepared it.

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/codec/Bytes.h"

namespace Engine {

class VideoClip : public Asset {
public:
  VideoClip() = default;
  VideoClip(std::string name, Bytes bytes);
  const char* kindName() const override { return "VideoClip"; }

  // Shared with the players decoding it, so unloading the clip while a
  // worker still reads it cannot free the bytes under the worker.
  const std::shared_ptr<const Bytes>& bytes() const { return m_Bytes; }
  std::size_t size() const { return m_Bytes ? m_Bytes->size() : 0; }

protected:
  void OnDestroy() override;

private:
  std::shared_ptr<const Bytes> m_Bytes;
};

}  // namespace Engine
