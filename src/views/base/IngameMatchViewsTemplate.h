#pragma once
// The in-game views a match reaches past the turn's banners, built in code
// into the in-game canvas beside the HUD so that the match presenter finds
// them among the loaded scenes and initialises them (each starts hidden
// until a step shows it). Sizes in the canvas's reference units (3840 x
// 2160) unless a layer says otherwise:
//
//   canvas root
//     PlayerOrderDeterminationView  the drawing of the first player, mid-screen
//     ViriCardDrawnView             the drawn viri card and its resting place
//                                   at the left edge, with its two banners
//     GameScoreLayer (1920 x 1080 scaled by two)
//       GameScoreView               the final scores and the two buttons
//     SafeArea/IngameLayout
//       Header   SettingsView       the settings button, top left
//       Left     PickSuggestionView, PickAccusationView
//                                   the card list on the left, the chosen
//                                   three along the foot, submit (and cancel)
//                PickFollowUpQuestionView, PickFollowUpQuestionPlayerView,
//                PickReadyOrFollowUpView, FollowUpCallToActionView,
//                FollowUpCoinsTransferBannerView    the key questions
//                ViriCardPickCardView, ViriCardPickPlayerView,
//                ViriCardReadyToContinueView        the viri-card choices
//                PlayerHandView     the seat's cards along the foot
//
// The key-question and viri-card card rows fan out along the column's foot;
// their buttons sit below the hand's band, where the turn-end buttons sit.

#include "views/base/IngameHudTemplate.h"

namespace Vesko::View {

class IngameMatchViewsTemplate {
public:
  static constexpr float kHandScale = 1.6f;
  static constexpr float kDrawnCardScale = 1.2f;
  static constexpr float kPickerWidth = 760.0f;
  static constexpr const char* kConfirmTerm = "Buttons/Button/Confirm";
  static constexpr const char* kCancelTerm = "Buttons/Button/Cancel";
  static constexpr const char* kMainMenuTerm = "Buttons/Button/MainMenu";

  // Builds every view into the containers (after the HUD, whose ready view
  // the viri-card prompts reuse); a missing container or root leaves out the
  // views that go there.
  static void BuildInto(const IngameHudTemplate::Containers& containers);
};

}  // namespace Vesko::View
