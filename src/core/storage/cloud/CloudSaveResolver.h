#pragma once
// Settles a conflict between the local record and the cloud copy, and says
// whether the local record may replace the cloud copy. A conflict that the
// game's rule leaves open waits here until the game settles it by choice.

#include <memory>

namespace Qzt::Storage::CloudSave {

class SyncedSaveData;

class CloudSaveResolver {
public:
  using SavePtr = std::shared_ptr<SyncedSaveData>;

  virtual ~CloudSaveResolver() = default;

  // The copy to keep, passed on unchanged; none when the user must decide,
  // and then both copies are kept in LocalSave and CloudSave.
  SavePtr Resolve(const SavePtr& localSave, const SavePtr& cloudSave);
  // True when there is no cloud copy, or the local Version is not behind the cloud's.
  virtual bool CanUpload(const SavePtr& localSave, const SavePtr& cloudSave);

  const SavePtr& LocalSave() const { return m_LocalSave; }
  const SavePtr& CloudSave() const { return m_CloudSave; }
  // Stays set once a conflict was left open.
  bool NeedsResolve() const { return m_NeedsResolve; }

protected:
  // The game's rule: the copy to keep, or none.
  virtual SavePtr _Resolve(const SavePtr& localSave, const SavePtr& cloudSave) = 0;

  SavePtr m_LocalSave;
  SavePtr m_CloudSave;
  bool m_NeedsResolve = false;
};

}  // namespace Qzt::Storage::CloudSave
