// The match's set-up views on the in-game canvas as the program registers
// it: one of each, on the set-up layer's canvas, with every place, layout
// and container they use inside the copy and the turn-order strip found.

#include "views/base/IngameSetupTemplate.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Screen.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Canvas.h"
#include "support/TestSupport.h"
#include "views/base/IngameCanvasTemplate.h"
#include "views/base/IngameViewTemplates.h"
#include "views/layout/ICurveLayout.h"
#include "views/match/FadeEffectView.h"
#include "views/match/playerorder/PlayerOrderView.h"
#include "views/match/setup/ClassicGameModeSetupView.h"
#include "views/match/setup/VariantGameModeSetupView.h"
#include "views/match/setup/ViriCardsGameModeSetupView.h"

namespace {

using Engine::SceneObject;

// Makes one copy of the registered in-game canvas and checks that what the set-up views refer to
// lies inside that copy, by climbing from each transform through its parents to the canvas. A
// reference into some other tree would be non-null and still fail the climb. The template
// registry, the screen size and the frame loop are global, so the fixture puts them back after the
// test.
bool IsUnder(const Engine::Transform* t, const SceneObject* root) {
  // The climb starts at `t` itself, so a root counts as under itself, and a null `t` falls through
  // to false.
  for (; t; t = t->parent())
    if (t->sceneObject() == root) return true;
  return false;
}

class IngameSetupTemplateTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::TemplateRegistry::ResetForTests();
    // Follows the registry's reset, so the canvas comes from these builders and not from an
    // earlier test's.
    Vesko::View::IngameViewTemplates::Register();
    // A fixed size, set before the canvas is made, keeps the result independent of the machine.
    Engine::Screen::SetHeadlessSize(1920, 1080);
  }
  void TearDown() override {
    Engine::TemplateRegistry::ResetForTests();
    Engine::Screen::ResetForTests();
    Engine::FrameLoop::ResetForTests();
  }
};

TEST_F(IngameSetupTemplateTest, TheCanvasHoldsOneOfEachSetupViewWiredInsideItsCopy) {
  // Starts before the canvas is made, so errors logged while building it are caught too.
  Testing::LogCapture log;
  SceneObject* canvas = Engine::TemplateRegistry::Instantiate(Vesko::View::IngameCanvasTemplate::kTemplateName);
  ASSERT_NE(canvas, nullptr);
  // The views start inactive, hence `true` in these searches.
  const auto classic = Engine::FindObjectsOfType<Vesko::View::ClassicGameModeSetupView>(true);
  const auto variant = Engine::FindObjectsOfType<Vesko::UI::VariantGameModeSetupView>(true);
  const auto viri = Engine::FindObjectsOfType<Vesko::UI::ViriCardsGameModeSetupView>(true);
  const auto strips = Engine::FindObjectsOfType<Vesko::View::PlayerOrderView>(true);
  ASSERT_EQ(classic.size(), 1u);
  ASSERT_EQ(variant.size(), 1u);
  ASSERT_EQ(viri.size(), 1u);
  ASSERT_EQ(strips.size(), 1u);
  // An unset reference and one that leads outside the copy both give false, so a single EXPECT
  // covers the two.
  const auto inCopy = [&](const Engine::Transform* t) { return t != nullptr && IsUnder(t, canvas); };
  for (Vesko::View::GameModeSetupView* view :
       std::initializer_list<Vesko::View::GameModeSetupView*>{classic[0], variant[0], viri[0]}) {
    SCOPED_TRACE(view->sceneObject()->name());
    EXPECT_TRUE(inCopy(view->transform()));
    // Hidden until the set-up starts.
    EXPECT_FALSE(view->sceneObject()->activeSelf());
    ASSERT_NE(view->m_Canvas.get(), nullptr);
    EXPECT_TRUE(inCopy(view->m_Canvas->transform()));
    // Must be the very strip found above, the only one there is.
    EXPECT_EQ(view->m_PlayerOrderView.get(), strips[0]);
  }
  const auto* c = classic[0];
  EXPECT_TRUE(inCopy(c->m_CardContainer.get()));
  EXPECT_TRUE(inCopy(c->m_EnvelopeTransform.get()));
  EXPECT_TRUE(inCopy(c->m_EnvelopeShowLocation.get()));
  EXPECT_TRUE(inCopy(c->m_EnvelopeHideLocator.get()));
  // The sizes are checked before the loop below, which would pass without checking anything on
  // empty lists.
  ASSERT_EQ(c->m_SlideStartLocators.size(), 3u);
  ASSERT_EQ(c->m_SlideEndLocators.size(), 3u);
  ASSERT_EQ(c->m_CenterLocators.size(), 2u);
  for (const auto* list : {&c->m_SlideStartLocators, &c->m_SlideEndLocators, &c->m_CenterLocators})
    for (const auto& locator : *list) EXPECT_TRUE(inCopy(locator.get()));
  ASSERT_NE(c->m_PlayerHandLayout.get(), nullptr);
  EXPECT_TRUE(inCopy(c->m_PlayerHandLayout->LayoutTransform()));
  const auto* v = variant[0];
  // The token is a "prefab" by name, yet it has to sit inside the copy like the other references.
  ASSERT_NE(v->m_KeyTokenPrefab.get(), nullptr);
  EXPECT_TRUE(inCopy(v->m_KeyTokenPrefab->transform()));
  EXPECT_TRUE(inCopy(v->m_TokenContainer.get()));
  EXPECT_TRUE(inCopy(v->m_ShowLocator.get()));
  EXPECT_TRUE(inCopy(v->m_HideLocator.get()));
  ASSERT_NE(v->m_CurveLayout.get(), nullptr);
  EXPECT_TRUE(inCopy(v->m_CurveLayout->LayoutTransform()));
  const auto* w = viri[0];
  EXPECT_TRUE(inCopy(w->m_ViriCardsContainer.get()));
  EXPECT_TRUE(inCopy(w->m_HideTopLocator.get()));
  EXPECT_TRUE(inCopy(w->m_ShowLocator.get()));
  EXPECT_TRUE(inCopy(w->m_HideBottomLocator.get()));
  // Not a transform, so there is no place to check, only that a maker was set.
  EXPECT_NE(w->m_ViriCardViewMaker, nullptr);
  // Destroyed before the log is read, so errors from taking the canvas down count as well.
  Engine::Object::DestroyImmediate(canvas);
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
}

}  // namespace
