/*
 * Fills a popup with one invite row per platform friend. BuildView creates the panel, its widgets
 * and one hidden row; Init then stores the room code, shows the loading indicator and asks
 * IFriendInvites for the list. The answer arrives through a callback, perhaps later, and goes to
 * _OnFriends, which clones the hidden row for the friends, or to _OnFriendsError, which closes the
 * popup. A shared token ties an answer to the request it belongs to, and OnUnload drops that token
 * together with the rows and the close listener.
 */
#include "ui/popups/InviteFriendsPopup.h"

#include <algorithm>

#include "core/logging/M.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/utils/ULocalization.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/MenuFactory.h"
#include "ui/popups/FriendEntryView.h"
#include "ui/popups/PopupCommon.h"
#include "ui/popups/PopupValueTween.h"
#include "ui/popups/PopupView.h"
#include "ui/widgets/VeskoLoadingIndicator.h"

namespace Vesko::UI::MenuSystem {

using namespace PopupView;

namespace {

// The row as the template lays it out: icon, name, status with its online
// dot, the invite button and the platform image.
Engine::SceneObject* BuildRowTemplate(Engine::SceneObject* parent) {
  Engine::UI::RectTransform* rect = Element("FriendEntry", parent, {0.0f, 0.0f}, {1200.0f, 120.0f});
  Engine::SceneObject* row = rect->sceneObject();
  auto* view = row->AddComponent<FriendEntryView>();
  view->m_PlayerIcon = Element("Icon", row, {-540.0f, 0.0f}, {100.0f, 100.0f})->sceneObject()->AddComponent<Engine::UI::Image>();
  // The box is 770 wide, the same as the default of the row's m_BaseMaxNameWidth, and the name
  // label is made inside it.
  view->m_ContentSizeFitterLimiter = Element("NameBox", row, {-100.0f, 20.0f}, {770.0f, 60.0f});
  view->m_PlayerName = Label(view->m_ContentSizeFitterLimiter->sceneObject(), "", kTextSize, kText);
  Engine::SceneObject* status = Element("Status", row, {-100.0f, -30.0f}, {400.0f, 40.0f})->sceneObject();
  view->m_PlayerStatus = Label(status, "", kTextSize * 0.7f, kText);
  view->m_PlayerOnlineIndicator =
      Element("OnlineIndicator", row, {-330.0f, -30.0f}, {24.0f, 24.0f})->sceneObject()->AddComponent<Engine::UI::Image>();
  view->m_InviteFriendButton = Button("InviteButton", row, "", {440.0f, 0.0f});
  view->m_PlatformImage =
      Element("Platform", row, {260.0f, 0.0f}, {60.0f, 60.0f})->sceneObject()->AddComponent<Engine::UI::Image>();
  // The template stays hidden because it is only a source for clones; _OnFriends switches a clone
  // on once it has been set up.
  row->SetActive(false);
  return row;
}

}  // namespace

// With a null root the refs stay empty, which is why the later methods test what they get from
// them before use.
void InviteFriendsPopup::BuildView(Engine::SceneObject* root) {
  if (!root) return;
  // The show and hide feedbacks take this same background and alpha, so the panel has to be built
  // before either is created.
  Engine::SceneObject* panel = FadingPanel(root, {1400.0f, 900.0f}, m_Background, m_BackgroundAlpha);
  m_MainTransform = dynamic_cast<Engine::UI::RectTransform*>(panel->transform());
  m_CloseButton = Button("CloseButton", panel, "X", {620.0f, 370.0f}, {100.0f, 100.0f});
  m_FriendsContainer = Element("FriendsContainer", panel, {0.0f, -40.0f}, {1300.0f, 740.0f});
  m_NoFriendsGO = Element("NoFriends", panel, {0.0f, 0.0f}, {1200.0f, 200.0f})->sceneObject();
  Label(m_NoFriendsGO.get(), U::GetLocalization(kNoFriendsTerm), kTextSize, kText);
  m_IndicatorIconGO = Element("IndicatorIcon", panel, {-620.0f, -400.0f}, {80.0f, 80.0f})->sceneObject();
  m_LoadingIndicator = LoadingIndicator(panel, {0.0f, 0.0f}, 160.0f)->sceneObject();
  // The template hangs under the panel and not in m_FriendsContainer, which holds the clones. It
  // is not in m_FriendEntryViews either, so _ClearRows leaves it alone and the list can be filled
  // again.
  m_RowTemplate = BuildRowTemplate(panel);
}

VeskoButton* InviteFriendsPopup::CloseButton() const { return m_CloseButton.get(); }
Engine::UI::RectTransform* InviteFriendsPopup::MainTransform() const { return m_MainTransform.get(); }
Engine::UI::Image* InviteFriendsPopup::Background() const { return m_Background.get(); }
Engine::SceneObject* InviteFriendsPopup::NoFriendsObject() const { return m_NoFriendsGO.get(); }
Engine::SceneObject* InviteFriendsPopup::IndicatorIconObject() const { return m_IndicatorIconGO.get(); }
Engine::SceneObject* InviteFriendsPopup::LoadingIndicatorObject() const { return m_LoadingIndicator.get(); }

void InviteFriendsPopup::OnLoad() {
  Menu::OnLoad();
  // The listener's number is kept because OnUnload needs it to take this same listener off the
  // button. The downcast holds since the menu passed in is this popup.
  m_CloseListener =
      WireButton(m_CloseButton, *this, [](Menu& self) { static_cast<InviteFriendsPopup&>(self).CloseMenu(); });
}

void InviteFriendsPopup::OnUnload() {
  Menu::OnUnload();
  // The callbacks hold the token weakly, so dropping it here makes a pending answer find it
  // expired and do nothing, even if the popup object itself lives on.
  m_RequestToken.reset();
  _ClearRows();
  UnwireButton(m_CloseButton, m_CloseListener);
}

void InviteFriendsPopup::Init(const std::string& roomCode) {
  m_RoomCode = roomCode;
  if (Engine::SceneObject* none = m_NoFriendsGO.get()) none->SetActive(false);
  if (Engine::SceneObject* loading = m_LoadingIndicator.get()) loading->SetActive(true);
  MenuFactory* factory = MenuFactory::Instance();
  if (Engine::SceneObject* hint = m_IndicatorIconGO.get())
    hint->SetActive(factory && factory->MenuType() == MenuFactory::EMenuType::Console);
  IFriendInvites* invites = IFriendInvites::Get();
  // A missing service takes the same path as a failed request: the error is logged and the popup
  // closes, so the loading indicator is not left waiting for an answer that cannot come.
  if (!invites) {
    QztLogger::M::LogError(kChannel, "No application to list the platform friends");
    _OnFriendsError("no friends service");
    return;
  }
  // Only the token's lifetime matters, its value 0 is not read. A second Init replaces it, which
  // expires the token of the first request, so a late first answer cannot fill the list. It must
  // exist before GetPlatformFriends is called, since the answer may come during that call.
  m_RequestToken = std::make_shared<int>(0);
  std::weak_ptr<int> token = m_RequestToken;
  std::weak_ptr<Menu> self = weak_from_this();
  // Two checks are needed: the weak menu covers a destroyed popup, the token covers one that was
  // unloaded or has asked again. weak_from_this gives an empty pointer if no shared_ptr owns the
  // popup, and then answers are dropped.
  auto live = [token, self]() -> InviteFriendsPopup* {
    const std::shared_ptr<Menu> menu = self.lock();
    return menu && !token.expired() ? static_cast<InviteFriendsPopup*>(menu.get()) : nullptr;
  };
  invites->GetPlatformFriends(
      [live](const std::vector<PlatformFriendInfo>& friends) {
        if (InviteFriendsPopup* popup = live()) popup->_OnFriends(friends);
      },
      [live](const std::string& error) {
        if (InviteFriendsPopup* popup = live()) popup->_OnFriendsError(error);
      });
}

void InviteFriendsPopup::_OnFriends(const std::vector<PlatformFriendInfo>& friends) {
  // The request is over, so a further call of either callback finds the token expired.
  m_RequestToken.reset();
  std::vector<PlatformFriendInfo> sorted = friends;
  // The partition is stable, so each group keeps the platform's order: A offline, B online, C
  // offline, D online becomes B, D, A, C. It works on a copy because the list received is const.
  std::stable_partition(sorted.begin(), sorted.end(), [](const PlatformFriendInfo& f) { return f.IsOnline; });
  if (Engine::SceneObject* loading = m_LoadingIndicator.get()) loading->SetActive(false);
  if (Engine::SceneObject* none = m_NoFriendsGO.get()) none->SetActive(sorted.empty());
  const Engine::SceneObject* rowTemplate = m_RowTemplate.get();
  Engine::UI::RectTransform* container = m_FriendsContainer.get();
  if (!rowTemplate || !container) {
    QztLogger::M::LogError(kChannel, "The popup has no row template or container for its friends");
    return;
  }
  // Rows from an earlier answer go first, otherwise a second Init would list the friends twice.
  _ClearRows();
  for (const PlatformFriendInfo& friend_ : sorted) {
    Engine::SceneObject* made = Engine::Instantiate(rowTemplate, container->sceneObject());
    FriendEntryView* row = made ? made->GetComponent<FriendEntryView>() : nullptr;
    if (!row) continue;
    // The row is set up while still inactive, so it is not shown with the template's blank texts.
    row->Setup(friend_, m_RoomCode);
    made->SetActive(true);
    m_FriendEntryViews.emplace_back(row);
  }
}

// Logs a fixed line and adds the platform's own text only when there is one. Both a failed request
// and a missing service end here.
void InviteFriendsPopup::_OnFriendsError(const std::string& error) {
  m_RequestToken.reset();
  QztLogger::M::LogError(kChannel, kFriendsError);
  if (!error.empty()) QztLogger::M::Log(kChannel, "The platform said: " + error);
  CloseMenu();
}

void InviteFriendsPopup::CloseMenu() { CloseSelf(*this); }

void InviteFriendsPopup::_ClearRows() {
  // A ref can be empty if its row has already been destroyed, hence the test. Destroying the scene
  // object removes the whole row and not just its view component; the list is cleared afterwards
  // so that no dead refs remain.
  for (const Engine::Ref<FriendEntryView>& row : m_FriendEntryViews)
    if (FriendEntryView* live = row.get()) Engine::Destroy(live->sceneObject());
  m_FriendEntryViews.clear();
}

Feedback::FeedbackPtr InviteFriendsPopup::CreateShowMenuFeedback() {
  return PanelScaleIn(m_MainTransform, m_Background, m_BackgroundAlpha, kTweenDuration);
}

Feedback::FeedbackPtr InviteFriendsPopup::CreateHideMenuFeedback() {
  return PanelScaleOut(m_MainTransform, m_Background, m_BackgroundAlpha, kTweenDuration);
}

}  // namespace Vesko::UI::MenuSystem
