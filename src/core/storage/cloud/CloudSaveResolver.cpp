/*
 * Applies the game's rule first and records the conflict only when that rule returns no copy, so a
 * settled conflict leaves the stored pair and the flag untouched.
 */
#include "core/storage/cloud/CloudSaveResolver.h"

#include "core/storage/cloud/SyncedSaveData.h"

namespace Qzt::Storage::CloudSave {

CloudSaveResolver::SavePtr CloudSaveResolver::Resolve(const SavePtr& localSave, const SavePtr& cloudSave) {
  SavePtr kept = _Resolve(localSave, cloudSave);
  if (kept) return kept;
  m_LocalSave = localSave;
  m_CloudSave = cloudSave;
  m_NeedsResolve = true;
  return nullptr;
}

bool CloudSaveResolver::CanUpload(const SavePtr& localSave, const SavePtr& cloudSave) {
  if (!cloudSave) return true;
  return localSave && localSave->Version >= cloudSave->Version;
}

}  // namespace Qzt::Storage::CloudSave
