#pragma once
// The review pages of the built 3D content, drawn with the engine offscreen
// after the bundles are built (the content tool itself has no GL): a page
// per subject, a grid of frames each labelled beneath, written beside the
// drawn art's contact sheets:
//   review_boards.png                  each theme's board from its "Overview"
//                                      camera, roofs off
//   review_rooms.png                   each room of each board close up from
//                                      the near side, roofs off: its floor,
//                                      furniture and name plate
//   review_doors.png                   a door of each board, closed and
//                                      open, from the corridor outside it
//   review_tokens_<theme>.png          the suspects' Token, TokenAlt and
//                                      TokenElite turned a quarter a frame,
//                                      then each state of the token view's
//                                      animator at normalised times 0, 0.5
//                                      and 1
//   review_weapons_<theme>.png         the six weapons turned likewise, each
//                                      framed by its length
//   review_dice.png                    every skin's die of every style
//   review_figures_<theme>.png         the six suspects turned, then each
//                                      animator state at normalised times 0,
//                                      0.5 and 1 (weapon states holding a
//                                      weapon), the victim sitting last
// Without an OpenGL context nothing is drawn and Run says why.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Vesko::Review {

class ReviewPages {
public:
  static constexpr int kFrameWidth = 480;
  static constexpr int kFrameHeight = 270;

  struct Result {
    bool drawn = false;
    std::string why;                            // when not drawn
    std::vector<std::string> pages;              // the files written
    std::vector<std::string> problems;           // what could not be shown (a page still shows the rest)
  };

  // Draws every page from the built content in contentFolder into outFolder.
  static Result Run(const std::string& contentFolder, const std::string& outFolder);
};

}  // namespace Vesko::Review
