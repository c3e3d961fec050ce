// The in-game UI canvas as the program registers it: the safe-area panel,
// the layout's three containers with the viri sheet in the right one, and
// the root view setting the layout up from the built "layout" bundle.

#include "views/base/IngameCanvasTemplate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/resources/AssetBundleResourceLoadHandler.h"
#include "core/resources/DefaultAssetBundleLoader.h"
#include "core/resources/ResourceSystem.h"
#include "engine/core/Application.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/core/RectTransform.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/logic/GameContext.h"
#include "support/TestSupport.h"
#include "views/base/IngameViewTemplates.h"
#include "views/base/UIRootView.h"
#include "views/layout/IngameLayout.h"
#include "views/layout/SafeArea.h"
#include "views/match/presenter/GameView.h"
#include "views/match/presenter/GameViewTemplate.h"
#include "views/virisheet/ViriSheetView.h"

namespace {

using Vesko::Utils::EAspectRatioPreset;
using Vesko::View::IngameLayout;

class IngameCanvasTemplateTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::TemplateRegistry::ResetForTests();
    Vesko::View::IngameViewTemplates::Register();
    Qzt::ResourceSystem::ResourceSystem::ResetForTests();
    Qzt::ResourceSystem::ResourceSystem::Init(std::make_shared<Qzt::ResourceSystem::AssetBundleResourceLoadHandler>(
        "pc",
        std::make_shared<Qzt::ResourceSystem::DefaultAssetBundleLoader>(Engine::Application::StreamingAssetsPath())));
    context.SetEventDispatcher(&registry);
  }
  void TearDown() override {
    Qzt::ResourceSystem::ResourceSystem::ResetForTests();
    Engine::TemplateRegistry::ResetForTests();
    Engine::Screen::ResetForTests();
    Engine::FrameLoop::ResetForTests();
  }

  Vesko::Events::EventDispatcherRegistry registry;
  Vesko::Logic::GameContext context{nullptr, nullptr};
};

TEST_F(IngameCanvasTemplateTest, TheSheetSitsInTheRightColumnOfTheSafeArea) {
  const struct {
    int width, height;
    EAspectRatioPreset preset;
    float margin;       // the default safe margin in pixels
    float sheetAnchor;  // the column's first mode: Hide, or Overview on 4:3
  } cases[] = {{1920, 1080, EAspectRatioPreset::WideHD, 40.0f, 1.0f},
               {1024, 768, EAspectRatioPreset::Standard, 1024.0f / 768.0f / 1.7777778f * 80.0f *
                                                             ((1024.0f / 3840.0f + 768.0f / 2160.0f) * 0.5f),
                0.8f}};
  Testing::LogCapture log;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Engine::Screen::SetHeadlessSize(c.width, c.height);
    Engine::SceneObject* canvas = Engine::TemplateRegistry::Instantiate(Vesko::View::IngameCanvasTemplate::kTemplateName);
    ASSERT_NE(canvas, nullptr);
    auto* root = canvas->GetComponent<Vesko::View::UIRootView>();
    auto* layout = canvas->GetComponentInChildren<IngameLayout>(true);
    auto* safe = canvas->GetComponentInChildren<Vesko::View::SafeArea>(true);
    auto* sheet = canvas->GetComponentInChildren<Vesko::View::ViriSheetView>(true);
    ASSERT_NE(root, nullptr);
    ASSERT_NE(layout, nullptr);
    ASSERT_NE(safe, nullptr);
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(layout->RightContainer(), nullptr);
    EXPECT_EQ(sheet->sceneObject()->transform()->parent()->sceneObject(), layout->RightContainer()->sceneObject());
    EXPECT_EQ(layout->sceneObject()->transform()->parent()->sceneObject(), safe->sceneObject());
    // The copy's panel is its own, fitted into the default safe area.
    ASSERT_EQ(safe->Panel.get() ? safe->Panel->sceneObject() : nullptr, safe->sceneObject());
    EXPECT_NEAR(safe->Panel->anchorMin().x, c.margin / static_cast<float>(c.width), 1e-4f);
    EXPECT_NEAR(safe->Panel->anchorMax().y, 1.0f - c.margin / static_cast<float>(c.height), 1e-4f);

    root->Init(context);
    EXPECT_EQ(layout->GetAspectRatioPreset(), c.preset);
    EXPECT_FLOAT_EQ(layout->GetViriSheetContainerAnchor(), c.sheetAnchor);
    EXPECT_FLOAT_EQ(layout->RightContainer()->anchorMin().x, c.sheetAnchor);
    root->Cleanup();
    Engine::Object::DestroyImmediate(canvas);
  }
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
}

// The presenter's template carries the canvas as its UI root, so a match's
// presenter sets the layout up and finds the sheet among its views.
TEST_F(IngameCanvasTemplateTest, ThePresentersTemplateHoldsTheCanvasAsItsUIRoot) {
  Engine::SceneObject* object = Engine::TemplateRegistry::Instantiate(Vesko::View::GameViewTemplate::kTemplateName);
  ASSERT_NE(object, nullptr);
  auto* presenter = object->GetComponent<Vesko::View::GameView>();
  ASSERT_NE(presenter, nullptr);
  Vesko::View::UIRootView* root = presenter->GetUIRootView();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->sceneObject()->transform()->parent()->sceneObject(), object) << "the copy's own canvas";
  EXPECT_NE(root->GetComponentInChildren<Vesko::View::ViriSheetView>(true), nullptr);
  Engine::Object::DestroyImmediate(object);
}

}  // namespace
