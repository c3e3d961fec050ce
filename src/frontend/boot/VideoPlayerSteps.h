#pragma once
// The steps that drive a video player inside a presentation: prepare it,
// start its playback (at once, or waiting for the clip's loop point) and
// stop it. Each names the player's media in its log lines (the clip's name,
// else the player's address). A player that is gone is skipped: the step
// finishes and the sequence goes on.

#include <string>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"

namespace Engine {
class VideoPlayer;
}

namespace Vesko::Feedback {

// Finishes once the player reports prepared or an error. Subscribes at
// construction, so a preparation that ends before the step starts still
// counts.
class FeedbackVideoPlayerPrepare : public Feedback {
public:
  static constexpr const char* kLogChannel = "FeedbackVideoPlayerPrepare";

  explicit FeedbackVideoPlayerPrepare(Engine::VideoPlayer* videoPlayer);
  ~FeedbackVideoPlayerPrepare() override;
  FeedbackVideoPlayerPrepare(const FeedbackVideoPlayerPrepare&) = delete;
  FeedbackVideoPlayerPrepare& operator=(const FeedbackVideoPlayerPrepare&) = delete;

  void OnStart() override;
  void OnEnd() override;
  bool IsFinished() override { return m_Finished; }

private:
  void _Unsubscribe();

  Engine::Ref<Engine::VideoPlayer> m_VideoPlayer;
  Engine::ListenerId m_Prepared = 0;
  Engine::ListenerId m_Error = 0;
  bool m_Finished = false;
};

// Starts the playback once the player is prepared (switching its
// skip-on-drop on). Not waiting, it finishes as soon as the playback has
// started; waiting, at the clip's loop point or on an error. A player not
// prepared when the step starts is stopped and the step finishes.
class FeedbackVideoPlayerStartPlayback : public Feedback {
public:
  static constexpr const char* kLogChannel = "FeedbackVideoPlayerStartPlayback";

  FeedbackVideoPlayerStartPlayback(Engine::VideoPlayer* player, bool waitForPlaybackEnd);
  ~FeedbackVideoPlayerStartPlayback() override;
  FeedbackVideoPlayerStartPlayback(const FeedbackVideoPlayerStartPlayback&) = delete;
  FeedbackVideoPlayerStartPlayback& operator=(const FeedbackVideoPlayerStartPlayback&) = delete;

  void OnStart() override;
  void OnUpdate() override;
  void OnEnd() override;
  bool IsFinished() override { return m_Finished; }

private:
  void _TryStart();
  void _StopPlayback();
  void _Unsubscribe();
  std::string _MediaName() const;

  Engine::Ref<Engine::VideoPlayer> m_Player;
  bool m_WaitForPlaybackEnd;
  bool m_Finished = false;
  bool m_Started = false;
  Engine::ListenerId m_LoopPoint = 0;
  Engine::ListenerId m_Error = 0;
};

class FeedbackVideoPlayerStopPlayback : public Feedback {
public:
  explicit FeedbackVideoPlayerStopPlayback(Engine::VideoPlayer* player);
  void OnStart() override;

private:
  Engine::Ref<Engine::VideoPlayer> m_Player;
};

}  // namespace Vesko::Feedback
