#pragma once
// VideoDecoder: reads the first video stream of a media file (WebM with VP9
// is what the content ships; anything FFmpeg reads is accepted) from bytes
// in memory or a file, frame by frame. One thread at a time: the video
// player's worker owns it.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/codec/Bytes.h"
#include "engine/math/Color.h"

namespace Engine {

struct DecodedVideoFrame {
  // Rows from the bottom (as Texture2D holds them); empty when the frame
  // was decoded without conversion.
  std::vector<Color32> pixels;
  double time = 0.0;  // seconds from the clip's start
  std::int64_t index = 0;
};

class VideoDecoder {
public:
  enum class Result { Frame, End, Error };

  VideoDecoder();
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  // From bytes (kept alive by the decoder) when they are set, else from the
  // local file at path (no network address). False with the reason in
  // error: unreadable data, no video stream, no decoder, a picture beyond
  // Texture2D's limits. While stop (when given) holds, reading gives up at
  // once, so a worker told to end never waits on a slow read.
  bool Open(std::shared_ptr<const Bytes> bytes, const std::string& path, std::string& error,
            const std::atomic<bool>* stop = nullptr);
  void Close();
  bool isOpen() const;

  int width() const { return m_Width; }
  int height() const { return m_Height; }
  double frameRate() const { return m_FrameRate; }
  double length() const { return m_Length; }
  // Whether length() is the video's own (its stream's, or the file's when
  // the video is all it holds), not a longer sound track's.
  bool lengthIsTheVideos() const { return m_LengthIsTheVideos; }
  std::int64_t frameCount() const { return m_FrameCount; }
  const char* codecName() const;

  // The next frame; with convert false the frame is decoded but not turned
  // into pixels (the null renderer shows nothing).
  Result Next(DecodedVideoFrame& frame, bool convert, std::string& error);
  // Back to the first frame.
  bool Rewind(std::string& error);

private:
  struct State;
  bool Fail(const std::string& what, int code, std::string& error);
  bool Convert(DecodedVideoFrame& frame, std::string& error);

  std::unique_ptr<State> m_State;
  int m_Width = 0;
  int m_Height = 0;
  double m_FrameRate = 0.0;
  double m_Length = 0.0;
  bool m_LengthIsTheVideos = false;
  std::int64_t m_FrameCount = 0;
  std::int64_t m_NextIndex = 0;
};

}  // namespace Engine
