#pragma once
// Streaming-assets content for the resource library's tests: the platform
// folder "pc" with its manifest bundle and a few collections, written by the
// test itself, plus a clean logger and resource system per test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/logging/M.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/AssetTestSupport.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/json/Archive.h"
#include "engine/scene/Component.h"

namespace ResourceTesting {

using AssetTesting::Await;
using AssetTesting::Png;
using AssetTesting::PumpUntil;
using AssetTesting::Wav;
using AssetTesting::WriteBytes;
using AssetTesting::WriteFile;

// A component that templates carry.
class Pips : public Engine::Cloneable<Pips> {
public:
  int count = 0;
  void Reflect(Engine::Json::Archive& a) { a("m_Count", count); }
};

// The collections of the game's start-up and their tags.
inline const std::vector<std::string>& Collections() {
  static const std::vector<std::string> names = {"datastore", "menus", "frontend_classic", "ingame", "splash"};
  return names;
}

class ResourceTest : public AssetTesting::AssetTest {
protected:
  void SetUp() override {
    AssetTest::SetUp();
    QztLogger::M::ResetForTests();
    QztLogger::M::Init();
    Qzt::ResourceSystem::ResourceSystem::ResetForTests();
    Engine::ComponentRegistry::Register<Pips>("Pips");
    platform = root + "/pc";
    std::string manifest = R"({"bundles": [)";
    for (std::size_t i = 0; i < Collections().size(); ++i) {
      manifest += (i ? ", " : "") + std::string("{\"name\": \"") + Collections()[i] + "\"}";
      WriteFile(platform + "/" + Collections()[i] + "/assets/" + Collections()[i] + "/readme.txt", Collections()[i]);
    }
    WriteFile(platform + "/pc/AssetBundleManifest.json", manifest + "]}");
    const std::string menus = platform + "/menus/assets/content/ui/";
    WriteBytes(menus + "background/bgmenu.png", Png(8, 4));
    WriteBytes(menus + "buttons/menu.png", Png(2, 2));
    WriteBytes(menus + "click.wav", Wav(100, 1, 8000));
    WriteFile(menus + "dice.template.json", R"({"root": {"components": [{"type": "Pips", "fields": {"m_Count": 6}}]}})");
    WriteFile(menus + "coin.template.json", R"({"root": {"components": [{"type": "Pips", "fields": {"m_Count": 1}}]}})");
    WriteFile(menus + "empty.template.json", R"({"root": {"name": "Empty"}})");
  }
  void TearDown() override {
    Qzt::ResourceSystem::ResourceSystem::ResetForTests();
    AssetTest::TearDown();
  }

  std::string platform;
};

}  // namespace ResourceTesting
