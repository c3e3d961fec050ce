#pragma once
// The game's board record of a compiled board map.

#include <memory>

#include "content/tools/BoardModel.h"

namespace Vesko::DataStore {
class Board;
}

namespace Vesko::ContentBuild {

class BoardRecordWriter {
public:
  static std::shared_ptr<DataStore::Board> ToRecord(const BoardModel& board);
};

}  // namespace Vesko::ContentBuild
