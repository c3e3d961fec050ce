#pragma once
// Applies a note change to one cell of the viri sheet, in its end; nothing
// when the cell is gone.

#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"
#include "game/state/EViriSheetNote.h"
#include "views/virisheet/IItemPlayerHypothesisView.h"

namespace Vesko::Feedback {

class FeedbackViriSheetUpdateCell : public Feedback {
public:
  FeedbackViriSheetUpdateCell(View::IItemPlayerHypothesisView* view, Data::EViriSheetNote newNote, bool enable,
                              bool automatic)
      : m_View(view), m_NewNote(newNote), m_Enable(enable), m_Automatic(automatic) {}

  void OnEnd() override {
    if (View::IItemPlayerHypothesisView* view = m_View.get()) view->ChangePlayerNotes(m_NewNote, m_Enable, m_Automatic);
  }

private:
  Engine::Ref<View::IItemPlayerHypothesisView> m_View;
  Data::EViriSheetNote m_NewNote;
  bool m_Enable;
  bool m_Automatic;
};

}  // namespace Vesko::Feedback
