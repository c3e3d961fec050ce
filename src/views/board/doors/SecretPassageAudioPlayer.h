#pragma once
// A room's secret-passage sound player, on the object of the room's passage
// animation. The move presentation arms it for the passage's open or close
// event (through the board view); the animation's event then plays the
// room's passage-enter or passage-exit sound once and disarms it. An event
// that comes unarmed plays nothing, and arming twice still plays once.
//
// The animation events call ANIMATION_PlayOpenSound and
// ANIMATION_PlayCloseSound by those names (registered when the first
// player wakes). Sounds play through the presentation services.

#include <string>

#include "engine/scene/Component.h"
#include "views/board/ISecretPassageAudioPlayer.h"

namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::View {

class SecretPassageAudioPlayer : public Engine::Cloneable<SecretPassageAudioPlayer>, public ISecretPassageAudioPlayer {
public:
  using ESecretPassageAnimationEvent = SecretPassageAnimationEvents::ESecretPassageAnimationEvent;
  static constexpr const char* kLogChannel = "SecretPassageAnimationEvents";

  // Editor: the room whose passage this is.
  std::string m_RoomName;
  const std::string& RoomName() const { return m_RoomName; }

  // Takes the theme's room record's passage sounds; a player without a
  // room name (or a room the theme does not have) is logged and plays
  // nothing.
  void Init(const std::string& themeId, const DataStore::VeskoDataStore& dataStore);
  void FEEDBACK_ListenForEvent(ESecretPassageAnimationEvent eventToListenTo);
  void Arm(ESecretPassageAnimationEvent event) override { FEEDBACK_ListenForEvent(event); }
  void ANIMATION_PlayOpenSound();
  void ANIMATION_PlayCloseSound();

  const std::string& OpenPassageAudioName() const { return m_OpenPassageAudioName; }
  const std::string& ClosePassageAudioName() const { return m_ClosePassageAudioName; }
  // Registers the two animation-event names (again after the events were
  // reset).
  static void RegisterAnimationEvents();

protected:
  void Awake() override;

private:
  bool _Take(ESecretPassageAnimationEvent event);

  std::string m_OpenPassageAudioName;
  std::string m_ClosePassageAudioName;
  int m_NextEvent = 0;
};

}  // namespace Vesko::View
