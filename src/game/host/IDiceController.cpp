/*
 * Turns reported face indexes into pip values, all or nothing: one bad face rejects the whole
 * throw.
 */
#include "game/host/IDiceController.h"

namespace Vesko::View {

std::optional<std::vector<std::int32_t>> IDiceController::ReadRoll(const std::vector<int>& faceIndexes,
                                                                  std::string& why) const {
  const int dice = DieCount();
  // The empty test matters when DieCount is 0, since the sizes would then match.
  if (faceIndexes.empty() || static_cast<int>(faceIndexes.size()) != dice) {
    why = "A dice result names " + std::to_string(faceIndexes.size()) + " faces for " + std::to_string(dice) +
          " dice";
    return std::nullopt;
  }
  std::vector<std::int32_t> values;
  values.reserve(faceIndexes.size());
  for (int die = 0; die < dice; ++die) {
    const int value = GetValueForFaceIndex(die, faceIndexes[static_cast<std::size_t>(die)]);
    // An out-of-range face index reads as 0, so it is caught here too.
    if (value <= 0) {
      why = "Die " + std::to_string(die) + " has no face " + std::to_string(faceIndexes[static_cast<std::size_t>(die)]);
      return std::nullopt;
    }
    values.push_back(value);
  }
  // Drops a reason left from an earlier call.
  why.clear();
  return values;
}

}  // namespace Vesko::View
