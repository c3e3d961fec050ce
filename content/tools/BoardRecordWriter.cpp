/*
 * Copies a compiled board field by field into a newly made game record, keeping the order of
 * squares, areas, doors and paths. Source locations, map keys and the authored flag of a path stay
 * behind.
 */
#include "content/tools/BoardRecordWriter.h"

#include "game/content/Board.h"

namespace Vesko::ContentBuild {

std::shared_ptr<DataStore::Board> BoardRecordWriter::ToRecord(const BoardModel& board) {
  using DataStore::Board;
  auto record = std::make_shared<Board>();
  record->Init(board.id);
  // The flags cross as a bare cast, so the numbers in SpaceType have to equal those of
  // EBoardSpaceType.
  for (const BoardSquare& s : board.spaces)
    record->Spaces.push_back({s.id, static_cast<DataStore::EBoardSpaceType>(s.type)});
  for (const BoardArea& a : board.areas) {
    Board::Area area;
    area.AreaName = a.name;
    area.AreaColour = Engine::Color(a.colour.r, a.colour.g, a.colour.b, a.colour.a);
    area.Spaces = a.spaces;
    for (const BoardPassage& d : a.doors) area.Doors.push_back({d.a, d.b});
    for (const BoardPassage& p : a.passages) area.Passages.push_back({p.a, p.b});
    area.AdjacentAreas = a.adjacentAreas;
    area.LabelLocation = a.labelLocation;
    // A corridor takes the record's default here, whatever the model holds for it.
    area.NeighbouringRooms = a.isCorridor ? std::vector<std::string>(Board::Area::kDefaultNeighbouringRooms)
                                          : a.neighbouringRooms;
    for (const BoardPath& p : a.computedPaths) area.ComputedPaths.emplace_back(p.destination, p.path);
    record->Areas.push_back(std::move(area));
  }
  record->BoundsLower = board.boundsLower;
  record->BoundsUpper = board.boundsUpper;
  return record;
}

}  // namespace Vesko::ContentBuild
