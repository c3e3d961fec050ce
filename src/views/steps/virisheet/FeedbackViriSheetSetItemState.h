#pragma once
// Applies a player's note change to one card row of the viri sheet, in its end;
// nothing when the row is gone.

#include <string>
#include <utility>

#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"
#include "game/state/EViriSheetNote.h"
#include "views/virisheet/IItemView.h"

namespace Vesko::Feedback {

class FeedbackViriSheetSetItemState : public Feedback {
public:
  FeedbackViriSheetSetItemState(View::IItemView* view, std::string playerId, Data::EViriSheetNote newNote, bool enable,
                                bool automatic)
      : m_View(view), m_PlayerId(std::move(playerId)), m_NewNote(newNote), m_Enable(enable), m_Automatic(automatic) {}

  void OnEnd() override {
    if (View::IItemView* view = m_View.get()) view->ChangePlayerNotes(m_PlayerId, m_NewNote, m_Enable, m_Automatic);
  }

private:
  Engine::Ref<View::IItemView> m_View;
  std::string m_PlayerId;
  Data::EViriSheetNote m_NewNote;
  bool m_Enable;
  bool m_Automatic;
};

}  // namespace Vesko::Feedback
