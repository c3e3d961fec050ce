#pragma once
// Shows a note on a row header (the envelope column), in its start: the note
// when enabling, no note otherwise. Nothing when the header is gone.

#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"
#include "game/state/EViriSheetNote.h"
#include "views/virisheet/IViriSheetRowHeader.h"

namespace Vesko::Feedback {

class FeedbackViriSheetUpdateRowHeader : public Feedback {
public:
  FeedbackViriSheetUpdateRowHeader(View::IViriSheetRowHeader* view, Data::EViriSheetNote newNote, bool enable,
                                   bool automatic)
      : m_View(view), m_NewNote(newNote), m_Enable(enable), m_Automatic(automatic) {}

  void OnStart() override {
    if (View::IViriSheetRowHeader* view = m_View.get())
      view->ChangeDisplayedNotes(m_Enable ? m_NewNote : Data::EViriSheetNote::None, m_Automatic);
  }

private:
  Engine::Ref<View::IViriSheetRowHeader> m_View;
  Data::EViriSheetNote m_NewNote;
  bool m_Enable;
  bool m_Automatic;
};

}  // namespace Vesko::Feedback
