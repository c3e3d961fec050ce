#pragma once
// The desktop Linux binding: no platform account, so no user id, name or
// pictures, and no native friend lobbies. Everything answers at once with
// the neutral defaults; nothing is fetched. The desktop has no share sheet:
// a shared text goes to the clipboard, ready to paste.

#include "app/Platform.h"

namespace Vesko::Platforms {

class LinuxPlatform : public Qzt::Platforms::Platform {
public:
  LinuxPlatform() = default;

  void _Init() override {}
  void _InitializeSystems(Engine::SceneObject* /*parent*/) override {}
  std::string GetUserId() override { return {}; }
  std::string GetDisplayName() override { return {}; }
  std::shared_ptr<Engine::Sprite> GetAvatar(const std::string& /*userId*/) override { return nullptr; }
  void ShowShareSheet(const std::string& text) override;
};

}  // namespace Vesko::Platforms
