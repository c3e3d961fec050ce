/*
 * Exercises the provider that loads a layout's glyph asset and hands out sprites by name or by
 * input action. A handler installed under the resource system serves JSON and atlas textures from
 * memory and records what is asked for, so the tests can check load order, reloads and the moment
 * the old asset goes away. A load reads the JSON, then the atlas it names, then raises an event;
 * after that, asset name and control name joined by an underscore find a sprite. The resource and
 * input systems are shared state, so each test sets them up and resets them. The last test reads
 * the built content instead.
 */
#include "ui/input/glyphs/TpxSpriteAssetInputIndicatorProvider.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GlyphTestSupport.h"
#include "core/resources/AssetBundleResourceLoadHandler.h"
#include "core/resources/CollectionMockResourceLoadHandler.h"
#include "core/resources/ResourceSystem.h"
#include "core/resources/ResourceSystemSettings.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/input/InputActionMap.h"
#include "support/TestSupport.h"
#include "ui/input/glyphs/InputIndicatorUtils.h"

using namespace Vesko::UI::Input;
using Qzt::ResourceSystem::ResourceSystem;
using Names = std::optional<std::vector<std::string>>;

namespace {

// Serves the assets it was given by path and type, recording every load.
class GlyphAssetHandler : public Qzt::ResourceSystem::CollectionMockResourceLoadHandler {
public:
  // One LoadAsset request. It is recorded before the lookup, so requests that find nothing are
  // listed too.
  struct Load {
    std::string path, collection, tag;
  };
  // Keyed by path and type name, such as "Input/InputIndicators/XBoxOne|DataAsset". Asking for the
  // right path with the wrong type finds nothing.
  std::map<std::string, std::shared_ptr<Engine::Asset>> assets;
  std::vector<Load> loads;
  // Optional hook, run before the asset is looked up, so a test can inspect the provider in the
  // middle of a load.
  std::function<void(const std::string& path)> onLoad;

  std::shared_ptr<Engine::Asset> LoadAsset(const std::string& path, const std::string& collection,
                                           const std::string& tag, const Engine::AssetType& type) override {
    loads.push_back({path, collection, tag});
    if (onLoad) onLoad(path);
    auto it = assets.find(path + "|" + type.Name());
    return it == assets.end() ? nullptr : it->second;
  }
  // Finds nothing and records nothing. The tests expect the provider to use the synchronous
  // LoadAsset; a change to async loading would break their load counts.
  Engine::Task<std::shared_ptr<Engine::Asset>> LoadAssetAsync(std::string, std::string, std::string,
                                                              Engine::AssetType) override {
    co_return nullptr;
  }
  std::optional<AssetList> LoadAllAssetsAtPath(const std::string&, const std::string&, const std::string&,
                                               const Engine::AssetType&) override {
    return std::nullopt;
  }
  // Accepts whatever collection is named, so the tests need not set one up.
  bool CollectionIsAvailable(const std::string&) override { return true; }

  // A layout's sprite asset: JSON naming its atlas, and the atlas.
  void AddLayout(const std::string& layout, const std::string& json) {
    const std::string path = std::string(InputIndicatorUtils::INDICATORS_ASSET_LOAD_DIR) + "/" + layout;
    auto data = std::make_shared<Engine::DataAsset>();
    data->SetName(layout);
    data->SetText(json);
    assets[path + "|DataAsset"] = data;
    auto atlas = std::make_shared<Engine::Texture2D>(64, 64);
    atlas->SetName(layout + "_Atlas");
    // The key has no ".png" although the JSON's texture entry does: the provider is expected to
    // drop the extension before it asks for the atlas. Adding a layout a second time replaces both
    // entries.
    assets[path + "_Atlas|Texture2D"] = atlas;
  }
};

// Two glyphs; the first two characters share the first glyph, and a later
// character repeats the first's name.
const char* kXBoxOneJson = R"({"texture": "XBoxOne_Atlas.png", "pointSize": 32,
  "glyphs": [{"rect": [0, 0, 32, 32]}, {"rect": [32, 0, 32, 16]}],
  "characters": [{"name": "XBoxOne_buttonSouth", "glyph": 0}, {"name": "XBoxOne_a", "glyph": 0},
                 {"name": "XBoxOne_stick", "glyph": 1}, {"name": "XBoxOne_buttonSouth", "glyph": 1}]})";
// Has no pointSize and must still load, so that field is optional.
const char* kDualSenseJson = R"({"texture": "DualSense_Atlas.png",
  "glyphs": [{"rect": [0, 0, 16, 16]}], "characters": [{"name": "DualSense_buttonSouth", "glyph": 0}]})";

// Reaches the load of any layout (the platform's choice is always the default).
class TestProvider : public TpxSpriteAssetInputIndicatorProvider {
public:
  using TpxSpriteAssetInputIndicatorProvider::_LoadIndicatorAssetForLayout;
};

class TpxSpriteAssetInputIndicatorProviderTest : public GlyphTesting::GlyphTest {
protected:
  // The layouts are in place before the handler is installed, and the listener is added before a
  // test can load anything, so loaded misses no event.
  void SetUp() override {
    InputTest::SetUp();
    handler = std::make_shared<GlyphAssetHandler>();
    handler->AddLayout("XBoxOne", kXBoxOneJson);
    handler->AddLayout("DualSense", kDualSenseJson);
    ResourceSystem::Init(handler);
    provider.InputIndicatorAssetLoadedEvent.Add(
        [this](const std::shared_ptr<Engine::UI::TextSpriteAsset>& asset) { loaded.push_back(asset); });
  }
  // Undoes SetUp in reverse order, with the input system last.
  void TearDown() override {
    ResourceSystem::ResetForTests();
    InputTest::TearDown();
  }

  std::shared_ptr<GlyphAssetHandler> handler;
  TestProvider provider;
  // The asset from each event, in order, so its size is also the number of events raised.
  std::vector<std::shared_ptr<Engine::UI::TextSpriteAsset>> loaded;
};

TEST_F(TpxSpriteAssetInputIndicatorProviderTest, TheDefaultLayoutLoadsOnceFromTheGlyphCollection) {
  provider.LoadDefaultIndicatorAssetCurrentPlatform();
  // Stops the test on a wrong count, because the next lines index both entries.
  ASSERT_EQ(handler->loads.size(), 2u);  // the asset, then its atlas
  EXPECT_EQ(handler->loads[0].path, "Input/InputIndicators/XBoxOne");
  EXPECT_EQ(handler->loads[1].path, "Input/InputIndicators/XBoxOne_Atlas");
  for (const auto& load : handler->loads) {
    EXPECT_EQ(load.collection, "ui_inputindicators");
    EXPECT_EQ(load.tag, "global");
  }
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0], provider.GetCurrentAsset());
  EXPECT_EQ(provider.GetCurrentAsset()->name(), "XBoxOne");

  // The same layout again, by name or for a gamepad: no reload, no event.
  provider.LoadDefaultIndicatorAssetCurrentPlatform();
  // A PlayStation pad also maps to the XBoxOne layout, which is already loaded. With a null
  // gamepad the current asset simply stays.
  provider.UpdateIndicatorAssetForGamepad(GlyphTesting::AddGamepad(Engine::GamepadType::PlayStation));
  provider.UpdateIndicatorAssetForGamepad(nullptr);
  EXPECT_EQ(handler->loads.size(), 2u);
  EXPECT_EQ(loaded.size(), 1u);
}

TEST_F(TpxSpriteAssetInputIndicatorProviderTest, AnotherLayoutUnloadsTheOldAssetFirstAndRaisesTheEventOnce) {
  provider.LoadDefaultIndicatorAssetCurrentPlatform();
  // This reference keeps the old object alive after the provider lets go of it, so IsDestroyed can
  // still be asked.
  const std::shared_ptr<Engine::UI::TextSpriteAsset> old = provider.GetCurrentAsset();
  // Starts false, so the test also fails if the DualSense asset is never requested.
  bool oldUnloadedBeforeLoad = false;
  handler->onLoad = [&](const std::string& path) {
    // Checks only the request for the JSON asset, the first of the two loads. By then the old
    // asset must be destroyed and the provider must hold none.
    if (path == "Input/InputIndicators/DualSense") oldUnloadedBeforeLoad = old->IsDestroyed() && !provider.GetCurrentAsset();
  };
  provider._LoadIndicatorAssetForLayout("DualSense");
  EXPECT_TRUE(oldUnloadedBeforeLoad);
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(loaded[1]->name(), "DualSense");
  EXPECT_EQ(provider.GetCurrentAsset(), loaded[1]);
  EXPECT_TRUE(provider.HasSprite("DualSense_buttonSouth"));
  EXPECT_FALSE(provider.HasSprite("XBoxOne_buttonSouth"));

  // A layout without an asset: the old one is gone, an error says why, no event.
  Testing::LogCapture log;
  provider._LoadIndicatorAssetForLayout("Switch");
  EXPECT_EQ(provider.GetCurrentAsset(), nullptr);
  EXPECT_EQ(loaded.size(), 2u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Input/InputIndicators/Switch"));
  // This name had a sprite until the failed load. Nothing is restored after a failure, and a
  // lookup without an asset gives null.
  EXPECT_EQ(provider.GetSpriteByName("DualSense_buttonSouth"), nullptr);
}

TEST_F(TpxSpriteAssetInputIndicatorProviderTest, SpriteNamesAreTheAssetNameAndEachCandidateInOrder) {
  Engine::InputSystem::AddDevice(
      std::make_shared<GlyphTesting::StickDevice>(std::vector<std::string>{"north", " ", "tilt"}));
  Engine::Gamepad* pad = GlyphTesting::AddGamepad(Engine::GamepadType::Xbox);
  Engine::InputActionMap map("UI_Core");
  Engine::InputAction& stickUp = map.AddAction("Navigate", Engine::InputActionType::Value, "<Gamepad>/stick/up");
  Engine::InputAction& submit = map.AddAction("Submit", Engine::InputActionType::Button, "<Gamepad>/buttonSouth");
  Engine::InputAction& unbound = map.AddAction("Cancel");

  EXPECT_EQ(provider.GetSpriteNamesForInputAction(&submit, pad), std::nullopt);  // no asset yet
  provider.LoadDefaultIndicatorAssetCurrentPlatform();
  // The blank alias is skipped.
  EXPECT_EQ(provider.GetSpriteNamesForInputAction(&stickUp, pad),
            (Names{{"XBoxOne_up", "XBoxOne_stick", "XBoxOne_north", "XBoxOne_tilt"}}));
  // "XBoxOne_cross" is listed although the asset has no such character: the names come from the
  // control alone and are not filtered by which sprites exist.
  EXPECT_EQ(provider.GetSpriteNamesForInputAction(&submit, pad),
            (Names{{"XBoxOne_buttonSouth", "XBoxOne_a", "XBoxOne_cross"}}));
  EXPECT_EQ(provider.GetSpriteNamesForInputAction(&unbound, pad), std::nullopt);
  EXPECT_EQ(provider.GetSpriteNamesForInputAction(&submit, nullptr), std::nullopt);
  EXPECT_EQ(provider.GetSpriteNamesForInputAction(nullptr, pad), std::nullopt);

  // The first name with a sprite wins: "up" has none, "stick" has one.
  Testing::LogCapture log;
  // No character is named XBoxOne_up, so the search goes on to XBoxOne_stick, which uses glyph 1
  // with the rect 32, 0, 32, 16. It stops there, which is why XBoxOne_north must not appear in the
  // log.
  std::shared_ptr<Engine::Sprite> sprite = provider.GetSpriteForInputAction(&stickUp, pad);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->rect(), Engine::Rect(32, 0, 32, 16));
  EXPECT_EQ(sprite->texture(), provider.GetCurrentAsset()->texture());
  EXPECT_TRUE(log.Contains("Trying to get sprite XBoxOne_up for action Navigate"));
  EXPECT_TRUE(log.Contains("Trying to get sprite XBoxOne_stick for action Navigate"));
  EXPECT_FALSE(log.Contains("XBoxOne_north"));
  EXPECT_EQ(provider.GetSpriteForInputAction(&unbound, pad), nullptr);
}

TEST_F(TpxSpriteAssetInputIndicatorProviderTest, SpritesByNameTakeTheFirstCharacterOfThatExactName) {
  EXPECT_EQ(provider.GetSpriteByName("XBoxOne_buttonSouth"), nullptr);  // nothing loaded
  EXPECT_FALSE(provider.HasSprite("XBoxOne_buttonSouth"));
  provider.LoadDefaultIndicatorAssetCurrentPlatform();
  std::shared_ptr<Engine::Sprite> south = provider.GetSpriteByName("XBoxOne_buttonSouth");
  ASSERT_NE(south, nullptr);
  EXPECT_EQ(south->rect(), Engine::Rect(0, 0, 32, 32));  // the first of the two characters so named
  // Compares pointers, so the second lookup must return the same sprite object and not an equal
  // copy.
  EXPECT_EQ(provider.GetSpriteByName("XBoxOne_buttonSouth"), south);  // made once
  EXPECT_EQ(provider.GetSpriteByName("XBoxOne_a")->rect(), Engine::Rect(0, 0, 32, 32));
  // Matching is case-sensitive and needs the whole name; below, the bare prefix "XBoxOne_" finds
  // nothing either.
  EXPECT_EQ(provider.GetSpriteByName("xboxone_buttonsouth"), nullptr);
  EXPECT_EQ(provider.GetSpriteByName("XBoxOne_buttonNorth"), nullptr);
  EXPECT_TRUE(provider.HasSprite("XBoxOne_stick"));
  EXPECT_FALSE(provider.HasSprite("XBoxOne_"));
}

TEST_F(TpxSpriteAssetInputIndicatorProviderTest, BrokenAssetsGiveNoneWithAnError) {
  struct Case {
    const char* what;
    std::string json;
  } cases[] = {
      {"not JSON", "{"},
      {"no texture named", R"({"glyphs": [], "characters": []})"},
      {"a character without its glyph", R"({"texture": "Switch_Atlas.png", "glyphs": [],
        "characters": [{"name": "Switch_buttonSouth", "glyph": 0}]})"},
  };
  for (const Case& c : cases) {
    // AddLayout registers the Switch atlas as well, so the third case fails on its character,
    // which refers to glyph 0 of an empty list, and not on a missing texture.
    handler->AddLayout("Switch", c.json);
    Testing::LogCapture log;
    // The same layout name is tried in each pass. A failed load leaves no current asset, so the
    // name does not count as already loaded.
    provider._LoadIndicatorAssetForLayout("Switch");
    EXPECT_EQ(provider.GetCurrentAsset(), nullptr) << c.what;
    // Exactly one error per broken asset: the cause is reported once, without further errors
    // following from it.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1) << c.what;
  }
  EXPECT_TRUE(loaded.empty());
}

// The glyph asset the content build draws, loaded the way the game loads it.
TEST(BuiltInputIndicatorsTest, TheDefaultLayoutHasASpriteForEveryGamepadControl) {
  // Opened first and checked on the last line, so an error logged anywhere in between, during
  // setup, loading or lookup, fails the test.
  Testing::LogCapture log;
  auto settings = Qzt::ResourceSystem::ResourceSystemSettings::LoadFromResources();
  // Skips before either shared system has been touched, so there is nothing to reset on this path.
  if (!settings) GTEST_SKIP() << "no built content to read";
  ResourceSystem::Init(settings->GetDefaultAssetBundleResourceLoadHandler());
  // There is no fixture here, so the test clears the input system itself, before adding the pad
  // and again at the end.
  Engine::InputSystem::ResetForTests();
  Engine::Gamepad* pad = GlyphTesting::AddGamepad(Engine::GamepadType::Xbox);
  {
    // The inner block destroys the provider, the sprites and the action map before the systems
    // they came from are reset.
    TpxSpriteAssetInputIndicatorProvider provider;
    provider.UpdateIndicatorAssetForGamepad(pad);
    ASSERT_NE(provider.GetCurrentAsset(), nullptr);
    EXPECT_EQ(provider.GetCurrentAsset()->name(), "XBoxOne");
    std::vector<std::string> controls;
    for (const auto& control : pad->controls()) controls.push_back(control->name());
    // Directions are child controls, as in "<Gamepad>/dpad/up", and their bare name is the first
    // candidate. One sprite such as XBoxOne_up can therefore serve the dpad and the sticks.
    for (const char* direction : {"up", "down", "left", "right"}) controls.push_back(direction);
    for (const std::string& control : controls) {
      // Looks up the control's own name only, so a glyph drawn just for an alias does not count.
      std::shared_ptr<Engine::Sprite> sprite = provider.GetSpriteByName("XBoxOne_" + control);
      ASSERT_NE(sprite, nullptr) << control;
      EXPECT_GE(sprite->rect().width, 32.0f) << control;
    }

    // An action bound the usual way finds its glyph.
    Engine::InputActionMap map("UI_Core");
    Engine::InputAction& pageLeft = map.AddAction("PageLeft", Engine::InputActionType::Button, "<Gamepad>/leftShoulder");
    // leftShoulder is the action's first candidate, so both routes must end at the same sprite
    // object.
    EXPECT_EQ(provider.GetSpriteForInputAction(&pageLeft, pad), provider.GetSpriteByName("XBoxOne_leftShoulder"));
  }
  Engine::InputSystem::ResetForTests();
  ResourceSystem::ResetForTests();
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

}  // namespace
