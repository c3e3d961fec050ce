/*
 * Holds the latest save per player and game. Saves are shared as const, so one that is replaced
 * stays valid for its holders.
 */
#include "orbix/FakeOrbixCloudServer.h"

namespace Qzt::Hub {

FakeOrbixCloudServer::CloudSavePtr FakeOrbixCloudServer::GetSave(const std::string& tolleranId,
                                                                 TolleranHubGame game) const {
  auto it = m_Saves.find({tolleranId, game});
  return it == m_Saves.end() ? nullptr : it->second;
}

FakeOrbixCloudServer::CloudSavePtr FakeOrbixCloudServer::PutSave(CloudSave save) {
  // An id already set is kept; on a new server the first save without one becomes doc-1.
  if (save.DocumentId.empty()) save.DocumentId = "doc-" + std::to_string(m_NextDocumentId++);
  auto stored = std::make_shared<const CloudSave>(std::move(save));
  m_Saves[{stored->TolleranId, stored->Game}] = stored;
  return stored;
}

FakeOrbixCloudServer::CloudSavePtr FakeOrbixCloudServer::Store(CloudSave save) {
  // Makes PutSave number each write anew.
  save.DocumentId.clear();
  CloudSavePtr stored = PutSave(std::move(save));
  m_StoredSaves.push_back(stored);
  return stored;
}

}  // namespace Qzt::Hub
