#pragma once
// The game's rule between the local progress save and the cloud copy, by
// how far each has come through the case files: a cloud copy with no
// progress, or one holding the same data, never replaces the local save; a
// cloud copy with progress replaces a local save with none; when both hold
// progress and differ, the player chooses.

#include <memory>

#include "core/storage/cloud/CloudSaveResolver.h"

namespace Vesko {

class CaseFiles;

class VeskoCloudSaveResolver : public Qzt::Storage::CloudSave::CloudSaveResolver {
public:
  static constexpr const char* kLogChannel = "VeskoCloudSaveResolver";

  // Without case files of its own it asks the application's at each
  // conflict (none yet: every estimate is 0).
  explicit VeskoCloudSaveResolver(std::shared_ptr<const CaseFiles> caseFiles = nullptr);

protected:
  SavePtr _Resolve(const SavePtr& localSave, const SavePtr& cloudSave) override;
  // The summed progress of the open case files as the save records it.
  float _GetGameProgressionEstimate(const SavePtr& syncedSaveData) const;

private:
  std::shared_ptr<const CaseFiles> m_CaseFiles;
};

}  // namespace Vesko
