#pragma once
// Lists the player's platform friends, online ones first, one invite row
// each, while a loading indicator waits for the list. An empty list shows
// the no-friends note; a failed request is logged and closes the popup. A
// list that answers after the popup was unloaded or destroyed is ignored.
// The panel scales in over 0.3 s and scales out, with its background
// fading, over 0.3 s.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/menus/Menu.h"
#include "ui/popups/IFriendInvites.h"

namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Vesko::UI {
class FriendEntryView;
}

namespace Vesko::UI::MenuSystem {

class InviteFriendsPopup : public Menu {
public:
  static constexpr const char* kMenuName = "InviteFriendsPopup";
  static constexpr const char* kChannel = "InviteFriendsPopup";
  static constexpr const char* kFriendsError = "GetPlatformFriends returned error";
  // The note an empty friends list shows.
  static constexpr const char* kNoFriendsTerm = "Popups/Popup/NoFriendsToInvite";
  static constexpr float kTweenDuration = 0.3f;

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnUnload() override;

  void Init(const std::string& roomCode);
  void CloseMenu();

  Feedback::FeedbackPtr CreateShowMenuFeedback() override;
  Feedback::FeedbackPtr CreateHideMenuFeedback() override;

  VeskoButton* CloseButton() const;
  Engine::UI::RectTransform* MainTransform() const;
  Engine::UI::Image* Background() const;
  Engine::SceneObject* NoFriendsObject() const;
  Engine::SceneObject* IndicatorIconObject() const;
  Engine::SceneObject* LoadingIndicatorObject() const;
  const std::vector<Engine::Ref<FriendEntryView>>& FriendEntryViews() const { return m_FriendEntryViews; }

private:
  void _OnFriends(const std::vector<PlatformFriendInfo>& friends);
  void _OnFriendsError(const std::string& error);
  void _ClearRows();

  Engine::Ref<Engine::UI::RectTransform> m_MainTransform;
  Engine::Ref<Engine::UI::Image> m_Background;
  float m_BackgroundAlpha = 1.0f;
  Engine::Ref<VeskoButton> m_CloseButton;
  Engine::Ref<Engine::SceneObject> m_RowTemplate;
  Engine::Ref<Engine::UI::RectTransform> m_FriendsContainer;
  Engine::Ref<Engine::SceneObject> m_NoFriendsGO;
  Engine::Ref<Engine::SceneObject> m_IndicatorIconGO;
  Engine::Ref<Engine::SceneObject> m_LoadingIndicator;
  std::vector<Engine::Ref<FriendEntryView>> m_FriendEntryViews;
  std::string m_RoomCode;
  std::uint64_t m_CloseListener = 0;
  // Replaced on each request and on unload: an answer for an older token
  // finds it expired.
  std::shared_ptr<int> m_RequestToken;
};

}  // namespace Vesko::UI::MenuSystem
