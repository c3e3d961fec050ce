#pragma once
// Which scene and content collection make up a match's board: the theme's
// scene (named by the theme id) from the theme's bundle, unless the theme's
// running time-limited extra case file brings a custom scene; then that
// scene from its own bundle. Loading and unloading read the same answer.

#include <string>

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko {

class CaseFiles;

struct BoardSceneSource {
  std::string scene;
  std::string bundle;
};

// The case files the application controller holds (null without one), or
// the ones a test installed.
const CaseFiles* CurrentCaseFiles();
void SetCaseFilesForTests(const CaseFiles* caseFiles);

// Empty names when the match has no theme (logged on the channel).
BoardSceneSource GetBoardSceneSource(const Logic::GameContext& gameContext, const CaseFiles* caseFiles,
                                     const char* logChannel);

}  // namespace Vesko
