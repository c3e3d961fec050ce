/*
 * Checks which of two saves, local or cloud, the resolver keeps when it weighs them by case-file
 * progress. Resolve hands back one of the two pointers it was given, or null when the player must
 * choose. The case files are either passed to the resolver or found through the AppController
 * instance, and here they are replaced by a version that reads its estimate straight from the
 * save.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppController.h"
#include "app/platforms/VeskoCloudSaveResolver.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/cloud/SyncedSaveData.h"
#include "progression/CaseFiles.h"

namespace {

using Qzt::Storage::CloudSave::SyncedSaveData;

// Case files whose whole progress is one value of the save they are shown.
class ProgressCaseFiles : public Vesko::CaseFiles {
public:
  // A save without the key counts as no progress.
  float GetGameProgressionEstimate(Qzt::Storage::PersistentStorage& storage) const override {
    return storage.ReadFloat("casefiles_progress", 0.0f);
  }
};

// The name makes two saves differ in data while their progress stays equal.
std::shared_ptr<SyncedSaveData> Save(float progress, const std::string& name) {
  auto save = std::make_shared<SyncedSaveData>();
  save->Floats["casefiles_progress"] = progress;
  save->Strings["settings_name"] = name;
  return save;
}

using Vesko::VeskoCloudSaveResolver;

// One side at zero decides alone: 0 against 0.25 takes the cloud, 0.5 against 0 keeps the local
// save. With progress on both sides the answer is to ask, even at 0.5 against 0.25, unless the
// data is the same.
TEST(VeskoCloudSaveResolverTest, KeepsTakesOrAsksByTheCaseFileEstimates) {
  struct Case {
    float local, cloud;
    bool sameData;
    const char* kept;  // "local", "cloud" or "ask"
  } cases[] = {
      {0.0f, 0.0f, false, "local"},
      {0.0f, 0.25f, false, "cloud"},
      {0.5f, 0.25f, false, "ask"},
      {0.25f, 0.5f, false, "ask"},
      {0.5f, 0.0f, false, "local"},
      {0.5f, 0.5f, true, "local"},
      {0.5f, 0.5f, false, "ask"},  // the same estimate over different data
  };
  for (const Case& c : cases) {
    VeskoCloudSaveResolver resolver(std::make_shared<ProgressCaseFiles>());
    auto local = Save(c.local, "Ada");
    auto cloud = Save(c.cloud, c.sameData ? "Ada" : "Grace");
    if (c.sameData) cloud->Version = 7;  // only the data is compared
    const auto kept = resolver.Resolve(local, cloud);
    // Compares pointers, not contents, so a copy of either save would show up as "other".
    const std::string what = kept == local ? "local" : kept == cloud ? "cloud" : kept ? "other" : "ask";
    EXPECT_EQ(what, c.kept) << c.local << " / " << c.cloud;
    EXPECT_EQ(resolver.NeedsResolve(), what == "ask");
    // Weighing reads the copies and changes neither.
    EXPECT_EQ(local->Floats.at("casefiles_progress"), c.local);
    EXPECT_EQ(cloud->Floats.at("casefiles_progress"), c.cloud);
  }
}

TEST(VeskoCloudSaveResolverTest, WeighsWithTheApplicationsCaseFilesWhenGivenNone) {
  VeskoCloudSaveResolver resolver;
  auto local = Save(0.0f, "Ada");
  auto cloud = Save(0.25f, "Grace");
  // Without case files nothing has progress: the local save stays.
  EXPECT_EQ(resolver.Resolve(local, cloud), local);

  Vesko::AppController app;
  app.m_CaseFiles = std::make_shared<ProgressCaseFiles>();
  Vesko::AppController::SetInstance(&app);
  // The same resolver now answers differently, so it looks the case files up when resolving, not
  // when constructed.
  EXPECT_EQ(resolver.Resolve(local, cloud), cloud);
  // The app is a local object, so the global pointer is cleared before it goes out of scope.
  Vesko::AppController::SetInstance(nullptr);
}

}  // namespace
