/*
 * Runs a video player through steps of a sequence, tying the end of the prepare and start steps to
 * the player's events. Those two keep listener ids and an m_Finished flag that the listeners set
 * and IsFinished reports. Their listeners capture the step, so both OnEnd and the destructor
 * unsubscribe; the ids drop to 0, which makes the second call do nothing. The stop step just stops
 * the player.
 */
#include "frontend/boot/VideoPlayerSteps.h"

#include "core/logging/M.h"
#include "engine/video/VideoPlayer.h"

namespace Vesko::Feedback {

namespace {

using QztLogger::M;

// Gives an empty name for a player that is gone, so log lines can still be written in OnEnd.
std::string MediaName(const Engine::VideoPlayer* player) { return player ? player->mediaName() : std::string(); }

}  // namespace

FeedbackVideoPlayerPrepare::FeedbackVideoPlayerPrepare(Engine::VideoPlayer* videoPlayer) : m_VideoPlayer(videoPlayer) {
  if (!videoPlayer) return;
  m_Prepared = videoPlayer->prepareCompleted.Add([this](Engine::VideoPlayer* source) {
    M::Log(kLogChannel, "VideoPlayer prepared successfully to play " + MediaName(source));
    m_Finished = true;
  });
  m_Error = videoPlayer->errorReceived.Add([this](Engine::VideoPlayer* source, const std::string& message) {
    M::LogWarning(kLogChannel, "VideoPlayer error received when preparing " + MediaName(source) + ": " + message);
    // An error ends the step as well, or a clip that cannot be prepared would hold the sequence
    // up.
    m_Finished = true;
  });
}

FeedbackVideoPlayerPrepare::~FeedbackVideoPlayerPrepare() { _Unsubscribe(); }

void FeedbackVideoPlayerPrepare::OnStart() {
  Engine::VideoPlayer* player = m_VideoPlayer.get();
  if (!player) {
    m_Finished = true;
    return;
  }
  // A result that came in before the start has already set the flag, so the clip isn't prepared a
  // second time.
  if (!m_Finished) player->Prepare();
}

void FeedbackVideoPlayerPrepare::OnEnd() { _Unsubscribe(); }

void FeedbackVideoPlayerPrepare::_Unsubscribe() {
  if (Engine::VideoPlayer* player = m_VideoPlayer.get()) {
    if (m_Prepared) player->prepareCompleted.Remove(m_Prepared);
    if (m_Error) player->errorReceived.Remove(m_Error);
  }
  m_Prepared = m_Error = 0;
}

FeedbackVideoPlayerStartPlayback::FeedbackVideoPlayerStartPlayback(Engine::VideoPlayer* player, bool waitForPlaybackEnd)
    : m_Player(player), m_WaitForPlaybackEnd(waitForPlaybackEnd) {
  if (player) player->SetSkipOnDrop(true);
}

FeedbackVideoPlayerStartPlayback::~FeedbackVideoPlayerStartPlayback() { _Unsubscribe(); }

std::string FeedbackVideoPlayerStartPlayback::_MediaName() const { return MediaName(m_Player.get()); }

void FeedbackVideoPlayerStartPlayback::OnStart() {
  Engine::VideoPlayer* player = m_Player.get();
  if (!player) {
    m_Finished = true;
    return;
  }
  if (!player->isPrepared()) {
    M::LogWarning(kLogChannel, "VideoPlayer not prepared to play " + _MediaName());
    _StopPlayback();
    return;
  }
  _TryStart();
}

void FeedbackVideoPlayerStartPlayback::OnUpdate() {
  if (!m_Player.get() && !m_Finished) m_Finished = true;
  // Matters when the player was already playing at OnStart: _TryStart then did nothing and is
  // repeated each update until the player is free.
  _TryStart();
}

void FeedbackVideoPlayerStartPlayback::_TryStart() {
  Engine::VideoPlayer* player = m_Player.get();
  // m_Started keeps a waiting step from playing the clip and subscribing again on later updates.
  if (m_Finished || m_Started || !player || !player->isPrepared() || player->isPlaying()) return;
  const std::string name = _MediaName();
  M::Log(kLogChannel, "Starting video playback of " + name);
  player->Play();
  m_Started = true;
  m_LoopPoint = player->loopPointReached.Add([this](Engine::VideoPlayer*) {
    M::Log(kLogChannel, "VideoPlayer loop point reached for: " + _MediaName());
    if (m_WaitForPlaybackEnd) _StopPlayback();
  });
  m_Error = player->errorReceived.Add([this](Engine::VideoPlayer*, const std::string& message) {
    M::LogError(kLogChannel, "VideoPlayer error received: " + message);
    _StopPlayback();
  });
  M::Log(kLogChannel, "[VideoPlayer info]\nMedia: " + name + "\nMedia length: " + std::to_string(player->length()) +
                          "\nFrameCount: " + std::to_string(player->frameCount()) +
                          "\nFrameRate: " + std::to_string(player->frameRate()) +
                          "\nPlaybackSpeed: " + std::to_string(player->playbackSpeed()));
  // Without waiting the step is done here; the listeners stay until OnEnd or the destructor
  // removes them.
  if (!m_WaitForPlaybackEnd) m_Finished = true;
}

// Also called from inside the player's own events; it leaves the listeners attached for OnEnd or
// the destructor to remove.
void FeedbackVideoPlayerStartPlayback::_StopPlayback() {
  M::Log(kLogChannel, "Stopping video playback of " + _MediaName());
  if (Engine::VideoPlayer* player = m_Player.get()) player->Stop();
  m_Finished = true;
}

void FeedbackVideoPlayerStartPlayback::OnEnd() {
  M::Log(kLogChannel, "Feedback OnEnd for " + _MediaName());
  _Unsubscribe();
}

void FeedbackVideoPlayerStartPlayback::_Unsubscribe() {
  if (Engine::VideoPlayer* player = m_Player.get()) {
    if (m_LoopPoint) player->loopPointReached.Remove(m_LoopPoint);
    if (m_Error) player->errorReceived.Remove(m_Error);
  }
  m_LoopPoint = m_Error = 0;
}

FeedbackVideoPlayerStopPlayback::FeedbackVideoPlayerStopPlayback(Engine::VideoPlayer* player) : m_Player(player) {}

void FeedbackVideoPlayerStopPlayback::OnStart() {
  if (Engine::VideoPlayer* player = m_Player.get()) player->Stop();
}

}  // namespace Vesko::Feedback
