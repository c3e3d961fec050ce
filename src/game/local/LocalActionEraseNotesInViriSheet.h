#pragma once
// Clears one seat cell of this device's manual notes: every note value the
// cell holds is removed and recorded on its own, the flags (and the masks
// whose bits were all set) in ascending order, then the numbered notes 1 to
// 7. The envelope column is never erased.

#include <vector>

#include "game/events/payloads/ViriSheetEraseManualNotes.h"
#include "game/local/LocalAction.h"
#include "game/state/ViriSheetNotesManager.h"

namespace Vesko {

class LocalActionEraseNotesInViriSheet : public LocalAction {
public:
  using NoteChangeAction = Data::ViriSheetNotesManager::NoteChangeAction;

  explicit LocalActionEraseNotesInViriSheet(View::ViriSheetEraseManualNotes toErase) : m_ToErase(std::move(toErase)) {}

  void Do(const DataStore::VeskoDataStore* dataStore, LocalGameData& localGameData,
          const Data::GameData& readonlyGameData) override;
  void Undo(const DataStore::VeskoDataStore* /*dataStore*/, LocalGameData& /*localGameData*/) override {}
  // A dispatch of this action on the erase presentation dispatcher.
  Feedback::FeedbackPtr CreateFeedback(Events::Feedback::LocalActionFeedbackEventDispatchers& dispatchers) override;
  std::string ToString() const override;

  const View::ViriSheetEraseManualNotes& ToErase() const { return m_ToErase; }
  const std::vector<NoteChangeAction>& ChangesDone() const { return m_ChangesDone; }

private:
  View::ViriSheetEraseManualNotes m_ToErase;
  std::vector<NoteChangeAction> m_ChangesDone;
};

}  // namespace Vesko
