#pragma once
// The name-and-avatar header of the profile: the player's name and the
// picture of the equipped avatar, a loading mark while there is none. It
// follows the hub's profile (a sign-in equips the platform picture, a
// sign-out "BaseAvatar"), the platform's display name and the download of
// the picture of the avatar equipped when it started.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class TextLabel;
}
namespace Qzt::Hub {
class HubManager;
struct PublicProfile;
}  // namespace Qzt::Hub
namespace Qzt::Platforms {
class Platform;
}
namespace Vesko::UI {
class PlayerAvatar;
}

namespace Vesko::Profile {

struct ProfileServices;

class ProfileAvatar : public Engine::Component {
public:
  static ProfileAvatar* Build(Engine::SceneObject* parent, const ProfileServices& services);

  // The name is the player's display name on the main application and the
  // given one on the companion application.
  void Refresh(const std::optional<std::string>& companionAppOverrideUserName);
  void OnHubPlayerProfileUpdated(const Qzt::Hub::PublicProfile* newProfile);

  std::string Name() const;
  bool IsShowingPicture() const;
  bool IsLoading() const;
  UI::PlayerAvatar* Avatar() const;

  void Start() override;
  void OnDestroy() override;

private:
  void _RefreshAvatar();
  void _OnDisplayNameUpdated(const std::string& newName);
  void _OnNewAvatarAvailable(const std::string& name);

  Engine::Ref<Engine::UI::TextLabel> m_NameLabel;
  Engine::Ref<UI::PlayerAvatar> m_PlayerAvatar;
  Engine::Ref<Engine::SceneObject> m_LoadingAvatar;
  const ProfileServices* m_Services = nullptr;
  std::optional<std::string> m_CompanionName;

  std::weak_ptr<Qzt::Hub::HubManager> m_Hub;
  Qzt::Platforms::Platform* m_Platform = nullptr;
  std::uint64_t m_ProfileListener = 0, m_NameListener = 0, m_AvatarListener = 0;
};

}  // namespace Vesko::Profile
