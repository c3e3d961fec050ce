/*
 * Wraps the encoded bytes in a shared pointer; destroying the clip drops only its own share.
 */
#include "engine/assets/VideoClip.h"

namespace Engine {

VideoClip::VideoClip(std::string name, Bytes bytes)
    : Asset(std::move(name)), m_Bytes(std::make_shared<const Bytes>(std::move(bytes))) {}

void VideoClip::OnDestroy() { m_Bytes.reset(); }

}  // namespace Engine
