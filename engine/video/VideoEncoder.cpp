/*
 * Encodes RGBA frames to VP9 and muxes them into a WebM file. Begin sets up muxer, codec, scaler
 * and one reusable frame; AddFrame converts a picture into that frame and sends it to the codec,
 * and Drain moves finished packets into the file. Finish flushes the codec, writes the trailer and
 * lets go of State. A State that is still there when the encoder is destroyed marks an unfinished
 * clip, whose file is then deleted.
 */
#include "engine/video/VideoEncoder.h"

#include <cstdio>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace Engine {

namespace {

constexpr const char* kEncoderName = "libvpx-vp9";

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

}  // namespace

struct VideoEncoder::State {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVStream* stream = nullptr;
  SwsContext* scaler = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  std::string path;
  bool headerWritten = false;

  // The output file is closed before the format context that holds its handle. The stream belongs
  // to that context, so it is not freed here.
  ~State() {
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    if (format) {
      if (format->pb) avio_closep(&format->pb);
      avformat_free_context(format);
    }
  }
};

VideoEncoder::VideoEncoder() = default;

VideoEncoder::~VideoEncoder() {
  if (m_State) {
    // Copied because the reset destroys the State holding it; the reset comes first so that the
    // file is closed before it is removed.
    const std::string path = m_State->path;
    m_State.reset();
    std::remove(path.c_str());  // never finished: no half-written clip stays behind
  }
}

bool VideoEncoder::Available() { return avcodec_find_encoder_by_name(kEncoderName) != nullptr; }

bool VideoEncoder::Begin(const std::string& path, const VideoEncoderSettings& settings, std::string& error) {
  m_State.reset();
  m_Frames = 0;
  m_Settings = settings;
  // YUV 4:2:0 keeps its colour planes at half the width and height, hence the even sizes.
  if (settings.width <= 0 || settings.height <= 0 || settings.width % 2 || settings.height % 2 ||
      settings.frameRate <= 0) {
    error = "a clip needs an even, positive size and a positive frame rate";
    return false;
  }
  const AVCodec* encoder = avcodec_find_encoder_by_name(kEncoderName);
  if (!encoder) {
    error = std::string("this FFmpeg has no ") + kEncoderName + " encoder (Debian's libavcodec59 with libvpx7 has)";
    return false;
  }
  av_log_set_level(AV_LOG_ERROR);
  // Kept local until everything is ready: an early return frees it and leaves m_State null, so
  // AddFrame and Finish refuse to run.
  auto state = std::make_unique<State>();
  state->path = path;
  // The format is named outright, so the path's extension does not decide it.
  int rc = avformat_alloc_output_context2(&state->format, nullptr, "webm", path.c_str());
  if (rc < 0 || !state->format) {
    error = "cannot make a WebM file: " + AvError(rc);
    return false;
  }
  state->stream = avformat_new_stream(state->format, nullptr);
  state->codec = avcodec_alloc_context3(encoder);
  state->frame = av_frame_alloc();
  state->packet = av_packet_alloc();
  if (!state->stream || !state->codec || !state->frame || !state->packet) {
    error = "out of memory";
    return false;
  }
  AVCodecContext* c = state->codec;
  c->width = settings.width;
  c->height = settings.height;
  c->pix_fmt = AV_PIX_FMT_YUV420P;
  // One tick per frame, so a frame's number serves as its timestamp: 48 at 24 frames a second is 2
  // s.
  c->time_base = AVRational{1, settings.frameRate};
  c->framerate = AVRational{settings.frameRate, 1};
  // At most two seconds between key frames, 48 frames at 24 a second.
  c->gop_size = settings.frameRate * 2;
  // With no target bit rate, the crf value below sets libvpx's constant quality mode.
  c->bit_rate = 0;
  // 0 lets the encoder choose its thread count.
  c->thread_count = settings.deterministic ? 1 : 0;
  // Has to be set before avcodec_open2, which then puts the codec's headers in extradata for the
  // container.
  if (state->format->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  av_opt_set_int(c->priv_data, "crf", settings.quality, 0);
  av_opt_set(c->priv_data, "deadline", "good", 0);
  av_opt_set_int(c->priv_data, "cpu-used", 4, 0);
  av_opt_set_int(c->priv_data, "row-mt", settings.deterministic ? 0 : 1, 0);
  rc = avcodec_open2(c, encoder, nullptr);
  if (rc < 0) {
    error = std::string("cannot open the ") + kEncoderName + " encoder: " + AvError(rc);
    return false;
  }
  // Copied after opening, when the codec's final parameters are known.
  avcodec_parameters_from_context(state->stream->codecpar, c);
  // A wish: avformat_write_header may replace it, which is why Drain rescales timestamps.
  state->stream->time_base = c->time_base;
  rc = avio_open(&state->format->pb, path.c_str(), AVIO_FLAG_WRITE);
  if (rc < 0) {
    error = "cannot write " + path + ": " + AvError(rc);
    return false;
  }
  // No wall-clock dates in the file, so the same frames give the same bytes.
  state->format->flags |= AVFMT_FLAG_BITEXACT;
  rc = avformat_write_header(state->format, nullptr);
  if (rc < 0) {
    error = "cannot write the WebM header: " + AvError(rc);
    return false;
  }
  state->headerWritten = true;
  state->frame->format = c->pix_fmt;
  state->frame->width = c->width;
  state->frame->height = c->height;
  // Needs the format and size set just above to know how much to allocate.
  rc = av_frame_get_buffer(state->frame, 0);
  if (rc < 0) {
    error = "out of memory";
    return false;
  }
  state->scaler = sws_getContext(c->width, c->height, AV_PIX_FMT_RGBA, c->width, c->height, AV_PIX_FMT_YUV420P,
                                 SWS_BICUBIC, nullptr, nullptr, nullptr);
  if (!state->scaler) {
    error = "no conversion from RGBA to YUV 4:2:0";
    return false;
  }
  m_State = std::move(state);
  return true;
}

// Writes out the packets the codec has ready. In normal use EAGAIN means it wants more frames and
// ends the loop; when flushing, the loop runs until AVERROR_EOF.
bool VideoEncoder::Drain(bool flushing, std::string& error) {
  State& s = *m_State;
  for (;;) {
    int rc = avcodec_receive_packet(s.codec, s.packet);
    if (rc == AVERROR(EAGAIN) && !flushing) return true;
    if (rc == AVERROR_EOF) return true;
    if (rc < 0) {
      error = "encoding failed: " + AvError(rc);
      return false;
    }
    // Each packet lasts one frame, so the file's length counts the last frame too.
    if (s.packet->duration <= 0) s.packet->duration = 1;
    // WebM counts in milliseconds, so frame 1 at 24 frames a second becomes timestamp 42.
    av_packet_rescale_ts(s.packet, s.codec->time_base, s.stream->time_base);
    s.packet->stream_index = s.stream->index;
    // Takes over the packet's data and leaves it blank, so s.packet can be reused without an
    // unref.
    rc = av_interleaved_write_frame(s.format, s.packet);
    if (rc < 0) {
      error = "writing the clip failed: " + AvError(rc);
      return false;
    }
  }
}

bool VideoEncoder::AddFrame(const std::vector<Color32>& pixels, std::string& error) {
  if (!m_State) {
    error = "the encoder was not started";
    return false;
  }
  const int w = m_Settings.width;
  const int h = m_Settings.height;
  // The scaler reads width * height pixels without knowing the vector's size, so a shorter one
  // would be read past its end.
  if (pixels.size() != static_cast<std::size_t>(w) * h) {
    error = "a frame of " + std::to_string(pixels.size()) + " pixels for a clip of " + std::to_string(w) + "x" +
            std::to_string(h);
    return false;
  }
  State& s = *m_State;
  // The codec may still refer to the previous picture's buffers; in that case the frame gets new
  // ones instead of overwriting them.
  int rc = av_frame_make_writable(s.frame);
  if (rc < 0) {
    error = "out of memory";
    return false;
  }
  // Rows from the bottom: read from the last row backwards, so the file is top first.
  const int stride = w * 4;
  const auto* base = reinterpret_cast<const std::uint8_t*>(pixels.data());
  // For 320x180 the stride is 1280 and reading starts at byte 229120, the start of row 179.
  const std::uint8_t* planes[4] = {base + static_cast<std::size_t>(stride) * (h - 1), nullptr, nullptr, nullptr};
  const int strides[4] = {-stride, 0, 0, 0};
  sws_scale(s.scaler, planes, strides, 0, h, s.frame->data, s.frame->linesize);
  s.frame->pts = m_Frames++;
  rc = avcodec_send_frame(s.codec, s.frame);
  if (rc < 0) {
    error = "encoding failed: " + AvError(rc);
    return false;
  }
  return Drain(false, error);
}

bool VideoEncoder::Finish(std::string& error) {
  if (!m_State) {
    error = "the encoder was not started";
    return false;
  }
  State& s = *m_State;
  // A null frame tells the codec that no more follow, so that it gives out the packets it held
  // back.
  int rc = avcodec_send_frame(s.codec, nullptr);
  // Drain is skipped when the flush request itself failed; the next line then fills in the error.
  bool ok = rc >= 0 && Drain(true, error);
  if (rc < 0) error = "encoding failed: " + AvError(rc);
  if (ok) {
    rc = av_write_trailer(s.format);
    if (rc < 0) {
      error = "cannot finish the WebM file: " + AvError(rc);
      ok = false;
    }
  }
  if (!ok) return false;  // the destructor removes the file
  // Closes the file; with m_State null the destructor has nothing to delete, so the clip stays.
  m_State.reset();
  return true;
}

}  // namespace Engine
