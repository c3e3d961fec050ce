// The viri sheet's view and tool bar keep gamepad navigation from the other
// providers.

#include <gtest/gtest.h>

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "ui/navigation/BaseNavigableProvider.h"
#include "views/virisheet/ViriSheetToolbar.h"
#include "views/virisheet/ViriSheetView.h"

using Vesko::UI::Input::BaseNavigableProvider;
using Vesko::View::ViriSheetToolbar;
using Vesko::View::ViriSheetView;

namespace {

// Inherits everything from the toolbar but has an exact type of its own, which makes it the
// counterexample: a plain provider yields to the toolbar yet still outranks this subclass.
class ToolbarVariant : public Engine::Cloneable<ToolbarVariant, ViriSheetToolbar> {};

class ViriSheetNavigationTest : public ::testing::Test {
protected:
  // Reset on both sides of a test, so frame-loop state neither leaks in from an earlier test nor
  // out to the next.
  void SetUp() override { Engine::FrameLoop::ResetForTests(); }
  void TearDown() override { Engine::FrameLoop::ResetForTests(); }
};

TEST_F(ViriSheetNavigationTest, NoPlainProviderTakesNavigationFromTheSheetOrItsToolbar) {
  auto* panel = Engine::SceneObject::Create("Panel")->AddComponent<BaseNavigableProvider>();
  auto* sheet = Engine::SceneObject::Create("ViriSheet")->AddComponent<ViriSheetView>();
  auto* toolbar = Engine::SceneObject::Create("Toolbar")->AddComponent<ViriSheetToolbar>();
  auto* variant = Engine::SceneObject::Create("Variant")->AddComponent<ToolbarVariant>();
  EXPECT_FALSE(panel->HasPriorityOver(sheet));
  EXPECT_FALSE(panel->HasPriorityOver(toolbar));
  EXPECT_TRUE(panel->HasPriorityOver(variant));  // exact types only
  // The sheet itself follows the same rule.
  EXPECT_TRUE(sheet->HasPriorityOver(panel));
  // Neither outranks the other in either direction: the sheet beats a plain provider, but not its
  // own tool bar.
  EXPECT_FALSE(sheet->HasPriorityOver(toolbar));
  EXPECT_FALSE(toolbar->HasPriorityOver(sheet));
}

}  // namespace
