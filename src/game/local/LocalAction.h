#pragma once
// A per-device action of the notes system: it changes only this device's
// local data (its private notes), never the match state, and never travels
// with the match's messages. This is the seam the notes system fills with
// its local actions and their presentation.

#include <memory>
#include <string>

namespace Vesko {
class LocalGameData;
}
namespace Vesko::Data {
class GameData;
}

namespace Vesko {

class LocalAction {
public:
  virtual ~LocalAction() = default;
  // The match state is only read.
  virtual void Do(LocalGameData& localGameData, const Data::GameData& readonlyGameData) = 0;
  virtual std::string ToString() const = 0;
};

}  // namespace Vesko
