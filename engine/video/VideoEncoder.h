#pragma once
// VideoEncoder: writes frames into a WebM file with VP9 (FFmpeg's libvpx-vp9
// encoder, from Debian's libavcodec59 through libvpx7). The content build
// encodes its clips with it; tests make clips of their own.
//
//   VideoEncoder encoder;
//   if (!encoder.Begin("Logo.webm", {320, 180, 24}, error)) ...
//   encoder.AddFrame(pixels, error);   // width * height, rows from the bottom
//   encoder.Finish(error);

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

struct VideoEncoderSettings {
  int width = 0;   // even
  int height = 0;  // even
  int frameRate = 24;
  // libvpx's constant quality, 0 (best) to 63.
  int quality = 34;
  // Whether the encoder's output is the same for the same frames run to run
  // (one thread, no timing-dependent speed choice).
  bool deterministic = true;
};

class VideoEncoder {
public:
  VideoEncoder();
  ~VideoEncoder();
  VideoEncoder(const VideoEncoder&) = delete;
  VideoEncoder& operator=(const VideoEncoder&) = delete;

  // Whether this FFmpeg can encode VP9 at all.
  static bool Available();

  bool Begin(const std::string& path, const VideoEncoderSettings& settings, std::string& error);
  // One frame of width * height pixels, rows from the bottom (Texture2D's order).
  bool AddFrame(const std::vector<Color32>& pixels, std::string& error);
  // Flushes the encoder and closes the file; false leaves no usable file.
  bool Finish(std::string& error);
  int framesWritten() const { return m_Frames; }

private:
  struct State;
  bool Drain(bool flushing, std::string& error);

  std::unique_ptr<State> m_State;
  VideoEncoderSettings m_Settings;
  int m_Frames = 0;
};

}  // namespace Engine
