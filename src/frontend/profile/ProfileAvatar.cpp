/*
 * Builds the profile header and keeps its name and picture current. Build creates the scene
 * objects and hands over the services, which Start then uses to listen to the hub and the
 * platform. Their events end in Refresh, which sets the name and the picture, or in
 * _RefreshAvatar, which sets the picture alone. OnDestroy takes the listeners off again, since
 * they hold a bare pointer to this component.
 */
#include "frontend/profile/ProfileAvatar.h"

#include "app/Platform.h"
#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/profile/ProfileServices.h"
#include "game/state/PlayerCustomisationData.h"
#include "game/state/avatar/PlatformAvatarProvider.h"
#include "game/state/avatar/VanityItemAvatarProvider.h"
#include "orbix/HubManager.h"
#include "progression/User.h"
#include "ui/popups/PopupView.h"
#include "ui/widgets/PlayerAvatar.h"
#include "ui/widgets/VeskoLoadingIndicator.h"

namespace Vesko::Profile {

namespace {
using Engine::SceneObject;
using Engine::UI::TextLabel;
using UI::PopupView::Element;

constexpr float kAvatarSide = 150.0f;
constexpr float kWidth = 760.0f;
const Engine::Color kName(0.96f, 0.93f, 0.86f, 1.0f);
const Engine::Color kFrame(0.78f, 0.64f, 0.33f, 1.0f);
}  // namespace

ProfileAvatar* ProfileAvatar::Build(SceneObject* parent, const ProfileServices& services) {
  SceneObject* root = Element("ProfileAvatar", parent, {0.0f, 0.0f}, {kWidth, kAvatarSide})->sceneObject();
  auto* header = root->AddComponent<ProfileAvatar>();
  // Only the address is kept, so the services must outlive the header. It is set here because
  // Start does nothing without it.
  header->m_Services = &services;

  // Positions count from the centre of the root: -380 + 75 = -305 puts the avatar's left edge on
  // the root's left edge.
  const float avatarX = -kWidth / 2.0f + kAvatarSide / 2.0f;
  SceneObject* frame = Element("AvatarFrame", root, {avatarX, 0.0f}, {kAvatarSide + 10.0f, kAvatarSide + 10.0f})
                           ->sceneObject();
  frame->AddComponent<Engine::UI::Image>()->SetColor(kFrame);
  SceneObject* avatarObject = Element("PlayerAvatar", root, {avatarX, 0.0f}, {kAvatarSide, kAvatarSide})->sceneObject();
  auto* image = avatarObject->AddComponent<Engine::UI::Image>();
  image->SetPreserveAspect(true);
  auto* avatar = avatarObject->AddComponent<UI::PlayerAvatar>();
  avatar->SetAvatarImage(image);
  header->m_PlayerAvatar = avatar;
  header->m_LoadingAvatar = UI::PopupView::LoadingIndicator(root, {avatarX, 0.0f}, kAvatarSide * 0.6f)->sceneObject();

  // The name gets 760 - 150 - 40 = 570 units. Its centre at 380 - 285 = 95 makes it run from -190
  // to the right edge at 380, which leaves 40 units beside the avatar's edge at -230.
  const float nameWidth = kWidth - kAvatarSide - 40.0f;
  TextLabel* name = UI::PopupView::Label(
      Element("NameLabel", root, {kWidth / 2.0f - nameWidth / 2.0f, 0.0f}, {nameWidth, kAvatarSide})->sceneObject(), "",
      56.0f, kName);
  name->SetAlignment(Engine::UI::HorizontalAlignment::Left, Engine::UI::VerticalAlignment::Middle);
  name->SetEnableAutoSizing(true);
  header->m_NameLabel = name;
  return header;
}

void ProfileAvatar::Start() {
  if (!m_Services) return;
  if (auto hub = m_Services->Hub()) {
    // Held weakly, so the header does not keep the hub alive and OnDestroy can tell whether it is
    // still there.
    m_Hub = hub;
    m_ProfileListener =
        hub->OnHubPlayerProfileUpdated.Add([this](const Qzt::Hub::PublicProfile* profile) { OnHubPlayerProfileUpdated(profile); });
  }
  m_Platform = m_Services->platform ? m_Services->platform() : nullptr;
  if (m_Platform) {
    m_NameListener = m_Platform->OnDisplayNameUpdated.Add([this](const std::string& name) { _OnDisplayNameUpdated(name); });
    m_AvatarListener =
        m_Platform->OnNewAvatarAvailable.Add([this](const std::string& name) { _OnNewAvatarAvailable(name); });
  }
}

// Listeners are removed from the hub and platform remembered by Start, not from what the services
// return now, as the ids belong to those objects.
void ProfileAvatar::OnDestroy() {
  if (auto hub = m_Hub.lock(); hub && m_ProfileListener) hub->OnHubPlayerProfileUpdated.Remove(m_ProfileListener);
  if (m_Platform) {
    if (m_NameListener) m_Platform->OnDisplayNameUpdated.Remove(m_NameListener);
    if (m_AvatarListener) m_Platform->OnNewAvatarAvailable.Remove(m_AvatarListener);
  }
  // Zero marks "not registered", so a second call finds nothing to remove.
  m_ProfileListener = m_NameListener = m_AvatarListener = 0;
  m_Platform = nullptr;
}

// The given name counts only on the companion application, where a missing one shows as empty
// text; elsewhere it is ignored in favour of displayName. With neither source the label is
// cleared.
void ProfileAvatar::Refresh(const std::optional<std::string>& companionAppOverrideUserName) {
  m_CompanionName = companionAppOverrideUserName;
  std::string name;
  if (m_Services && m_Services->companionApp)
    name = companionAppOverrideUserName.value_or("");
  else if (m_Services && m_Services->displayName)
    name = m_Services->displayName();
  if (TextLabel* label = m_NameLabel.get()) label->SetText(name);
  _RefreshAvatar();
}

void ProfileAvatar::_RefreshAvatar() {
  std::shared_ptr<Engine::Sprite> picture;
  if (m_Services && m_Services->avatarPicture)
    picture = m_Services->avatarPicture(*ProfileServices::EquippedAvatarProvider());
  const bool shown = picture != nullptr;
  // The loading mark and the avatar are switched from the same flag, so one shows exactly when the
  // other is hidden. An unset picture function counts as no picture.
  if (SceneObject* loading = m_LoadingAvatar.get()) loading->SetActive(!shown);
  if (UI::PlayerAvatar* avatar = m_PlayerAvatar.get()) {
    avatar->SetAvatarSprite(picture);
    avatar->ChangeAvatarVisibility(shown);
  }
}

// The profile passed in is ignored and the hub's current one is read instead; null means signed
// out. Any update therefore replaces the equipped avatar, even one the player chose from the
// cosmetic items.
void ProfileAvatar::OnHubPlayerProfileUpdated(const Qzt::Hub::PublicProfile* /*newProfile*/) {
  const auto hub = m_Services ? m_Services->Hub() : nullptr;
  const auto profile = hub ? hub->GetPublicProfile() : nullptr;
  if (profile)
    User::SetEquippedAvatarProvider(PlatformAvatarProvider(profile->AvatarId));
  else
    User::SetEquippedAvatarProvider(VanityItemAvatarProvider(Data::PlayerCustomisationData::kBaseAvatar));
  // Must follow the change of provider, because the refresh asks for the picture of whichever
  // avatar is equipped at that moment.
  Refresh(std::nullopt);
}

void ProfileAvatar::_OnDisplayNameUpdated(const std::string& /*newName*/) { Refresh(std::nullopt); }

void ProfileAvatar::_OnNewAvatarAvailable(const std::string& name) {
  // Pictures of other avatars arrive through the same event; only the one equipped now needs a
  // redraw, and the name stays as it is.
  if (ProfileServices::EquippedAvatarProvider()->AvatarId() == name) _RefreshAvatar();
}

UI::PlayerAvatar* ProfileAvatar::Avatar() const { return m_PlayerAvatar.get(); }

std::string ProfileAvatar::Name() const {
  const TextLabel* label = m_NameLabel.get();
  return label ? label->text() : std::string();
}

// Read from the loading mark, not from the avatar: once the mark is gone this is false, and
// IsLoading is then true.
bool ProfileAvatar::IsShowingPicture() const {
  const SceneObject* loading = m_LoadingAvatar.get();
  return loading && !loading->activeSelf();
}

bool ProfileAvatar::IsLoading() const { return !IsShowingPicture(); }

}  // namespace Vesko::Profile
