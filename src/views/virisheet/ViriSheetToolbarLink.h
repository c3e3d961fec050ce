#pragma once
// The sheet's side of one of its two tool bars: whether the bar is enabled
// (its object is active), whether it is open, its open and close steps (the
// bar's own), the sidebar's active tool and the notes the floating bar was
// filled with (handed on to the bar). The sheet asks only this, so that the
// tool bar's own buttons, animations and focus plane stay the tool bar's
// business; the bar's presses reach the sheet through the bar's events.

#include <optional>

#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"
#include "game/utils/BitSet32.h"
#include "game/state/ViriSheetChangeManualAction.h"

namespace Vesko::View {

class ItemPlayerHypothesisView;
class ViriSheetToolbar;

class ViriSheetToolbarLink {
public:
  enum class EStatus { Open = 0, Closed = 1 };

  explicit ViriSheetToolbarLink(bool sidebar) : m_Sidebar(sidebar) {}

  void Bind(ViriSheetToolbar* toolbar);
  ViriSheetToolbar* Toolbar() const;
  bool IsToolbar(const ViriSheetToolbar* toolbar) const;

  // Enabled: the bar exists and its object is active.
  bool Enabled() const;
  void SetEnabled(bool enabled);
  EStatus Status() const { return m_Status; }
  bool IsOpen() const { return m_Status == EStatus::Open; }
  // The status changes when the step is made, not when it plays; closing
  // drops the active tool.
  Feedback::FeedbackPtr CreateOpenToolbarFeedback();
  Feedback::FeedbackPtr CreateCloseToolbarFeedback();

  // A press on the sidebar: a note tool or the eraser becomes the active
  // tool, and pressing the active one again drops it; the other kinds
  // (submenu, undo, redo) leave it.
  void OnToolPressed(const ViriSheetChangeManualAction& action);
  const std::optional<ViriSheetChangeManualAction>& ActiveTool() const { return m_ActiveTool; }

  // The floating bar, prepared for a cell's notes.
  void FillToolbarWithNotes(ItemPlayerHypothesisView* cell, Utils::BitSet32 automaticNotes, Utils::BitSet32 manualNotes);
  ItemPlayerHypothesisView* FilledFor() const;
  Utils::BitSet32 FilledAutomaticNotes() const { return m_FilledAutomatic; }
  Utils::BitSet32 FilledManualNotes() const { return m_FilledManual; }

private:
  bool m_Sidebar;
  Engine::Ref<ViriSheetToolbar> m_Toolbar;
  EStatus m_Status = EStatus::Open;
  std::optional<ViriSheetChangeManualAction> m_ActiveTool;
  Engine::Ref<ItemPlayerHypothesisView> m_FilledFor;
  Utils::BitSet32 m_FilledAutomatic;
  Utils::BitSet32 m_FilledManual;
};

}  // namespace Vesko::View
