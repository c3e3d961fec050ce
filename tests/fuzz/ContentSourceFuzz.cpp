// The content tool's readers of authored sources, as a content build reads
// them: the first byte picks the reader (a record file, taken on to the
// game's record objects; a text table; a board map), the rest is the file.
// Any text ends as records or reported faults, never as a fault of the tool,
// and every reported fault is one bounded line.

#include <cstdint>
#include <sstream>
#include <string>

#include "content/tools/BoardCompiler.h"
#include "content/tools/Diagnostics.h"
#include "content/tools/RecordBuilder.h"
#include "content/tools/RecordSource.h"
#include "content/tools/TextTable.h"
#include "core/datastore/MetadataCollectionFile.h"
#include "game/content/ContentTypes.h"
#include "support/FuzzSupport.h"

using namespace Vesko::ContentBuild;

namespace {

// A printed fault quotes at most about a kilobyte of the source; its file
// name and wording add little.
constexpr std::size_t kLongestLine = 1200;

void CheckPrinted(const Diagnostics& diag) {
  std::ostringstream printed;
  diag.Print(printed);
  std::istringstream lines(printed.str());
  std::size_t count = 0;
  for (std::string line; std::getline(lines, line); ++count)
    if (line.size() > kLongestLine) Fuzz::Fail("a fault is printed as an unbounded line");
  if (count != diag.Messages().size()) Fuzz::Fail("a fault is printed over more than one line");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Init();
  // The record classes, registered as the content tool registers them.
  static const bool registered = [] {
    Qzt::DataStore::RegisterDataStoreTypes();
    Vesko::DataStore::RegisterContentTypes();
    return true;
  }();
  (void)registered;
  if (size == 0) return 0;
  const std::string text(Fuzz::Text(data + 1, size - 1));
  Diagnostics diag;
  switch (data[0] % 3) {
    case 0: {
      const RecordFile file = RecordSource::Parse(text, "fuzz.rec", diag);
      for (const SourceRecord& record : file.records) (void)RecordSource::ResolveDefaults(record, file.path);
      if (!file.objectPath.empty()) {
        (void)RecordBuilder::BuildObject(file, diag);
      } else if (!file.collectionType.empty()) {
        (void)RecordBuilder::BuildRecords(file, diag);
      }
      break;
    }
    case 1: {
      TextTable table;
      table.Parse(text, "fuzz.txt", diag);
      (void)table.ToJson();
      break;
    }
    case 2: {
      const auto board = BoardCompiler::Compile(text, "board.map", diag);
      if (board && !diag.HasErrors()) (void)BoardCompiler::FindPath(*board, 0, 1);
      break;
    }
  }
  CheckPrinted(diag);
  return 0;
}
