/*
 * Plays the part of the platform for a test: each answer is looked up in public fields at the
 * moment of the call, so a test can change them after the object is installed. The picture helpers
 * chain, a generated texture going into a sprite that covers it and can be put in the avatar map.
 */
#pragma once
// Shared pieces of the application tests: a platform whose answers a test
// sets, and small pictures.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/platforms/LinuxPlatform.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"

namespace AppTesting {

class ScriptedPlatform : public Vesko::Platforms::LinuxPlatform {
public:
  std::string userId = "user-1";
  std::string displayName;
  std::map<std::string, std::shared_ptr<Engine::Sprite>> avatars;
  std::map<std::string, std::string> avatarUrls;
  int profanityCalls = 0;
  int changedNames = 0;  // the first this many names are "cleaned"

  std::string GetUserId() override { return userId; }
  std::string GetDisplayName() override { return displayName; }
  std::shared_ptr<Engine::Sprite> GetAvatar(const std::string& id) override {
    auto it = avatars.find(id);
    return it == avatars.end() ? nullptr : it->second;
  }
  std::optional<std::string> GetAvatarUrl(const std::string& id) override {
    auto it = avatarUrls.find(id);
    if (it == avatarUrls.end()) return std::nullopt;
    return it->second;
  }
  // Only the order of calls decides: with changedNames = 2 the first two calls return "***" and
  // the third returns its input.
  std::string ProfanityFilter(const std::string& input, EFilterTextContext, const std::string&) override {
    return profanityCalls++ < changedNames ? std::string("***") : input;
  }
  void RaiseNewAvatar(const std::string& id) { _InvokeOnNewAvatarAvailable(id); }
};

// Colour follows position, so single pixels can be compared. The casts wrap: x = 37 gives 259,
// stored as 3.
inline std::shared_ptr<Engine::Texture2D> Picture(int width, int height) {
  auto texture = std::make_shared<Engine::Texture2D>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      texture->SetPixel(x, y, Engine::Color32(static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5), 90, 255));
  texture->Apply();
  return texture;
}

inline std::shared_ptr<Engine::Sprite> SpriteOf(std::shared_ptr<Engine::Texture2D> texture) {
  // Measured before the move below, which leaves texture empty.
  const Engine::Rect rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
  return Engine::Sprite::Create(std::move(texture), rect);
}

}  // namespace AppTesting
