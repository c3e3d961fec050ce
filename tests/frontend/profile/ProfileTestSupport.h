#pragma once
// The profile screen over authored test packs: a content folder with one
// theme, two extra case files (one open now, one long over), nine packs in
// every group the screen sorts by, their items (unlocked ones, page and
// whole-case-file rewards, a reward whose page does not read), and the
// screen's services over them with a fake hub and pictures of flat colour.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Prefs.h"
#include "frontend/profile/ProfileScreen.h"
#include "frontend/profile/ProfileServices.h"
#include "game/content/FolderContentSource.h"
#include "game/content/VanityItem.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/avatar/AvatarProvider.h"
#include "game/state/avatar/AvatarTypes.h"
#include "game/state/avatar/PlatformAvatarProvider.h"
#include "orbix/HubManager.h"
#include "progression/CaseFiles.h"
#include "progression/VanityController.h"
#include "support/TestSupport.h"
#include "tests/ui/menus/MenuTestSupport.h"
#include "ui/menus/MenuFactory.h"

namespace ProfileTesting {

inline std::string Record(const std::string& type, const std::string& fields) {
  return R"({"$type":")" + type + R"(", )" + fields + "}";
}

inline std::string Collection(const std::string& type, const std::string& records) {
  return R"({"$type":"Qzt.DataStore.MetadataCollection, Qzt.DataStore","CollectionType":")" + type +
         R"(","Collection":[)" + records + "]}";
}

inline std::string Item(const std::string& id, int type, const std::string& pack, const std::string& unlock = "") {
  return Record("Vesko.Data.VanityItem, Vesko", R"("UniqueId":")" + id + R"(","AssetName":")" + id +
                                                    R"(","AssetBundle":"vanity","Type":)" + std::to_string(type) +
                                                    R"(,"VanityPackId":")" + pack + "\"" + unlock);
}

inline std::string Unlock(const std::string& how, const std::string& parameters) {
  return R"(,"UnlockedBy":")" + how + R"(","UnlockedByParameters":[)" + parameters + "]";
}

inline std::string Pack(const std::string& id, const std::string& fields) {
  return Record("Vesko.Data.VanityPack, Vesko", R"("UniqueId":")" + id + R"(","LocKey":"Packs/)" + id + "\"" + fields);
}

// The authored content's files, by name below the datastore folder.
inline std::map<std::string, std::string> Files() {
  std::map<std::string, std::string> f;
  // The collections every content has, empty here.
  for (const char* type : {"Suspect", "Weapon", "Room", "Board", "Token", "ViriSheetNote", "ViriSheetAssistantMode",
                           "GameDifficulty", "Score", "AOC", "AIConfig", "AIThinkingTimes", "BotsConfig", "MatCap",
                           "StatusParameter", "Achievement", "AchievementStat", "CardDeck", "ViriCard", "DiceConfig",
                           "DieFace", "CrossPromo", "AgeRating", "PlaystationTrophyGroup", "AssetBundleConfig", "Audio"})
    f[std::string("DataStore/") + type + "s.json"] = Collection(type, "");
  f["DataStore/Themes.json"] = Collection(
      "Theme", Record("Vesko.DataStore.Theme, Vesko",
                      R"("UniqueId":"Harrowmere","AssetName":"Harrowmere","AssetType":"Theme","DisplayName":"Harrowmere House","BoardId":"Board_Harrowmere")"));
  f["DataStore/ExtraCaseFiles.json"] = Collection(
      "ExtraCaseFile",
      Record("Vesko.DataStore.ExtraCaseFile, Vesko",
             R"("UniqueId":"Lanterns","CaseFileId":"Lanterns","Theme":"Harrowmere","Platforms":[6])") +
          "," +
          Record("Vesko.DataStore.ExtraCaseFile, Vesko",
                 R"("UniqueId":"Frost","CaseFileId":"Frost","Theme":"Harrowmere","Platforms":[6],"StartDate":"2020-12-01","EndDate":"2021-01-06")"));
  // Three tasks on Harrowmere's weapons page (one of them with a blank
  // extra case file), one on its rooms page, one of the open extra case file.
  const auto task = [](const std::string& id, int page, int level, const std::string& extra) {
    return Record("Vesko.DataStore.CaseFileTask, Vesko", R"("UniqueId":")" + id + R"(","Page":)" + std::to_string(page) +
                                                             R"(,"Level":)" + std::to_string(level) +
                                                             R"(,"Target":1,"Method":"CrimeSceneGamePlayed","ExtraCaseFileId":")" + extra + "\"");
  };
  f["DataStore/CaseFileTasks.json"] =
      Collection("CaseFileTask", task("w1", 1, 1, "") + "," + task("w2", 1, 2, "") + "," + task("w3", 1, 3, "  ") + "," +
                                     task("r1", 2, 1, "") + "," + task("l1", 1, 1, "Lanterns"));
  // Collection order; the screen shows themes' packs, then products', then
  // the rest, each group reversed; packs of a missing or past extra case
  // file are left out.
  f["DataStore/VanityPacks.json"] = Collection(
      "VanityPack", Pack("BasePack", "") + "," + Pack("HarrowPack", R"(,"ThemeId":"Harrowmere")") + "," +
                        Pack("ShopPack", R"(,"ProductId":"pack_shop")") + "," +
                        Pack("LanternPack", R"(,"ExtraCaseFileId":"Lanterns")") + "," +
                        Pack("FrostPack", R"(,"ExtraCaseFileId":"Frost")") + "," +
                        Pack("LostPack", R"(,"ExtraCaseFileId":"Nowhere")") + "," +
                        Pack("BlankThemePack", R"(,"ThemeId":"  ")") + "," +
                        Pack("ShopPack2", R"(,"ProductId":"pack_two")") + "," +
                        Pack("HarrowPack2", R"(,"ThemeId":"Harrowmere")"));
  f["DataStore/VanityItems.json"] = Collection(
      "VanityItem",
      Item("BaseAvatar", 0, "BasePack") + "," + Item("BaseCardBack", 1, "BasePack") + "," +
          Item("BaseViriSheet", 2, "BasePack") + "," + Item("BaseDice", 3, "BasePack") + "," +
          Item("FoxAvatar", 0, "BasePack") + "," + Item("IndigoBack", 1, "BasePack") + "," +
          Item("OxbloodDice", 3, "BasePack") + "," +
          Item("HarrowBack", 1, "HarrowPack", Unlock("CaseFilePageComplete", R"("Harrowmere","Weapons")")) + "," +
          Item("HarrowLantern", 0, "HarrowPack", Unlock("CaseFileComplete", R"("Harrowmere")")) + "," +
          Item("HarrowOdd", 3, "HarrowPack", Unlock("CaseFilePageComplete", R"("Harrowmere","Attic")")) + "," +
          Item("HarrowSuspects", 2, "HarrowPack", Unlock("CaseFilePageComplete", R"("Harrowmere","Suspects")")) + "," +
          Item("LanternBack", 1, "LanternPack", Unlock("CaseFilePageComplete", R"("Lanterns","Weapons")")) + "," +
          Item("ShopDice", 3, "ShopPack"));
  return f;
}

// A hub whose sign-in the test sets.
class FakeHub : public Qzt::Hub::HubManager {
public:
  bool IsHubLoggedIn() const override { return signedIn; }
  void SignIn(const std::string& avatarId) {
    signedIn = true;
    SetPublicProfile(std::make_shared<Qzt::Hub::PublicProfile>(Qzt::Hub::PublicProfile{"id-1", "Player", avatarId}));
    const Qzt::Hub::PublicProfile* profile = GetPublicProfile().get();
    OnHubPlayerProfileUpdated.Invoke(profile);
  }
  void SignOut() {
    signedIn = false;
    SetPublicProfile(nullptr);
    OnHubPlayerProfileUpdated.Invoke(nullptr);
  }
  bool signedIn = false;
};

// A picture of one colour, its name the id it shows.
inline std::shared_ptr<Engine::Sprite> FlatPicture(const std::string& name, Engine::Color32 colour, int w = 8, int h = 8) {
  auto texture = std::make_shared<Engine::Texture2D>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) texture->SetPixel(x, y, colour);
  texture->Apply();
  auto sprite = Engine::Sprite::Create(texture, Engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)));
  sprite->SetName(name);
  return sprite;
}

// Over a test base (a plain test, or the offscreen pictures' fixture).
template <class Base>
class ProfileFixtureOf : public Base {
protected:
  void SetUp() override {
    Base::SetUp();
    QztLogger::M::Init();
    Vesko::RegisterAvatarTypes();
    Engine::Prefs::DeleteAll();
    Qzt::Storage::PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
    const std::string folder = Testing::NewTempSubdir("profile-content");
    std::map<std::string, std::string> files = Files();
    EditContent(files);
    for (const auto& [name, text] : files) {
      const auto path = std::filesystem::path(folder) / name;
      std::filesystem::create_directories(path.parent_path());
      std::ofstream(path, std::ios::binary) << text;
    }
    auto store = std::make_shared<Vesko::DataStore::VeskoDataStore>(
        std::make_shared<Vesko::DataStore::FolderContentSource>(folder));
    store->Load();
    dataStore = store;
    hub = std::make_shared<FakeHub>();
    services.dataStore = store;
    services.vanity = std::make_shared<Vesko::VanityController>(store);
    services.caseFiles = std::make_shared<Vesko::CaseFiles>();
    services.caseFiles->Init(store);
    services.platformName = "Steam";
    services.hubManager = [this] { return std::static_pointer_cast<Qzt::Hub::HubManager>(hub); };
    services.platformAvatarPicture = [](const std::string& id) {
      return id.empty() ? nullptr : FlatPicture("platform:" + id, {40, 120, 200, 255});
    };
    services.avatarPicture = [this](const Qzt::Avatar::AvatarProvider& provider) {
      if (dynamic_cast<const Vesko::PlatformAvatarProvider*>(&provider))
        return services.platformAvatarPicture(provider.AvatarId());
      return FlatPicture("vanity:" + provider.AvatarId(), {200, 160, 60, 255});
    };
    services.vanityPicture = [](const Vesko::Data::VanityItem& item, const std::vector<std::string>& variations) {
      std::string name = item.UniqueId;
      for (const std::string& v : variations) name += "/" + v;
      // Card backs are cards: taller than wide.
      const bool card = item.Type == Vesko::DataStore::EVanityItemType::CardBack;
      return FlatPicture(name, PictureColour(item.UniqueId), 8, card ? 12 : 8);
    };
    services.displayName = [] { return std::string("Detective Quill"); };
  }
  void TearDown() override {
    screen.reset();
    menus.reset();
    Qzt::Storage::PersistentStorage::Init(nullptr);
    Base::TearDown();
  }
  // A test's own changes to the authored files.
  virtual void EditContent(std::map<std::string, std::string>& /*files*/) {}

  // A colour of its own for every item id.
  static Engine::Color32 PictureColour(const std::string& id) {
    const std::size_t hash = std::hash<std::string>()(id);
    return {static_cast<std::uint8_t>(60 + hash % 180), static_cast<std::uint8_t>(60 + (hash >> 8) % 180),
            static_cast<std::uint8_t>(60 + (hash >> 16) % 180), 255};
  }

  // The screen made by the factory, as the main menu makes it, and shown
  // (as an overlay canvas of its own when asked).
  Vesko::Profile::ProfileScreen* Open(bool standalone = false) {
    if (!menus) menus.emplace();
    menus->Register(Vesko::UI::MenuSystem::ProfileMenu::kMenuName,
                    [this] { return std::make_shared<Vesko::Profile::ProfileScreen>(services); });
    screen = std::dynamic_pointer_cast<Vesko::Profile::ProfileScreen>(
        Vesko::UI::MenuSystem::MenuFactory::CreateInstance<Vesko::UI::MenuSystem::ProfileMenu>("frontend"));
    if (!screen) return nullptr;
    if (standalone) {
      screen->SetStandaloneOverlay(Vesko::UI::MenuSystem::Menu::LAYER_PRIO_1);
      menus->manager.Show(screen, Vesko::UI::MenuSystem::MenuOptions::Overlay());
    } else {
      menus->manager.Show(screen);
    }
    menus->Settle();
    return screen.get();
  }

  std::shared_ptr<const Vesko::DataStore::VeskoDataStore> dataStore;
  std::shared_ptr<FakeHub> hub;
  Vesko::Profile::ProfileServices services;
  std::optional<MenuTesting::MenuTestSystem> menus;
  std::shared_ptr<Vesko::Profile::ProfileScreen> screen;
};

using ProfileFixture = ProfileFixtureOf<::testing::Test>;

}  // namespace ProfileTesting
