// The analysis grid drawn offscreen and compared with its stored picture:
// a three-seat sheet with held, lacked, unknown and contradictory cards and
// answered suggestions. Rebuild the picture after a deliberate change with
// VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "support/GoldenImage.h"
#include "tests/views/analysis/AnalysisViewTestSupport.h"
#include "views/support/UIRenderTest.h"
#include "views/analysis/AnalysisScene.h"
#include "views/analysis/ViriSheetAnalysisEntryDeductionView.h"
#include "views/analysis/ViriSheetAnalysisEntryView.h"
#include "views/analysis/ViriSheetAnalysisView.h"

using namespace Engine;
using namespace Engine::UI;
using namespace Vesko::View::Analysis;
using namespace AnalysisViewTesting;
using namespace Testing;

namespace {

const Color32 kBackground(18, 20, 28, 255);

class AnalysisGridGoldenTest : public AnalysisViewTest {};

// The screen pixel at the centre of an element.
Color32 PixelAtCentre(const Texture2D& shot, const RectTransform& rect) {
  const Vector3 p = rect.TransformPoint(Vector3(rect.rect().center(), 0.0f));
  return PixelAt(shot, static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
}

TEST_F(AnalysisGridGoldenTest, GridOfASmallMatch) {
  constexpr int kWidth = 360, kHeight = 300;
  StartGraphics(RendererBackend::Auto, kWidth, kHeight);
  Testing::MainCamera(kBackground.ToColor());
  Engine::SceneObject* canvasObject = Testing::ScreenCanvas();
  auto* area = SceneObject::Create("Area", canvasObject)->AddComponent<RectTransform>();
  area->SetSizeDelta(Vector2(kWidth - 12.0f, kHeight - 12.0f));
  ViriSheetAnalysisView* grid = BuildAnalysisGrid(area, nullptr);

  auto game = SmallMatch();
  AIViriSheet& sheet = SheetOf(*game, 0);
  // p1 answered three suggestions naming its W1, p2 one naming its R1, and
  // p2 was seen to hold R0; after the evaluation R2 becomes both held and
  // lacked by p1 (a contradiction).
  sheet.GetHand(1).AddResponse(Cards({0, 4, 6}));
  sheet.GetHand(1).AddResponse(Cards({2, 4, 7}));
  sheet.GetHand(1).AddResponse(Cards({1, 4, 8}));
  sheet.GetHand(2).AddResponse(Cards({2, 5, 7}));
  sheet.GetHand(2).AddHas(Card(6));
  AIViriSheet::Evaluate(*game, sheet, Vesko::DataStore::EAIStrategy::Default);
  sheet.GetHand(1).AddHas(Card(8));
  sheet.GetHand(1).AddLack(Card(8));
  grid->Init(nullptr, *game);
  grid->Refresh(game.get(), "p0");
  Frame();
  Frame();

  using EEntryState = ViriSheetAnalysisEntryDeductionView::EEntryState;
  ViriSheetAnalysisEntryDeductionView* held = grid->Entry(0, 0)->DeductionView();
  ViriSheetAnalysisEntryDeductionView* lacked = grid->Entry(0, 1)->DeductionView();
  ASSERT_EQ(held->State(), EEntryState::Has);
  ASSERT_EQ(lacked->State(), EEntryState::Lacks);
  ASSERT_EQ(grid->Entry(1, 8)->DeductionView()->State(), EEntryState::Invalid);
  ASSERT_EQ(grid->Entry(1, 4)->DeductionView()->ResponseIndicators().size(), 3u);

  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  const auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  // The verdict pictures carry their state's colour.
  EXPECT_TRUE(Near(PixelAtCentre(*shot, *held->StateIndicator()->rectTransform()),
                   held->StateIndicator()->color().ToColor32(), 24))
      << "held";
  EXPECT_TRUE(Near(PixelAt(*shot, 1, 1), kBackground)) << "background";
  const GoldenResult result = CompareWithGolden(*shot, GoldenPath(__FILE__, "analysis_grid.png"));
  EXPECT_TRUE(result.ok) << result.message;
}

}  // namespace
