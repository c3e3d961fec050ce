#pragma once
// One row of the invite-friends popup: the friend's icon, name, online
// state and an invite button. Pressing invite logs the invitation, plays the
// press sound and queues the invite task; the row turns to "invite sent"
// (and its button stops taking presses) when that task ends, so between the
// press and the task's end the button can still be pressed.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/popups/IFriendInvites.h"

namespace Engine::UI {
class Image;
class RectTransform;
class TextLabel;
}  // namespace Engine::UI

namespace Vesko::UI {

class VeskoButton;

class FriendEntryView : public Engine::Cloneable<FriendEntryView, Engine::Component> {
public:
  static constexpr const char* kChannel = "FriendEntryView";
  static constexpr const char* kOnlineTerm = "GeneralFrontend/Text/Online";
  static constexpr const char* kOfflineTerm = "GeneralFrontend/Text/Offline";
  static constexpr const char* kInviteTerm = "Buttons/InviteFriend";
  static constexpr const char* kInviteSentTerm = "GeneralFrontend/Text/InviteSent";
  static constexpr const char* kPressSound = "SFX_ButtonPress";
  static inline const Engine::Color kOnlineColour{0.6509804f, 0.8901961f, 0.26666668f, 1.0f};
  static inline const Engine::Color kOfflineColour{0.9254902f, 0.23921569f, 0.26666668f, 1.0f};

  enum class EInviteState { Invitable = 0, Invited = 1 };

  FriendEntryView() = default;
  FriendEntryView(const FriendEntryView& other);

  void Setup(const MenuSystem::PlatformFriendInfo& friend_, const std::string& roomCode);

  VeskoButton* InviteFriendButton() const { return m_InviteFriendButton.get(); }
  EInviteState InviteState() const { return m_InviteState; }
  const MenuSystem::PlatformFriendInfo& Friend() const { return m_Friend; }
  float MaxNameWidth() const { return m_MaxNameWidth; }

  void OnDestroy() override;

  // Settings.
  Engine::Ref<Engine::UI::Image> m_PlayerIcon;
  Engine::Ref<Engine::UI::Image> m_PlayerOnlineIndicator;
  Engine::Ref<Engine::UI::TextLabel> m_PlayerName;
  Engine::Ref<Engine::UI::TextLabel> m_PlayerStatus;
  Engine::Ref<VeskoButton> m_InviteFriendButton;
  Engine::Ref<Engine::UI::Image> m_PlatformImage;
  // The box the name may fill: its width is the name's width limit.
  Engine::Ref<Engine::UI::RectTransform> m_ContentSizeFitterLimiter;
  float m_BaseMaxNameWidth = 770.0f;
  float m_WithIconMaxNameWidth = 570.0f;

private:
  void _OnInvite();
  void _SetInviteState(EInviteState state);
  void _RefreshVisuals();
  void _Unwire();

  MenuSystem::PlatformFriendInfo m_Friend;
  std::string m_RoomCode;
  EInviteState m_InviteState = EInviteState::Invitable;
  float m_MaxNameWidth = 0.0f;
  std::uint64_t m_Listener = 0;
  // Dropped with the row, so that a task ending later changes nothing.
  std::shared_ptr<FriendEntryView*> m_Alive = std::make_shared<FriendEntryView*>(this);
};

}  // namespace Vesko::UI
