/*
 * Ties type names to component classes in the static ComponentRegistry, two directly and the rest
 * through the Register of the texture, reenactment, cutscene and door groups, so a new board
 * component has to join one of these calls.
 */
#include "views/board/BoardSceneComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "views/board/BoardSpaceObject.h"
#include "views/board/cutscene/CutsceneSceneComponents.h"
#include "views/board/doors/DoorSceneComponents.h"
#include "views/board/reenactment/ReenactmentSceneComponents.h"
#include "views/board/scene/LocalizedMainTexture.h"
#include "views/board/tokens/BoardRoomHighlight.h"

namespace Vesko::View {

void BoardSceneComponents::Register() {
  Engine::ComponentRegistry::Register<BoardSpaceObject>("BoardSpaceObject");
  Engine::ComponentRegistry::Register<BoardRoomHighlight>("BoardRoomHighlight");
  LocalizedMainTexture::Register();
  ReenactmentSceneComponents::Register();
  CutsceneSceneComponents::Register();
  DoorSceneComponents::Register();
}

}  // namespace Vesko::View
