/*
 * Turns a media file, held in memory or on disk, into RGBA frames through FFmpeg. Open builds the
 * demuxer and codec inside State and fills in the size, rate and length. Next then pulls packets
 * from the demuxer, feeds them to the codec and hands out one picture per call, with Convert
 * turning it into pixels. Rewind seeks back so that the same State can be read again. A failed
 * Open drops State, and Next and Rewind then answer that nothing is open.
 */
#include "engine/video/VideoDecoder.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include "engine/assets/Texture2D.h"

namespace Engine {

namespace {

constexpr int kIoBufferSize = 32 * 1024;

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// Reads the clip's bytes for the demuxer.
struct MemoryReader {
  std::shared_ptr<const Bytes> bytes;
  // Stays between 0 and the size of bytes: Read advances by no more than what is left, and Seek
  // refuses targets outside that range.
  std::int64_t position = 0;

  static int Read(void* opaque, std::uint8_t* buffer, int size) {
    auto* self = static_cast<MemoryReader*>(opaque);
    const std::int64_t total = static_cast<std::int64_t>(self->bytes->size());
    const std::int64_t left = total - self->position;
    if (left <= 0) return AVERROR_EOF;
    // A clip of 100000 bytes read through a 32768-byte buffer gives 32768 three times, then 1696,
    // then AVERROR_EOF.
    const int n = static_cast<int>(std::min<std::int64_t>(left, size));
    std::memcpy(buffer, self->bytes->data() + self->position, static_cast<std::size_t>(n));
    self->position += n;
    return n;
  }
  static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
    auto* self = static_cast<MemoryReader*>(opaque);
    const std::int64_t total = static_cast<std::int64_t>(self->bytes->size());
    // A question about the size, not a move: position has to stay as it is.
    if (whence & AVSEEK_SIZE) return total;
    std::int64_t target = 0;
    // AVSEEK_FORCE is a hint FFmpeg may add to the origin; left in, it would match none of the
    // cases.
    switch (whence & ~AVSEEK_FORCE) {
      case SEEK_SET: target = offset; break;
      case SEEK_CUR: target = self->position + offset; break;
      case SEEK_END: target = total + offset; break;
      default: return AVERROR(EINVAL);
    }
    // A target equal to total is allowed; the next Read then reports the end.
    if (target < 0 || target > total) return AVERROR(EINVAL);
    self->position = target;
    return target;
  }
};

}  // namespace

struct VideoDecoder::State {
  MemoryReader reader;
  AVIOContext* io = nullptr;
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  SwsContext* scaler = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  int stream = -1;
  double timeBase = 0.0;
  // Set once the demuxer has run out and the codec has been sent its null packet; Next then stops
  // reading packets.
  bool draining = false;
  std::vector<std::uint8_t> rgba;

  // Copes with a half-built State, since FFmpeg's free functions accept null. The demuxer goes
  // before io because it reads through it, and AVFMT_FLAG_CUSTOM_IO leaves io for us to free. The
  // buffer is freed through io->buffer because FFmpeg may have replaced the one Open allocated.
  ~State() {
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    if (io) {
      av_freep(&io->buffer);
      avio_context_free(&io);
    }
  }
};

VideoDecoder::VideoDecoder() = default;
// Defined here, where State is complete, as unique_ptr needs to delete it.
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::isOpen() const { return m_State != nullptr; }
void VideoDecoder::Close() { m_State.reset(); }

const char* VideoDecoder::codecName() const {
  return m_State && m_State->codec && m_State->codec->codec ? m_State->codec->codec->name : "";
}

// A code of 0 means FFmpeg gave no reason, so what stands alone. State is destroyed here, so
// references into it are dead afterwards and Open has to return at once.
bool VideoDecoder::Fail(const std::string& what, int code, std::string& error) {
  error = code < 0 ? what + ": " + AvError(code) : what;
  m_State.reset();
  return false;
}

bool VideoDecoder::Open(std::shared_ptr<const Bytes> bytes, const std::string& path, std::string& error,
                        const std::atomic<bool>* stop) {
  Close();
  av_log_set_level(AV_LOG_QUIET);
  m_NextIndex = 0;
  auto state = std::make_unique<State>();
  // Handed to m_State before it is filled, so that Fail releases whatever has been built so far.
  m_State = std::move(state);
  State& s = *m_State;
  s.format = avformat_alloc_context();
  if (!s.format) return Fail("out of memory", 0, error);
  if (stop) {
    // A non-zero answer makes FFmpeg abandon blocking reads. Just the flag's address is stored, so
    // the flag has to outlive the open State.
    s.format->interrupt_callback.callback = [](void* flag) {
      return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0;
    };
    s.format->interrupt_callback.opaque = const_cast<std::atomic<bool>*>(stop);
  }
  const char* url = nullptr;
  AVDictionary* openOptions = nullptr;
  if (bytes) {
    if (bytes->empty()) return Fail("the clip holds no data", 0, error);
    s.reader.bytes = std::move(bytes);
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kIoBufferSize));
    if (!buffer) return Fail("out of memory", 0, error);
    // Opened for reading, so there is no write callback. FFmpeg keeps the reader's address, which
    // stays put because State lives on the heap.
    s.io = avio_alloc_context(buffer, kIoBufferSize, 0, &s.reader, &MemoryReader::Read, nullptr, &MemoryReader::Seek);
    if (!s.io) {
      // The buffer has no other owner yet: ~State frees it through io, which is still null.
      av_free(buffer);
      return Fail("out of memory", 0, error);
    }
    s.format->pb = s.io;
    s.format->flags |= AVFMT_FLAG_CUSTOM_IO;
  } else {
    if (path.empty()) return Fail("no clip and no address to play", 0, error);
    url = path.c_str();
    // Local files only: a network address could keep the worker waiting.
    av_dict_set(&openOptions, "protocol_whitelist", "file", 0);
  }
  int rc = avformat_open_input(&s.format, url, nullptr, &openOptions);
  av_dict_free(&openOptions);
  if (rc < 0) {
    s.format = nullptr;  // freed by avformat_open_input on failure
    return Fail("cannot open the media (missing, unreadable or not a media file)", rc, error);
  }
  rc = avformat_find_stream_info(s.format, nullptr);
  if (rc < 0) return Fail("cannot read the media's streams", rc, error);
  const AVCodec* decoder = nullptr;
  s.stream = av_find_best_stream(s.format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (s.stream < 0 || !decoder) return Fail("the media holds no video stream that can be decoded", 0, error);
  AVStream* stream = s.format->streams[s.stream];
  s.codec = avcodec_alloc_context3(decoder);
  if (!s.codec) return Fail("out of memory", 0, error);
  rc = avcodec_parameters_to_context(s.codec, stream->codecpar);
  if (rc < 0) return Fail("bad video stream parameters", rc, error);
  s.codec->thread_count = 1;
  rc = avcodec_open2(s.codec, decoder, nullptr);
  if (rc < 0) return Fail(std::string("cannot open the ") + decoder->name + " decoder", rc, error);
  m_Width = s.codec->width;
  m_Height = s.codec->height;
  if (m_Width <= 0 || m_Height <= 0 || m_Width > Texture2D::kMaxDimension || m_Height > Texture2D::kMaxDimension ||
      static_cast<std::int64_t>(m_Width) * m_Height > Texture2D::kMaxPixels)
    return Fail("the video's size " + std::to_string(m_Width) + "x" + std::to_string(m_Height) + " is not allowed",
                0, error);
  // Seconds per timestamp tick: with a time base of 1/1000, a timestamp of 2500 is 2.5 s.
  s.timeBase = av_q2d(stream->time_base);
  AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
  m_FrameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 30.0;
  m_LengthIsTheVideos = true;
  if (stream->duration > 0 && stream->duration != AV_NOPTS_VALUE) {
    m_Length = stream->duration * s.timeBase;
  } else if (s.format->duration > 0) {
    // The container's duration is in microseconds and covers its longest stream, so with a sound
    // track beside the video it may exceed the video's own.
    m_Length = static_cast<double>(s.format->duration) / AV_TIME_BASE;
    m_LengthIsTheVideos = s.format->nb_streams == 1;
  } else {
    m_Length = 0.0;
    m_LengthIsTheVideos = false;
  }
  // Without a stated count it is estimated, rounding to nearest: 0.99 s at 30 frames a second is
  // 29.7, giving 30.
  m_FrameCount = stream->nb_frames > 0 ? stream->nb_frames : static_cast<std::int64_t>(m_Length * m_FrameRate + 0.5);
  s.packet = av_packet_alloc();
  s.frame = av_frame_alloc();
  if (!s.packet || !s.frame) return Fail("out of memory", 0, error);
  return true;
}

bool VideoDecoder::Convert(DecodedVideoFrame& out, std::string& error) {
  State& s = *m_State;
  AVFrame* f = s.frame;
  // The size found by Open is what callers size their textures by, so a frame of another size is
  // refused rather than scaled.
  if (f->width != m_Width || f->height != m_Height) {
    error = "the video changes its size mid-stream";
    return false;
  }
  // Returns the same scaler while its parameters match, and builds a new one if the pixel format
  // changes.
  s.scaler = sws_getCachedContext(s.scaler, f->width, f->height, static_cast<AVPixelFormat>(f->format), m_Width,
                                  m_Height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!s.scaler) {
    error = "no conversion from the video's pixel format";
    return false;
  }
  out.pixels.resize(static_cast<std::size_t>(m_Width) * m_Height);
  // Written bottom row first: start at the last row and step backwards.
  auto* base = reinterpret_cast<std::uint8_t*>(out.pixels.data());
  const int stride = m_Width * 4;
  // For a 4x3 picture the stride is 16: the top source row goes to byte 32, the next to 16 and the
  // last to 0.
  std::uint8_t* planes[4] = {base + static_cast<std::size_t>(stride) * (m_Height - 1), nullptr, nullptr, nullptr};
  int strides[4] = {-stride, 0, 0, 0};
  sws_scale(s.scaler, f->data, f->linesize, 0, f->height, planes, strides);
  return true;
}

VideoDecoder::Result VideoDecoder::Next(DecodedVideoFrame& out, bool convert, std::string& error) {
  if (!m_State) {
    error = "nothing is open";
    return Result::Error;
  }
  State& s = *m_State;
  for (;;) {
    // The codec is asked first and fed when it answers EAGAIN, because one packet need not yield
    // one frame.
    int rc = avcodec_receive_frame(s.codec, s.frame);
    if (rc == 0) {
      const std::int64_t pts = s.frame->best_effort_timestamp;
      out.index = m_NextIndex++;
      // A frame without a timestamp is placed by its number: index 48 at 24 frames a second is 2.0
      // s.
      out.time = pts != AV_NOPTS_VALUE ? pts * s.timeBase : out.index / m_FrameRate;
      const bool ok = !convert || Convert(out, error);
      // A caller reusing its frame would otherwise still see the previous picture.
      if (!convert) out.pixels.clear();
      av_frame_unref(s.frame);
      return ok ? Result::Frame : Result::Error;
    }
    if (rc == AVERROR_EOF) return Result::End;
    if (rc != AVERROR(EAGAIN)) {
      error = "decoding failed: " + AvError(rc);
      return Result::Error;
    }
    if (s.draining) return Result::End;
    rc = av_read_frame(s.format, s.packet);
    if (rc == AVERROR_EOF) {
      s.draining = true;
      // The null packet makes the codec give out the frames it still holds back before it answers
      // AVERROR_EOF.
      avcodec_send_packet(s.codec, nullptr);
      continue;
    }
    if (rc < 0) {
      error = "reading the media failed: " + AvError(rc);
      return Result::Error;
    }
    if (s.packet->stream_index == s.stream) {
      rc = avcodec_send_packet(s.codec, s.packet);
      av_packet_unref(s.packet);
      if (rc < 0 && rc != AVERROR(EAGAIN)) {
        error = "the video data is damaged: " + AvError(rc);
        return Result::Error;
      }
    } else {
      av_packet_unref(s.packet);
    }
  }
}

bool VideoDecoder::Rewind(std::string& error) {
  if (!m_State) {
    error = "nothing is open";
    return false;
  }
  State& s = *m_State;
  // Backward picks a key frame at or before timestamp 0, from which decoding can start.
  const int rc = av_seek_frame(s.format, s.stream, 0, AVSEEK_FLAG_BACKWARD);
  if (rc < 0) {
    error = "cannot return to the start: " + AvError(rc);
    return false;
  }
  // Drops pictures from before the seek and also ends draining; without it a codec that had
  // reached the end would keep answering AVERROR_EOF.
  avcodec_flush_buffers(s.codec);
  s.draining = false;
  m_NextIndex = 0;
  return true;
}

}  // namespace Engine
