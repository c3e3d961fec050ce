#pragma once
// One platform friend, owned by whoever asked for it.

#include <memory>
#include <string>
#include <utility>

namespace Engine {
class Sprite;
}

namespace Qzt::Platforms {

class PlatformFriend {
public:
  PlatformFriend(std::string id, std::string displayName, std::shared_ptr<Engine::Sprite> avatar, bool isOnline,
                 std::string extraData)
      : Id(std::move(id)),
        DisplayName(std::move(displayName)),
        Avatar(std::move(avatar)),
        IsOnline(isOnline),
        ExtraData(std::move(extraData)) {}

  // Free data a binding attaches.
  void SetExtraData(std::string extraData) { ExtraData = std::move(extraData); }

  std::string Id;
  std::string DisplayName;
  std::shared_ptr<Engine::Sprite> Avatar;  // may be null
  bool IsOnline = false;
  std::string ExtraData;
};

}  // namespace Qzt::Platforms
