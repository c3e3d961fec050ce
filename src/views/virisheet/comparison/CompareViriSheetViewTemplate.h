#pragma once
// The object tree of the comparison of viri sheets, built in code and
// registered under kTemplateName, so that the in-game scene instantiates it
// by name:
//
//   CompareViriSheetView          the view over a dimmed screen; fills its parent
//     Dim                         the dark backdrop
//     Header                      this device's player: Portrait, Name, Score,
//                                 WinningMarker
//     Entries                     the toggle buttons, stacked down the left
//     EntryTemplate               one toggle button, kept inactive: Plate,
//                                 Selected frame, Portrait, Name, Score, Badge
//     SheetArea/Sheets            the picked sheet, right of the buttons
//     Waiting                     shown while a picked sheet has not arrived
//     LocalPlay                   the side-by-side slots of a local-play screen
//     BackButton, ContinueButton  at the foot
//
// Laid out for a 1920 x 1080 screen; the sheets fit themselves into their
// parent.

namespace Engine {
class SceneObject;
}

namespace Vesko::View {

class CompareViriSheetView;

class CompareViriSheetViewTemplate {
public:
  static constexpr const char* kTemplateName = "CompareViriSheetView";
  // The button column's width on the left.
  static constexpr float kEntriesWidth = 420.0f;
  static constexpr float kEntryHeight = 120.0f;
  // The band at the foot holding the buttons.
  static constexpr float kFootHeight = 130.0f;
  // Width over height of the picked sheet: the default style's paper
  // (1630 x 4418) less the margin the local-play slots take off too.
  static constexpr float kSheetAspect = (1630.0f - 100.0f) / 4418.0f;
  static constexpr const char* kWaitingTerm = "GeneralInGame/Text/Waiting";
  static constexpr const char* kBackTerm = "Buttons/Button/Back";
  static constexpr const char* kContinueTerm = "Buttons/Button/Confirm";

  // A new tree under parent (none: outside any scene); the caller owns it.
  static CompareViriSheetView* BuildInto(Engine::SceneObject* parent);
  static Engine::SceneObject* Build();
  // Registers Build under kTemplateName (again: replaces it).
  static void Register();
};

}  // namespace Vesko::View
