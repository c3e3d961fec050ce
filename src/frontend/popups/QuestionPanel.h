#pragma once
// The front end's question popups (the cloud save, cross-play): a shaded
// screen with a panel holding a title over a text, their two buttons below
// (the caller adds them to the panel returned).

#include <string>

namespace Engine {
class SceneObject;
}

namespace Vesko {

Engine::SceneObject* BuildQuestionPanel(Engine::SceneObject* root, const std::string& titleTerm,
                                        const std::string& textTerm);

}  // namespace Vesko
