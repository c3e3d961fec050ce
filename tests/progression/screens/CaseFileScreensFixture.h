#pragma once
// The case-file screens over the built content: the content database, the
// case files and the cosmetics in a fresh store folder, installed as the
// screens' services, and the menu framework of the menu tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/cloud/CloudSaveStorage.h"
#include "engine/core/Application.h"
#include "engine/tween/Glidex.h"
#include "game/actions/ActionTypes.h"
#include "game/ai/AIStrategyManager.h"
#include "game/content/CaseFileTask.h"
#include "game/content/FolderContentSource.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/avatar/AvatarTypes.h"
#include "progression/CaseFiles.h"
#include "progression/VanityController.h"
#include "progression/screens/CaseFileServices.h"
#include "support/TestSupport.h"
#include "tests/progression/ProgressionTestStores.h"

namespace CaseFileScreensTesting {

using Vesko::CaseFiles;
using Vesko::SCaseFileTask;
using Vesko::DataStore::ECaseFilePage;

class CaseFileScreensTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    s_Store = ProgressionTesting::LoadBuiltContent();
    s_Loaded = s_Store != nullptr;
  }
  static void TearDownTestSuite() { s_Store.reset(); }

  void SetUp() override {
    ASSERT_TRUE(s_Loaded);
    folder = Testing::NewTempSubdir("case-file-screens");
    ProgressionTesting::OpenStores(folder);
    caseFiles = std::make_shared<CaseFiles>();
    // Between the two events: no extra case file runs unless a test moves the clock.
    caseFiles->SetClock([this] { return now; });
    caseFiles->Init(s_Store);
    vanity = std::make_shared<Vesko::VanityController>(s_Store, caseFiles);
    Vesko::CaseFileScreens::CaseFileServices::Install({caseFiles, s_Store, vanity});
  }
  void TearDown() override {
    Engine::Tween::Glidex::CancelAll();
    Vesko::CaseFileScreens::CaseFileServices::Uninstall();
    Qzt::Storage::CloudSave::CloudSaveStorage::ResetForTests();
    Qzt::Storage::PersistentStorage::Init(nullptr);
  }

  // The theme's tasks of a page, in the model's order (suspect pages: that suspect's).
  std::vector<SCaseFileTask> Tasks(const std::string& caseFileId, ECaseFilePage page,
                                   const std::string& extraData = "") const {
    std::vector<SCaseFileTask> tasks;
    for (auto& entry : caseFiles->GetAllTasksForCaseFile(caseFileId))
      if (entry.TaskData->Page == page && (extraData.empty() || entry.ExtraData == extraData))
        tasks.push_back(entry);
    return tasks;
  }
  static void Complete(const SCaseFileTask& entry) {
    CaseFiles::IncrementTaskProgress(*entry.TaskData, entry.CaseFileId, entry.TaskData->Target, entry.ExtraData);
  }
  static void Uncover(const SCaseFileTask& entry) {
    Complete(entry);
    CaseFiles::UncoverTaskViri(*entry.TaskData, entry.CaseFileId, entry.ExtraData);
  }

  static std::shared_ptr<Vesko::DataStore::VeskoDataStore> s_Store;
  static bool s_Loaded;
  std::filesystem::path folder;
  std::shared_ptr<CaseFiles> caseFiles;
  std::shared_ptr<Vesko::VanityController> vanity;
  static Engine::DateTime At(const char* iso) { return *Engine::DateTime::ParseIso8601(iso); }
  Engine::DateTime now = At("2026-06-01T12:00:00");
};

inline std::shared_ptr<Vesko::DataStore::VeskoDataStore> CaseFileScreensTest::s_Store;
inline bool CaseFileScreensTest::s_Loaded = false;

}  // namespace CaseFileScreensTesting
