/*
 * Chooses between the local and the cloud save by the progress the case files estimate for each.
 * _Resolve returns the save to keep, or null when both hold progress and differ, which leaves the
 * choice open.
 */
#include "app/platforms/VeskoCloudSaveResolver.h"

#include "app/AppController.h"
#include "app/platforms/QztPlugin.h"
#include "core/storage/ReadOnlyPersistentStorage.h"
#include "core/storage/cloud/SyncedSaveData.h"
#include "progression/CaseFiles.h"

namespace Vesko {

using Qzt::Platforms::QztPlugin;
using Qzt::Storage::CloudSave::SyncedSaveData;

VeskoCloudSaveResolver::VeskoCloudSaveResolver(std::shared_ptr<const CaseFiles> caseFiles)
    : m_CaseFiles(std::move(caseFiles)) {}

VeskoCloudSaveResolver::SavePtr VeskoCloudSaveResolver::_Resolve(const SavePtr& localSave, const SavePtr& cloudSave) {
  // A missing copy leaves nothing to weigh.
  if (!cloudSave) return localSave;
  if (!localSave) return cloudSave;
  const float localEstimate = _GetGameProgressionEstimate(localSave);
  const float cloudEstimate = _GetGameProgressionEstimate(cloudSave);
  // The local save wins whenever the cloud estimate is 0, even if its own is 0 too. Equal data is
  // settled here as well, so identical saves never reach the player as a conflict.
  if (cloudEstimate == 0.0f || localSave->DataIsEqual(*cloudSave)) return localSave;
  // With local 0 and cloud 2.5 the cloud save is taken; with local 1 and cloud 2.5 the code goes
  // on to the null result.
  if (cloudEstimate > 0.0f && localEstimate == 0.0f) return cloudSave;
  QztPlugin::LogFormat(kLogChannel, "Both saves hold progress (local {0}, cloud {1}): the player chooses",
                       localEstimate, cloudEstimate);
  return nullptr;
}

float VeskoCloudSaveResolver::_GetGameProgressionEstimate(const SavePtr& syncedSaveData) const {
  // The application's case files go into this local pointer and not into m_CaseFiles, so a
  // resolver created before they exist finds them at a later call.
  std::shared_ptr<const CaseFiles> caseFiles = m_CaseFiles;
  if (!caseFiles) {
    if (const AppController* app = AppController::Instance()) caseFiles = app->m_CaseFiles;
  }
  if (!caseFiles) {
    QztPlugin::LogWarning(kLogChannel, "No case files to weigh the save's progress with: counted as none");
    return 0.0f;
  }
  // The view writes nothing back: the estimate only reads.
  Qzt::Storage::ReadOnlyPersistentStorage<SyncedSaveData> view(syncedSaveData);
  return caseFiles->GetGameProgressionEstimate(view);
}

}  // namespace Vesko
