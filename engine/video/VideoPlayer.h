#pragma once
// VideoPlayer: plays a VideoClip (or a file named by url) into a texture.
//
//   player->SetClip(clip);
//   player->prepareCompleted.Add(this, &Title::OnPrepared);
//   player->Prepare();          // a worker opens and decodes ahead
//   ...                         // prepared: the first frame is in texture()
//   player->Play();             // frames follow the clock from here
//
// A worker thread opens the clip, decodes a few frames ahead and rewinds at
// the end while looping; the main thread advances the clock each frame
// (Update, or Advance in tests), takes the frames that are due and writes
// the newest into texture(), which the renderer uploads. prepareCompleted,
// errorReceived and loopPointReached are raised on the main thread only.
// Under the null renderer frames are decoded and timed but not turned into
// pixels. Stopping ends the worker and drops what it decoded; Play after
// Stop prepares again.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

class Texture2D;
class VideoClip;

class VideoPlayer : public Cloneable<VideoPlayer> {
public:
  VideoPlayer();
  // Copies the settings (clip, url, looping, speed, skip-on-drop), not the playback.
  VideoPlayer(const VideoPlayer& other);
  ~VideoPlayer() override;

  const std::shared_ptr<VideoClip>& clip() const { return m_Clip; }
  // Stops what plays; null clears the clip.
  void SetClip(std::shared_ptr<VideoClip> clip);
  // A file played when no clip is set.
  const std::string& url() const { return m_Url; }
  void SetUrl(std::string url);
  // The clip's name when a clip is set, else the url.
  std::string mediaName() const;

  bool isLooping() const { return m_Looping; }
  void SetLooping(bool looping);
  // Whether frames that fall behind the clock are skipped (else one frame
  // is shown per update however late it is).
  bool skipOnDrop() const { return m_SkipOnDrop; }
  void SetSkipOnDrop(bool skip) { m_SkipOnDrop = skip; }
  float playbackSpeed() const { return m_PlaybackSpeed; }
  // 0..10; negative values are taken as 0.
  void SetPlaybackSpeed(float speed);

  void Prepare();
  bool isPrepared() const { return m_Prepared; }
  bool isPreparing() const;
  void Play();
  void Pause();
  void Stop();
  bool isPlaying() const { return m_Playing; }
  bool isPaused() const { return m_Prepared && !m_Playing; }

  // Known once prepared (0 before).
  double length() const { return m_Length; }
  std::uint64_t frameCount() const { return m_FrameCount; }
  double frameRate() const { return m_FrameRate; }
  int width() const { return m_Width; }
  int height() const { return m_Height; }
  // Seconds into the clip, and the index of the frame last shown (-1 before one).
  double time() const { return m_Time; }
  std::int64_t frame() const { return m_Frame; }
  // Frames taken from the worker since the last Prepare, and those skipped
  // on drop.
  std::int64_t framesShown() const { return m_FramesShown; }
  std::int64_t framesDropped() const { return m_FramesDropped; }
  // The picture; made when prepared, at the clip's size.
  const std::shared_ptr<Texture2D>& texture() const { return m_Texture; }
  // Whether frames become pixels (false under the null renderer).
  bool uploadsFrames() const { return m_Upload; }

  Event<VideoPlayer*> prepareCompleted;
  Event<VideoPlayer*, const std::string&> errorReceived;
  Event<VideoPlayer*> loopPointReached;

  // Raises what the worker reported and moves the clock on by seconds (times
  // the speed) while playing; Update does it with the frame's unscaled time.
  void Advance(float seconds);

protected:
  void Update() override;
  void OnDestroy() override;

private:
  struct Session;
  void StartWorker();
  void EndWorker();
  void TakeNews();
  void TakeDueFrames();
  void Fail(const std::string& message);

  std::shared_ptr<VideoClip> m_Clip;
  std::string m_Url;
  bool m_Looping = true;
  bool m_SkipOnDrop = false;
  float m_PlaybackSpeed = 1.0f;

  std::shared_ptr<Session> m_Session;
  bool m_Prepared = false;
  bool m_Playing = false;
  bool m_PlayWhenPrepared = false;
  bool m_Upload = true;
  double m_Length = 0.0;
  std::uint64_t m_FrameCount = 0;
  double m_FrameRate = 0.0;
  int m_Width = 0;
  int m_Height = 0;
  double m_Time = 0.0;
  int m_Loop = 0;
  std::int64_t m_Frame = -1;
  std::int64_t m_FramesShown = 0;
  std::int64_t m_FramesDropped = 0;
  std::shared_ptr<Texture2D> m_Texture;
};

}  // namespace Engine
