/*
 * Fills one friend's row and carries its invitation. Setup stores the friend and room code,
 * updates the widgets and wires the invite button; a press runs _OnInvite, which hands the request
 * to IFriendInvites, and the callback given there moves the row to Invited. Both callbacks hold a
 * weak copy of m_Alive instead of the row itself, and OnDestroy releases that token. A widget that
 * is not there is skipped.
 */
#include "ui/popups/FriendEntryView.h"

#include "core/logging/M.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/utils/ULocalization.h"
#include "ui/controls/VeskoButton.h"
#include "ui/widgets/UISounds.h"

namespace Vesko::UI {

using MenuSystem::IFriendInvites;

// A copy (a row made from the template) is set up anew and has a token of
// its own.
FriendEntryView::FriendEntryView(const FriendEntryView& other)
    : Engine::Cloneable<FriendEntryView, Engine::Component>(other),
      m_PlayerIcon(other.m_PlayerIcon),
      m_PlayerOnlineIndicator(other.m_PlayerOnlineIndicator),
      m_PlayerName(other.m_PlayerName),
      m_PlayerStatus(other.m_PlayerStatus),
      m_InviteFriendButton(other.m_InviteFriendButton),
      m_PlatformImage(other.m_PlatformImage),
      m_ContentSizeFitterLimiter(other.m_ContentSizeFitterLimiter),
      m_BaseMaxNameWidth(other.m_BaseMaxNameWidth),
      m_WithIconMaxNameWidth(other.m_WithIconMaxNameWidth) {}

void FriendEntryView::Setup(const MenuSystem::PlatformFriendInfo& friend_, const std::string& roomCode) {
  m_Friend = friend_;
  m_RoomCode = roomCode;
  if (Engine::UI::Image* icon = m_PlayerIcon.get()) {
    icon->SetSprite(m_Friend.Avatar);
    // A friend without an avatar has the icon's object hidden instead of showing an empty image.
    if (Engine::SceneObject* object = icon->sceneObject()) object->SetActive(m_Friend.Avatar != nullptr);
  }
  if (Engine::UI::TextLabel* name = m_PlayerName.get()) name->SetText(m_Friend.DisplayName);
  if (Engine::UI::TextLabel* status = m_PlayerStatus.get())
    status->SetText(U::GetLocalization(m_Friend.IsOnline ? kOnlineTerm : kOfflineTerm));
  if (Engine::UI::Image* indicator = m_PlayerOnlineIndicator.get())
    indicator->SetColor(m_Friend.IsOnline ? kOnlineColour : kOfflineColour);
  // Setup can run again on the same row; the old listener must go first, or one press would send
  // two invitations.
  _Unwire();
  if (VeskoButton* button = m_InviteFriendButton.get()) {
    // The click handler locks this token before it touches the row, so a click after OnDestroy
    // finds nothing to call.
    std::weak_ptr<FriendEntryView*> alive = m_Alive;
    m_Listener = button->onClick().Add([alive] {
      if (const auto self = alive.lock()) (*self)->_OnInvite();
    });
  }
  // No platform icon on this build: the name has the wider limit.
  if (Engine::UI::Image* platform = m_PlatformImage.get()) {
    if (Engine::SceneObject* object = platform->sceneObject()) object->SetActive(false);
  }
  m_MaxNameWidth = m_BaseMaxNameWidth;
  // Only the width is limited; the height is read back and kept.
  if (Engine::UI::RectTransform* limiter = m_ContentSizeFitterLimiter.get())
    limiter->SetSizeDelta({m_MaxNameWidth, limiter->sizeDelta().y});
  // Comes back to Invitable on every Setup, so a row reused after an invitation can be pressed
  // again.
  _SetInviteState(EInviteState::Invitable);
}

void FriendEntryView::OnDestroy() {
  _Unwire();
  m_Alive.reset();
}

void FriendEntryView::_OnInvite() {
  IFriendInvites* invites = IFriendInvites::Get();
  if (!invites) {
    QztLogger::M::LogError(kChannel, "No application to invite " + m_Friend.Id + " through");
    return;
  }
  invites->LogFriendInvitationSent();
  PlayUISound(kPressSound);
  std::weak_ptr<FriendEntryView*> alive = m_Alive;
  // The row changes to Invited when this callback runs, not at the press, and a row destroyed in
  // the meantime is left alone.
  invites->AppendInviteFriend(m_Friend.Id, m_RoomCode, [alive] {
    if (const auto self = alive.lock()) (*self)->_SetInviteState(EInviteState::Invited);
  });
}

void FriendEntryView::_SetInviteState(EInviteState state) {
  m_InviteState = state;
  _RefreshVisuals();
}

// Derives the button from m_InviteState alone: Invitable gives a pressable button with the invite
// text, any other state a disabled one with the sent text.
void FriendEntryView::_RefreshVisuals() {
  VeskoButton* button = m_InviteFriendButton.get();
  if (!button) return;
  const bool invitable = m_InviteState == EInviteState::Invitable;
  button->SetInteractable(invitable);
  button->SetText(U::GetLocalization(invitable ? kInviteTerm : kInviteSentTerm));
}

void FriendEntryView::_Unwire() {
  // Zero stands for no listener, which makes a second call harmless, as when OnDestroy follows an
  // earlier _Unwire.
  if (m_Listener == 0) return;
  if (VeskoButton* button = m_InviteFriendButton.get()) button->onClick().Remove(m_Listener);
  m_Listener = 0;
}

}  // namespace Vesko::UI
