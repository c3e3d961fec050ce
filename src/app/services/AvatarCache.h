#pragma once
// The avatar pictures of the process, by avatar id, shared by every
// provider of every kind. An id keeps the first picture stored for it.

#include <map>
#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace Qzt::Avatar {

class AvatarCache {
public:
  // Adds the picture unless the id is cached already.
  static void Store(const std::string& id, std::shared_ptr<Engine::Sprite> picture);
  // Null when none.
  static std::shared_ptr<Engine::Sprite> Get(const std::string& id);
  static bool Contains(const std::string& id);
  static void Clear();

private:
  static std::map<std::string, std::shared_ptr<Engine::Sprite>>& _Sprites();
};

}  // namespace Qzt::Avatar
