/*
 * Plays a clip or file onto a texture, decoding on a worker thread and keeping time on the main
 * thread. Prepare starts a worker that fills a short queue in a shared Session; TakeNews picks up
 * its success or failure, and Advance moves the clock and shows the frames that have come due. The
 * Session's mutex guards the queue, the stop flag and the reported results, while two atomics are
 * read without it. EndWorker has to join the worker before a Session is given up.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/assets/Texture2D.h"
#include "engine/assets/VideoClip.h"
#include "engine/async/MainThread.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Time.h"
#include "engine/video/VideoDecoder.h"

namespace Engine {

namespace {

// Frames decoded ahead of the clock.
constexpr std::size_t kFramesAhead = 3;

struct QueuedFrame {
  DecodedVideoFrame frame;
  // The pass through the clip this frame belongs to; frame times start over on each pass, so time
  // alone cannot order the queue.
  int loop = 0;
};

}  // namespace

// What the worker and the main thread share for one preparation. The worker
// holds it too, so the player may go away while the worker finishes.
struct VideoPlayer::Session {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<QueuedFrame> frames;
  bool stop = false;
  std::atomic<bool> stopping{false};  // stop, for FFmpeg's reads to give up on
  // Read by the worker without the mutex when it reaches the end of the media.
  std::atomic<bool> looping{true};
  // Written by the worker, read once by the main thread.
  bool opened = false;
  // Both the posted call and Advance run TakeNews, so this and reportedError keep one result from
  // being announced twice.
  bool reportedOpen = false;
  std::string error;
  bool reportedError = false;
  int width = 0, height = 0;
  double frameRate = 0.0, length = 0.0;
  std::int64_t frameCount = 0;
  std::thread worker;

  std::shared_ptr<const Bytes> bytes;
  std::string url;
  bool convert = true;
  ObjectHandle player;

  void Post() {
    // Carries the handle instead of a pointer, so the player is looked up when the call runs and
    // nothing happens if it no longer resolves.
    MainThread::Post([handle = player] {
      if (auto* p = dynamic_cast<VideoPlayer*>(Object::Resolve(handle))) p->TakeNews();
    });
  }
  void Report(const std::string& message) {
    {
      std::lock_guard lock(mutex);
      error = message;
    }
    Post();
  }
  // Waits for room in the queue; false when told to stop.
  bool WaitForRoom() {
    std::unique_lock lock(mutex);
    // The condition is checked again after each wake-up, so a spurious one cannot overfill the
    // queue.
    wake.wait(lock, [&] { return stop || frames.size() < kFramesAhead; });
    return !stop;
  }
  void Push(DecodedVideoFrame&& frame, int loop) {
    std::lock_guard lock(mutex);
    frames.push_back({std::move(frame), loop});
  }

  // The worker's whole life. The decoder is local, so it is opened, used and destroyed on this one
  // thread.
  static void Run(const std::shared_ptr<Session>& self) {
    Session& s = *self;
    VideoDecoder decoder;
    std::string error;
    if (!decoder.Open(s.bytes, s.url, error, &s.stopping)) {
      // An Open cut short by EndWorker is no error to report.
      if (!s.stopping) s.Report(error);
      return;
    }
    DecodedVideoFrame first;
    // The first frame is decoded before success is announced, so a prepared player already has a
    // picture to show.
    const VideoDecoder::Result r = decoder.Next(first, s.convert, error);
    if (r != VideoDecoder::Result::Frame)
      return s.Report(r == VideoDecoder::Result::End ? "the media holds no video frame" : error);
    {
      std::lock_guard lock(s.mutex);
      s.width = decoder.width();
      s.height = decoder.height();
      s.frameRate = decoder.frameRate();
      s.frameCount = decoder.frameCount();
      // A stream without a stated length lasts as long as its frames.
      s.length = decoder.length() > 0.0 ? decoder.length() : decoder.frameCount() / decoder.frameRate();
      // Not through Push, which would lock the mutex already held here. Queued together with
      // opened, so the main thread sees both at once.
      s.frames.push_back({std::move(first), 0});
      s.opened = true;
    }
    s.Post();
    int loop = 0;
    double lastTime = 0.0;
    while (s.WaitForRoom()) {
      DecodedVideoFrame frame;
      switch (decoder.Next(frame, s.convert, error)) {
        case VideoDecoder::Result::Frame:
          lastTime = frame.time;
          s.Push(std::move(frame), loop);
          break;
        case VideoDecoder::Result::End: {
          // A file cut short ends well before the length its header states.
          const double frameTime = 1.0 / decoder.frameRate();
          // The last frame starts about one frame before the end, so 2.5 frames of slack are
          // given. At 25 frames a second that is 0.1 s: in a 10 s clip a last frame at 9.96 s
          // passes, one at 9.0 s is reported.
          if (decoder.lengthIsTheVideos() && decoder.length() > 0.0 && lastTime + 2.5 * frameTime < decoder.length())
            return s.Report("the media ends at " + std::to_string(lastTime) + " s of its " +
                            std::to_string(decoder.length()) + " s: the file is truncated");
          if (!s.looping) return;  // the clock stops the player at the clip's length
          if (!decoder.Rewind(error)) return s.Report(error);
          // Marks the frames that follow as the next pass, matching the clock's own ++m_Loop in
          // Advance.
          ++loop;
          break;
        }
        case VideoDecoder::Result::Error: return s.Report(error);
      }
    }
  }
};

VideoPlayer::VideoPlayer() = default;

// A copy takes over the settings; it has no session, texture or clock position and has to be
// prepared itself.
VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Cloneable(other),
      m_Clip(other.m_Clip),
      m_Url(other.m_Url),
      m_Looping(other.m_Looping),
      m_SkipOnDrop(other.m_SkipOnDrop),
      m_PlaybackSpeed(other.m_PlaybackSpeed) {}

// A std::thread destroyed while still joinable ends the program, so the worker is joined first.
VideoPlayer::~VideoPlayer() { EndWorker(); }

void VideoPlayer::OnDestroy() {
  EndWorker();
  m_Clip.reset();
  m_Texture.reset();
}

std::string VideoPlayer::mediaName() const { return m_Clip ? m_Clip->name() : m_Url; }

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
  if (clip == m_Clip) return;
  // Ends the worker that reads the old clip before the media changes.
  Stop();
  m_Clip = std::move(clip);
}

void VideoPlayer::SetUrl(std::string url) {
  if (url == m_Url) return;
  // The url is unused while a clip is set, so changing it then does not disturb playback.
  if (!m_Clip) Stop();
  m_Url = std::move(url);
}

void VideoPlayer::SetLooping(bool looping) {
  m_Looping = looping;
  if (m_Session) m_Session->looping = looping;
}

// A speed of 0 holds the clock still while the player keeps counting as playing.
void VideoPlayer::SetPlaybackSpeed(float speed) { m_PlaybackSpeed = std::clamp(speed, 0.0f, 10.0f); }

bool VideoPlayer::isPreparing() const { return m_Session != nullptr && !m_Prepared; }

void VideoPlayer::Prepare() {
  // A session exists from Prepare until Stop, so a second call neither restarts nor reopens the
  // media.
  if (m_Session) return;  // preparing or prepared
  StartWorker();
}

void VideoPlayer::StartWorker() {
  auto session = std::make_shared<Session>();
  session->looping = m_Looping;
  session->player = handle();
  if (m_Clip) {
    session->bytes = m_Clip->bytes();
    if (!session->bytes) session->bytes = std::make_shared<const Bytes>();  // an unloaded clip: an error, not the url
  } else {
    session->url = m_Url;
  }
  // With the null renderer frames are still decoded and timed, but not turned into pixels.
  m_Upload = !Graphics::isNullRenderer();
  session->convert = m_Upload;
  m_Prepared = false;
  m_Time = 0.0;
  m_Loop = 0;
  m_Frame = -1;
  m_FramesShown = 0;
  m_FramesDropped = 0;
  m_Session = session;
  // Started last, when the session's fields are set. The lambda's own reference keeps the Session
  // alive for the worker.
  session->worker = std::thread([session] { Session::Run(session); });
}

void VideoPlayer::EndWorker() {
  // Taken out of m_Session first, so the player no longer counts as preparing while it waits
  // below.
  std::shared_ptr<Session> session = std::move(m_Session);
  m_Session.reset();
  if (!session) return;
  {
    // stop changes under the mutex so that the worker cannot miss it between checking its
    // condition and going to sleep.
    std::lock_guard lock(session->mutex);
    session->stop = true;
    session->stopping = true;
    session->frames.clear();
  }
  session->wake.notify_all();
  // Blocks until the worker has left its current read or decode.
  if (session->worker.joinable()) session->worker.join();
}

void VideoPlayer::Play() {
  if (!m_Prepared) {
    m_PlayWhenPrepared = true;
    Prepare();
    return;
  }
  m_Playing = true;
}

void VideoPlayer::Pause() {
  m_Playing = false;
  m_PlayWhenPrepared = false;
}

// Returns to the unprepared state. The texture is left alone, so the last picture stays available.
void VideoPlayer::Stop() {
  EndWorker();
  m_Prepared = false;
  m_Playing = false;
  m_PlayWhenPrepared = false;
  m_Time = 0.0;
  m_Loop = 0;
}

void VideoPlayer::Fail(const std::string& message) {
  Log::Warning("VideoPlayer error for " + mediaName() + ": " + message);
  // Comes before the event, so a handler may prepare or play again without its new session being
  // torn down.
  Stop();
  errorReceived.Invoke(this, message);
}

void VideoPlayer::TakeNews() {
  // A copy of its own, because a handler called below may stop the player and clear m_Session.
  std::shared_ptr<Session> session = m_Session;
  if (!session) return;
  bool opened = false;
  std::string error;
  {
    std::lock_guard lock(session->mutex);
    if (session->opened && !session->reportedOpen) {
      session->reportedOpen = true;
      opened = true;
      m_Width = session->width;
      m_Height = session->height;
      m_FrameRate = session->frameRate;
      m_FrameCount = static_cast<std::uint64_t>(std::max<std::int64_t>(0, session->frameCount));
      m_Length = session->length;
    }
    if (!session->error.empty() && !session->reportedError) {
      session->reportedError = true;
      error = session->error;
    }
  }
  if (opened) {
    m_Prepared = true;
    // The texture is kept when the size matches, so whoever holds it goes on seeing the new
    // frames.
    if (!m_Texture || m_Texture->width() != m_Width || m_Texture->height() != m_Height) {
      m_Texture = std::make_shared<Texture2D>(m_Width, m_Height);
      m_Texture->SetName(mediaName());
      m_Texture->SetWrapMode(TextureWrapMode::Clamp);
    }
    TakeDueFrames();  // the first frame, at time 0
    Log::Info("VideoPlayer prepared to playback media: " + mediaName());
    if (m_PlayWhenPrepared) {
      m_PlayWhenPrepared = false;
      m_Playing = true;
    }
    prepareCompleted.Invoke(this);
  }
  // A prepareCompleted handler may have stopped or restarted the player; the old session's error
  // must not stop the new one.
  if (!error.empty() && m_Session == session) Fail(error);
}

void VideoPlayer::TakeDueFrames() {
  std::shared_ptr<Session> session = m_Session;
  if (!session) return;
  QueuedFrame due;
  bool have = false;
  {
    std::lock_guard lock(session->mutex);
    while (!session->frames.empty()) {
      QueuedFrame& front = session->frames.front();
      // Left over from a pass the clock has already finished; not counted as dropped.
      if (front.loop < m_Loop) {
        session->frames.pop_front();
        continue;
      }
      // Frames of the next pass wait until the clock wraps. The small margin absorbs rounding when
      // a frame's time equals the clock's.
      if (front.loop > m_Loop || front.frame.time > m_Time + 1e-6) break;
      if (have) ++m_FramesDropped;
      due = std::move(front);
      session->frames.pop_front();
      have = true;
      if (!m_SkipOnDrop) break;
    }
  }
  if (!have) return;
  session->wake.notify_all();
  ++m_FramesShown;
  m_Frame = due.frame.index;
  if (m_Upload && m_Texture) m_Texture->SwapPixels32(due.frame.pixels);
}

void VideoPlayer::Advance(float seconds) {
  // Runs even while paused, so a preparation can complete here before its posted call arrives.
  TakeNews();
  if (!m_Playing || !m_Session) return;
  // Negative steps count as 0, so the clock does not run backwards.
  m_Time += static_cast<double>(std::max(0.0f, seconds)) * m_PlaybackSpeed;
  TakeDueFrames();
  if (m_Length > 0.0 && m_Time >= m_Length) {
    if (m_Looping) {
      // Keeps the overshoot: with a length of 10 s, a clock at 10.02 goes on at 0.02.
      m_Time -= m_Length;
      ++m_Loop;
      loopPointReached.Invoke(this);
      // Shows the new pass's first due frame in this same step; does nothing if the handler
      // stopped the player.
      TakeDueFrames();
    } else {
      m_Time = m_Length;
      // Cleared before the event, so a handler that calls Play is not undone.
      m_Playing = false;
      loopPointReached.Invoke(this);
    }
  }
}

// Unscaled time, so the game's time scale does not slow or halt the video.
void VideoPlayer::Update() { Advance(Time::unscaledDeltaTime()); }

}  // namespace Engine
