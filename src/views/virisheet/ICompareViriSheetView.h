#pragma once
// The comparison of the players' viri sheets after a match, as the
// post-game steps drive it: one sheet view per player added with that
// player's manual and automatic notes, then the whole comparison set up.
// Header only; the comparison screen implements it.

#include <memory>

namespace Vesko::Data {
class ViriSheetNotes;
}

namespace Vesko::View {

class ICompareViriSheetView {
public:
  virtual ~ICompareViriSheetView() = default;

  // Either set of notes may be null (a player who kept none).
  virtual void AddNewViriSheetView(std::shared_ptr<Data::ViriSheetNotes> manualNotes,
                                   std::shared_ptr<Data::ViriSheetNotes> automaticNotes) = 0;
  virtual void Setup() = 0;
};

}  // namespace Vesko::View
