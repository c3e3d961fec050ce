/*
 * Joins two separate signals, a request from the move presentation and an event in the passage
 * animation, into one sound. FEEDBACK_ListenForEvent sets a flag in m_NextEvent, and an animation
 * event plays its sound only when _Take finds that flag, which it clears. Init has to fetch the
 * sound names first: while they are empty, an event uses up its request in silence.
 */
#include "views/board/doors/SecretPassageAudioPlayer.h"

#include "core/logging/M.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/content/Room.h"
#include "game/content/VeskoDataStore.h"
#include "game/host/IPresentationServices.h"

namespace Vesko::View {

namespace {

bool s_Registered = false;

// Walks up to the root, putting each parent's name in front: "Door" becomes "Room/Door". A null
// transform gives an empty path.
std::string PathOf(const Engine::Transform* transform) {
  std::string path;
  for (const Engine::Transform* at = transform; at; at = at->parent())
    path = at->sceneObject() ? at->sceneObject()->name() + (path.empty() ? "" : "/" + path) : path;
  return path;
}

}  // namespace

void SecretPassageAudioPlayer::RegisterAnimationEvents() {
  Engine::AnimationEvents::Register<SecretPassageAudioPlayer>("ANIMATION_PlayOpenSound",
                                                              &SecretPassageAudioPlayer::ANIMATION_PlayOpenSound);
  Engine::AnimationEvents::Register<SecretPassageAudioPlayer>("ANIMATION_PlayCloseSound",
                                                              &SecretPassageAudioPlayer::ANIMATION_PlayCloseSound);
  s_Registered = true;
}

void SecretPassageAudioPlayer::Awake() {
  if (!s_Registered) RegisterAnimationEvents();
}

void SecretPassageAudioPlayer::Init(const std::string& themeId, const DataStore::VeskoDataStore& dataStore) {
  // Cleared before the checks, so a failed Init does not leave an earlier theme's sounds in place.
  m_OpenPassageAudioName.clear();
  m_ClosePassageAudioName.clear();
  if (m_RoomName.empty()) {
    QztLogger::M::LogError(kLogChannel, "Missing room name in " + PathOf(transform()));
    return;
  }
  const auto room = dataStore.GetRoomByName(themeId, m_RoomName);
  if (!room) {
    QztLogger::M::LogError(kLogChannel, "No room " + m_RoomName + " in theme " + themeId);
    return;
  }
  m_OpenPassageAudioName = room->SecretPassageEnterSound;
  m_ClosePassageAudioName = room->SecretPassageExitSound;
}

void SecretPassageAudioPlayer::FEEDBACK_ListenForEvent(ESecretPassageAnimationEvent eventToListenTo) {
  m_NextEvent |= static_cast<int>(eventToListenTo);
}

bool SecretPassageAudioPlayer::_Take(ESecretPassageAnimationEvent event) {
  const int flag = static_cast<int>(event);
  if ((m_NextEvent & flag) == 0) return false;
  m_NextEvent &= ~flag;
  return true;
}

void SecretPassageAudioPlayer::ANIMATION_PlayOpenSound() {
  // _Take stands first so that the request is used up even when the room has no sound.
  if (_Take(ESecretPassageAnimationEvent::Open) && !m_OpenPassageAudioName.empty())
    Feedback::IPresentationServices::Current().PlayAudio(m_OpenPassageAudioName, false, false, {}, false);
}

void SecretPassageAudioPlayer::ANIMATION_PlayCloseSound() {
  if (_Take(ESecretPassageAnimationEvent::Close) && !m_ClosePassageAudioName.empty())
    Feedback::IPresentationServices::Current().PlayAudio(m_ClosePassageAudioName, false, false, {}, false);
}

}  // namespace Vesko::View
