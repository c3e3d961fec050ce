#pragma once
// Where a player's avatar picture comes from: an avatar id plus the extra
// data another device needs to rebuild the picture. Written to JSON with
// its type name ("$type", "m_AvatarId", "m_ExtraData") and read back as the
// same kind; pictures are cached process-wide by avatar id.

#include <memory>
#include <optional>
#include <string>

#include "engine/json/JsonType.h"
#include "engine/runtime/Event.h"

namespace Engine {
class Sprite;
}

namespace Qzt::Avatar {

class AvatarProvider : public Engine::Json::Polymorphic {
public:
  ENGINE_JSON_TYPE("Qzt.Avatar.AvatarProvider, Qzt")

  // Pictures that peers send (downloads, Base64 text) are refused beyond these.
  static constexpr std::size_t kMaxImageBytes = 1024 * 1024;
  static constexpr int kMaxImageDimension = 1024;

  ~AvatarProvider() override;
  AvatarProvider(const AvatarProvider&) = delete;
  AvatarProvider& operator=(const AvatarProvider&) = delete;

  const std::string& AvatarId() const { return m_AvatarId; }
  const std::optional<std::string>& ExtraData() const { return m_ExtraData; }

  // The cached picture of the id, else LoadSprite's (then cached under the
  // provider's own id, even when it is a fallback); null when none.
  std::shared_ptr<Engine::Sprite> GetSprite(const std::string& contextTag);
  // Fills the extra data; called right before the provider is stored.
  virtual void CacheExtraData() = 0;
  virtual std::shared_ptr<Engine::Sprite> LoadSprite(const std::string& id, const std::string& contextTag) = 0;

  // Raised when a picture for an id has become available.
  Engine::Event<const std::string&> OnAvatarSpriteDownloaded;

  static std::string Serialize(const AvatarProvider& provider);
  // Null for an empty text; null (logged) for a text that names no provider.
  static std::shared_ptr<AvatarProvider> Deserialize(const std::string& json);

  // Same kind and same id.
  bool Equals(const AvatarProvider& other) const;
  friend bool operator==(const AvatarProvider& a, const AvatarProvider& b) { return a.Equals(b); }
  std::size_t GetHashCode() const;

  void Reflect(Engine::Json::Archive& a) override;

protected:
  AvatarProvider() = default;
  explicit AvatarProvider(std::string avatarId) : m_AvatarId(std::move(avatarId)) {}

  // Runs once the provider has been read from JSON.
  virtual void _OnDeserialized() {}

  std::string m_AvatarId;
  std::optional<std::string> m_ExtraData;
};

}  // namespace Qzt::Avatar
