#pragma once
// A development scene of the older viri sheet: the sheet built in code as
// its template is (header band with portraits, category blocks, rows from a
// row template, the grid, buttons, side bar and numbers sub-menu) over a
// dealt match with this device's notes system. As a scene that uses the
// sheet must, it binds the sheet after Init and computes its mode layouts
// once the sheet has its size. Used by the older sheet's tests.

#include <memory>
#include <string>

#include "tests/views/virisheet/ViriSheetModesSupport.h"

namespace Vesko::View {
class ItemView;
class ViriSheetViewOld;
}  // namespace Vesko::View

namespace ViriSheetTesting {

class OldSheetFixture : public ModesFixture {
protected:
  void SetUp() override;
  void TearDown() override;

  // The sheet of owner in a match of the given seats, this device playing
  // the owner, set up through its set-up step, bound, with its layouts
  // computed, settled in its default mode and the records cleared.
  // The owner's assistant mode decides which tools there are ("Manual":
  // all of them).
  Vesko::View::ViriSheetViewOld* StartedOldSheet(int players, const std::string& owner,
                                                 const std::string& assistantMode = "Manual");
  // The sheet built, initialised and bound, not yet set up.
  Vesko::View::ViriSheetViewOld* BoundOldSheet(int players, const std::string& owner,
                                               const std::string& assistantMode = "Manual");
  // Frames of dt seconds for the sheet and the notes system.
  void Frames(int frames, float dt = 0.02f);

  Vesko::View::ViriSheetViewOld* view = nullptr;
  std::string owner;
};

}  // namespace ViriSheetTesting
