#pragma once
// A companion 2D board object laid out in code the way the authored ones
// are: a square view per square, "RoomHighlight" with the darkening,
// outline (with its RoomInputHandler) and glow images per room, "Labels"
// with a label per room (its highlight first, an animation) and the
// per-mode placements on the root. With drawn set, the parts get sizes and
// colours so that a picture shows them: squares kTile apart around the
// board's middle, each room's images over its squares' bounds.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/MathTypes.h"
#include "game/state/EGameMode.h"
#include "views/board/companion/CompanionBoardThemeData.h"

namespace Engine {
class SceneObject;
}
namespace Vesko {
class GameBoard;
}
namespace Vesko::View {
class CompanionBoardView;
}

namespace CompanionBoardTesting {

// A match mode's name for a parameterised test's cases.
std::string ModeName(const ::testing::TestParamInfo<Vesko::Data::EGameMode>& info);

constexpr float kTile = 10.0f;

Engine::SceneObject* BuildBoardObject(const Vesko::GameBoard& board,
                                      std::vector<Vesko::CompanionBoardThemeData::Adjustment> adjustments,
                                      bool drawn = false);
// Hide, Overview and Edit at three places.
std::vector<Vesko::CompanionBoardThemeData::Adjustment> AllModes();

// The built content's resource system, with the 2D board's components
// registered, for loading what the game loads; reset when it goes.
class BuiltResources {
public:
  BuiltResources();
  ~BuiltResources();
  BuiltResources(const BuiltResources&) = delete;
  BuiltResources& operator=(const BuiltResources&) = delete;
  // False when the built content has no resource settings.
  bool Ready() const { return m_Ready; }

private:
  bool m_Ready = false;
};

// The phone's screen as the companion scene lays it out: a portrait canvas
// scaled from kReference, a black background, the board's frame over the
// canvas holding the view's aspect fitter, the view stretched over the
// frame, and the companion sheet's squares and token. Needs the built
// resources (BuiltResources) alive; the view is not initialised yet.
class PhoneScene {
public:
  static constexpr float kReferenceWidth = 1080.0f;
  static constexpr float kReferenceHeight = 1920.0f;

  PhoneScene();
  ~PhoneScene();
  PhoneScene(const PhoneScene&) = delete;
  PhoneScene& operator=(const PhoneScene&) = delete;
  // False when the companion sheet or its pictures are not built.
  bool Ready() const { return m_View != nullptr; }

  Engine::SceneObject* Canvas() const { return m_Canvas; }
  Vesko::View::CompanionBoardView* View() const { return m_View; }

private:
  Engine::SceneObject* m_Canvas = nullptr;
  Engine::SceneObject* m_TokenTemplate = nullptr;
  Vesko::View::CompanionBoardView* m_View = nullptr;
};

}  // namespace CompanionBoardTesting
