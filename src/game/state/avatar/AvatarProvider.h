#pragma once
// Where a player's avatar picture comes from, as a seat carries it: an
// avatar id plus the extra data another device needs to rebuild the picture
// (a URL, the picture as text). Written to JSON with its kind's type name
// ("$type", "m_AvatarId", "m_ExtraData") and read back as the same kind.
//
// The pictures belong to the application (app/services/AvatarPictures). A
// provider read from a peer's message or a save may carry a picture that
// has to be fetched or decoded then: every read raises ReadEvent, which the
// application subscribes to.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "engine/json/JsonType.h"
#include "engine/runtime/Event.h"

namespace Qzt::Avatar {

class AvatarProvider : public Engine::Json::Polymorphic {
public:
  ENGINE_JSON_TYPE("Qzt.Avatar.AvatarProvider, Qzt")

  ~AvatarProvider() override;
  AvatarProvider(const AvatarProvider&) = delete;
  AvatarProvider& operator=(const AvatarProvider&) = delete;

  const std::string& AvatarId() const { return m_AvatarId; }
  const std::optional<std::string>& ExtraData() const { return m_ExtraData; }
  // Filled by the application right before the provider is stored.
  void SetExtraData(std::optional<std::string> extraData) { m_ExtraData = std::move(extraData); }

  static std::string Serialize(const AvatarProvider& provider);
  // Null for an empty text; null (logged) for a text that names no provider.
  static std::shared_ptr<AvatarProvider> Deserialize(const std::string& json);

  // Same kind and same id.
  bool Equals(const AvatarProvider& other) const;
  friend bool operator==(const AvatarProvider& a, const AvatarProvider& b) { return a.Equals(b); }
  std::size_t GetHashCode() const;

  // Raised on the reading thread once a provider has been read from JSON,
  // with its fields set.
  static Engine::Event<const AvatarProvider&>& ReadEvent();

  void Reflect(Engine::Json::Archive& a) override;

protected:
  AvatarProvider() = default;
  explicit AvatarProvider(std::string avatarId) : m_AvatarId(std::move(avatarId)) {}

  std::string m_AvatarId;
  std::optional<std::string> m_ExtraData;
};

}  // namespace Qzt::Avatar
