// The places of a prompt's controls on the window: the line's form, a UI
// rectangle's centre in window pixels (rows from the top), and when the
// marker writes them (held still two frames; again when they settle
// somewhere new; again for a new showing).

#include "views/base/PromptTargets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "support/TestSupport.h"
#include "views/base/PromptMarker.h"

namespace {

using Vesko::View::PromptMarker;
using Vesko::View::PromptTarget;
using Vesko::View::PromptTargets;

std::vector<std::string> TargetLines(const Testing::LogCapture& log) {
  std::vector<std::string> lines;
  for (const auto& line : log.Lines())
    if (const auto at = line.text.find("[VQA: TARGETS "); at != std::string::npos) lines.push_back(line.text.substr(at));
  return lines;
}

TEST(PromptTargetsTest, TheLineNamesEachTargetAsOneWord) {
  struct Case {
    std::string label;
    std::string word;
  };
  const Case cases[] = {{"End turn", "End_turn"},
                        {"<b>Main Menu</b>", "Main_Menu"},
                        {"a=b,c", "abc"},
                        {"", "_"},
                        {"theme_Kitchen", "theme_Kitchen"}};
  for (const Case& c : cases) EXPECT_EQ(PromptTargets::Label(c.label), c.word) << c.label;
  EXPECT_EQ(PromptTargets::Line("Move", {{"room_Hall", 10, 20}, {"Square_3_4", 700, 5}}),
            "[VQA: TARGETS Move] room_Hall=10,20 Square_3_4=700,5");
  EXPECT_EQ(PromptTargets::Line("Roll", {}), "[VQA: TARGETS Roll]");
}

TEST(PromptTargetsTest, AScreenPointAndARectangleLandOnTheirWindowPixels) {
  Engine::Screen::SetHeadlessSize(800, 600);
  // The engine's screen counts rows from the bottom one.
  const PromptTarget bottomLeft = PromptTargets::AtScreenPoint("a", {0.0f, 0.0f});
  EXPECT_EQ(bottomLeft.x, 0);
  EXPECT_EQ(bottomLeft.y, 599);
  EXPECT_EQ(PromptTargets::AtScreenPoint("a", {400.0f, 599.0f}).y, 0);

  Engine::SceneObject* root = Engine::SceneObject::Create("Canvas");
  root->AddComponent<Engine::UI::RectTransform>();
  root->AddComponent<Engine::UI::Canvas>()->SetRenderMode(Engine::UI::RenderMode::ScreenSpaceOverlay);
  Engine::SceneObject* child = Engine::SceneObject::Create("Button");
  auto* rect = child->AddComponent<Engine::UI::RectTransform>();
  rect->SetParent(root->transform(), false);
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({0.0f, 0.0f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta({40.0f, 20.0f});
  rect->SetAnchoredPosition({100.0f, 50.0f});
  Engine::UI::Canvas::ForceUpdateCanvases();
  const auto target = PromptTargets::AtRect("Button", rect);
  ASSERT_TRUE(target.has_value());
  EXPECT_EQ(target->x, 100);
  EXPECT_EQ(target->y, 600 - 1 - 50);

  // Off the window, inactive, or on no canvas: no target.
  rect->SetAnchoredPosition({-100.0f, 50.0f});
  EXPECT_FALSE(PromptTargets::AtRect("Button", rect).has_value());
  rect->SetAnchoredPosition({100.0f, 50.0f});
  child->SetActive(false);
  EXPECT_FALSE(PromptTargets::AtRect("Button", rect).has_value());
  Engine::SceneObject* loose = Engine::SceneObject::Create("Loose");
  EXPECT_FALSE(PromptTargets::AtRect("Loose", loose->AddComponent<Engine::UI::RectTransform>()).has_value());
  Engine::Object::DestroyImmediate(loose);
  Engine::Object::DestroyImmediate(root);
  Engine::Screen::ResetForTests();
}

TEST(PromptTargetsTest, TheMarkerWritesTargetsOnceTheyHoldStillAndAgainWhereTheySettleAnew) {
  Testing::LogCapture log;
  PromptMarker marker("Pick");
  const PromptTargets::List first{{"a", 1, 1}, {"Submit", 5, 5}};
  const PromptTargets::List moving{{"a", 3, 1}};
  const PromptTargets::List rebuilt{{"b", 2, 2}};
  int frame = 0;
  const auto show = [&](bool showing, const PromptTargets::List& targets) {
    ++frame;
    marker.Update(showing, [] { return std::string("words"); }, [&targets] { return targets; });
  };
  // Hidden: nothing.
  show(false, first);
  EXPECT_TRUE(TargetLines(log).empty());
  // Shown: the prompt at once, the targets once the same two frames.
  show(true, first);
  EXPECT_TRUE(log.Contains("[VQA: PROMPT Pick] words"));
  EXPECT_TRUE(TargetLines(log).empty());
  show(true, first);
  show(true, first);
  ASSERT_EQ(TargetLines(log).size(), 1u);
  EXPECT_EQ(TargetLines(log)[0], "[VQA: TARGETS Pick] a=1,1 Submit=5,5");
  // On the move nothing; settled elsewhere once more.
  show(true, moving);
  show(true, rebuilt);
  EXPECT_EQ(TargetLines(log).size(), 1u);
  show(true, rebuilt);
  show(true, rebuilt);
  ASSERT_EQ(TargetLines(log).size(), 2u);
  EXPECT_EQ(TargetLines(log)[1], "[VQA: TARGETS Pick] b=2,2");
  // A new showing writes them again, even where they were.
  show(false, rebuilt);
  show(true, rebuilt);
  show(true, rebuilt);
  EXPECT_EQ(TargetLines(log).size(), 3u);
}

}  // namespace
