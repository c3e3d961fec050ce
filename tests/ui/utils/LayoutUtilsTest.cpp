/*
 * Checks how a screen's aspect ratio becomes a layout preset, and how a preset then selects one of
 * the layout templates found at a resource path. The first test runs a table of window sizes
 * through the functions that take the size or ratio as an argument and through those that read the
 * current screen. The second serves two template assets from a stub handler that records the
 * request, so both the chosen layout and the path asked for can be checked. Screen size and
 * resource handler are global, so each test puts back what it replaced.
 */
#include "ui/utils/LayoutUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "support/StubResourceLoadHandler.h"
#include "core/resources/ResourceLoadHandler.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/TemplateRegistry.h"
#include "ui/utils/ScreenUtils.h"

using namespace Vesko::Utils;

namespace {

struct PresetCase {
  int width, height;
  float ratio;
  EAspectRatioPreset preset;
};

TEST(LayoutUtilsTest, ScreenShapesPickTheirPresets) {
  const PresetCase cases[] = {
      {2400, 1080, 2.22f, EAspectRatioPreset::UltraWide},
      {1920, 1080, 1.78f, EAspectRatioPreset::WideHD},
      {1024, 768, 1.33f, EAspectRatioPreset::Standard},
      {2000, 1000, 2.0f, EAspectRatioPreset::UltraWide},  // the lower bound belongs to the range
      {1779, 1000, 1.78f, EAspectRatioPreset::WideHD},    // 1.779 rounds up into WideHD
      {1774, 1000, 1.77f, EAspectRatioPreset::Standard},
      {1000, 2000, 0.5f, EAspectRatioPreset::Standard},   // portrait
  };
  for (const PresetCase& c : cases) {
    const float ratio = ScreenUtils::AspectRatioOf(c.width, c.height);
    EXPECT_FLOAT_EQ(ratio, c.ratio) << c.width << "x" << c.height;
    EXPECT_EQ(LayoutUtils::GetPresetForScreenAspectRatio(ratio), c.preset) << c.width << "x" << c.height;
    Engine::Screen::SetHeadlessSize(c.width, c.height);  // the window at that size
    EXPECT_FLOAT_EQ(ScreenUtils::GetCurrentScreenAspectRatio(), c.ratio) << c.width << "x" << c.height;
    EXPECT_EQ(LayoutUtils::GetPresetForCurrentScreen(), c.preset) << c.width << "x" << c.height;
  }
  Engine::Screen::ResetForTests();
  // A negative ratio and NaN fall into no range and give None, unlike a portrait screen, which
  // still gets Standard.
  EXPECT_EQ(LayoutUtils::GetPresetForScreenAspectRatio(-1.0f), EAspectRatioPreset::None);
  EXPECT_EQ(LayoutUtils::GetPresetForScreenAspectRatio(std::nanf("")), EAspectRatioPreset::None);
  ASSERT_EQ(LayoutUtils::PRESET_RANGES().size(), 3u);
  EXPECT_EQ(LayoutUtils::PRESET_RANGES()[0].preset, EAspectRatioPreset::Standard);
  EXPECT_STREQ(ToString(EAspectRatioPreset::WideHD), "WideHD");
}

// A layout as the in-game layouts are: a component that names its preset.
class TestLayout : public Engine::Cloneable<TestLayout> {
public:
  EAspectRatioPreset preset = EAspectRatioPreset::None;
  EAspectRatioPreset GetAspectRatioPreset() const { return preset; }
};

// Serves the templates it was given for any path, remembering the request.
class TemplateHandler : public Testing::StubResourceLoadHandler {
public:
  AssetList assets;
  std::string lastPath, lastCollection, lastTag;
  int loads = 0;

  // The path does not influence the result, just the type does; whatever is left to choose between
  // the presets is up to the caller.
  std::optional<AssetList> LoadAllAssetsAtPath(const std::string& path, const std::string& collection,
                                               const std::string& tag, const Engine::AssetType& type) override {
    ++loads;
    lastPath = path;
    lastCollection = collection;
    lastTag = tag;
    AssetList matching;
    for (const auto& a : assets)
      if (type.Matches(*a)) matching.push_back(a);
    return matching;
  }
};

// The name ties the two halves together: the builder is registered under it, and the parsed
// description refers to it. The preset is captured by value because the builder runs later, after
// this function has returned. EXPECT is used since ASSERT cannot return from a function with a
// result.
std::shared_ptr<Engine::Asset> MakeLayoutTemplate(const std::string& name, EAspectRatioPreset preset) {
  Engine::TemplateRegistry::Register(name, [preset] {
    Engine::SceneObject* root = Engine::SceneObject::Create("Layout");
    root->AddComponent<TestLayout>()->preset = preset;
    return root;
  });
  std::string error;
  auto description = Engine::TemplateAsset::Parse(R"({"builder": ")" + name + R"("})", name, error);
  EXPECT_NE(description, nullptr) << error;
  auto asset = Engine::TemplateAsset::Create(description, error);
  EXPECT_NE(asset, nullptr) << error;
  return asset;
}

TEST(LayoutUtilsTest, LoadLayoutForPresetTakesTheTemplateMadeForIt) {
  Engine::FrameLoop::ResetForTests();
  auto handler = std::make_shared<TemplateHandler>();
  handler->assets = {MakeLayoutTemplate("LayoutStandard", EAspectRatioPreset::Standard),
                     MakeLayoutTemplate("LayoutWide", EAspectRatioPreset::UltraWide)};
  Qzt::ResourceSystem::ResourceSystem::Init(handler);

  TestLayout* wide = LayoutUtils::LoadLayoutForPreset<TestLayout>(EAspectRatioPreset::UltraWide, "Layout/Ingame");
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(wide->preset, EAspectRatioPreset::UltraWide);
  EXPECT_EQ(handler->lastPath, "Layout/Ingame");
  // Collection and tag are the two parts of "Layout/Ingame" in lower case.
  EXPECT_EQ(handler->lastCollection, "layout");
  EXPECT_EQ(handler->lastTag, "ingame");
  // Neither template is made for WideHD, so the result is null and not the nearest preset's
  // layout.
  EXPECT_EQ(LayoutUtils::LoadLayoutForPreset<TestLayout>(EAspectRatioPreset::WideHD, "Layout/Ingame"), nullptr);
  // Taken after the two earlier calls, so an unchanged count shows that None returns before the
  // handler is asked.
  const int loads = handler->loads;
  EXPECT_EQ(LayoutUtils::LoadLayoutForPreset<TestLayout>(EAspectRatioPreset::None, "Layout/Ingame"), nullptr);
  EXPECT_EQ(handler->loads, loads);  // None loads nothing

  Qzt::ResourceSystem::ResourceSystem::ResetForTests();
  Engine::FrameLoop::ResetForTests();
}

}  // namespace
