#pragma once
// The main screen's presenter as the board-loading steps hand it the loaded
// board scene: the board record and the scene's locator roots, the camera
// rig's parent, the room highlights and the grid overlay (each null when
// the scene has none). Header only: the presentation steps hold it without
// linking the views.

#include <memory>

namespace Engine {
class SceneObject;
}
namespace Vesko::DataStore {
class Board;
}

namespace Vesko::View {

class IBoardScenePresenter {
public:
  virtual ~IBoardScenePresenter() = default;
  virtual void SetBoardObjects(std::shared_ptr<DataStore::Board> boardData, Engine::SceneObject* reenactmentParentLocator,
                               Engine::SceneObject* tokenParentLocator, Engine::SceneObject* labelParentLocator,
                               Engine::SceneObject* secPassageParentLocator, Engine::SceneObject* cameraParentLocator,
                               Engine::SceneObject* roomHighlightsParent, Engine::SceneObject* gridOverlay) = 0;
};

}  // namespace Vesko::View
