/*
 * Turns avatar providers into JSON and back, and announces each one that has been read. Both
 * directions go through Reflect, which raises ReadEvent itself while reading, so subscribers run
 * before Deserialize has returned the provider.
 */
#include "game/state/avatar/AvatarProvider.h"

#include <typeinfo>

#include "core/logging/M.h"
#include "engine/json/Archive.h"

namespace Qzt::Avatar {

AvatarProvider::~AvatarProvider() = default;

std::string AvatarProvider::Serialize(const AvatarProvider& provider) {
  Engine::Json::Options options;
  options.typeNames = true;
  // Through a non-owning pointer so that "$type" names the provider's own kind.
  std::shared_ptr<AvatarProvider> view(std::shared_ptr<AvatarProvider>(), const_cast<AvatarProvider*>(&provider));
  return Engine::Json::Write(view, options);
}

std::shared_ptr<AvatarProvider> AvatarProvider::Deserialize(const std::string& json) {
  if (Engine::Json::IsNullDocument(json)) return nullptr;
  Engine::Json::Options options;
  options.typeNames = true;
  std::shared_ptr<AvatarProvider> provider;
  try {
    Engine::Json::Read(json, provider, options);
  } catch (const Engine::Json::Error& error) {
    QztLogger::M::LogError("AvatarProvider", std::string("Deserialize: not an avatar provider: ") + error.what());
    return nullptr;
  }
  return provider;
}

bool AvatarProvider::Equals(const AvatarProvider& other) const {
  return typeid(*this) == typeid(other) && m_AvatarId == other.m_AvatarId;
}

std::size_t AvatarProvider::GetHashCode() const {
  // Uses the same two things as Equals, kind and id, so equal providers hash alike; the extra data
  // counts in neither. A type's hash_code can differ between runs, so the value must not be stored
  // or sent.
  return typeid(*this).hash_code() ^ std::hash<std::string>()(m_AvatarId);
}

Engine::Event<const AvatarProvider&>& AvatarProvider::ReadEvent() {
  static Engine::Event<const AvatarProvider&> s_Read;
  return s_Read;
}

void AvatarProvider::Reflect(Engine::Json::Archive& a) {
  a("m_AvatarId", m_AvatarId);
  a("m_ExtraData", m_ExtraData);
  if (a.IsReading()) ReadEvent().Invoke(*this);
}

}  // namespace Qzt::Avatar
