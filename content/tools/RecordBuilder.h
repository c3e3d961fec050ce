#pragma once
// Turns the records of a record file into the game's record objects, through
// the game's own classes and their JSON reflection, so that what the content
// build writes is exactly what the game reads.
//
// A field's text is read by what the field holds: a text field takes it as
// it is; numbers, flags and enumeration members (by name) are parsed; lists
// are split at commas; colours take "#rrggbb". A field F with a sibling
// "FParameters" is a call column: "Name(p1, p2), Other()" fills F with the
// names, FParameters with the parameter texts and, when the class has one,
// FStrings with the calls as written. Records whose id is their Name get the
// Name from the section header, and every record's Init runs last, as the
// import did, so derived values (masks, ids) are stored with it.

#include <memory>
#include <string>
#include <vector>

#include "content/tools/Diagnostics.h"
#include "content/tools/RecordSource.h"

namespace Qzt::DataStore {
class Metadata;
class ImportableDatalet;
}  // namespace Qzt::DataStore

namespace Vesko::ContentBuild {

struct BuiltRecord {
  std::shared_ptr<Qzt::DataStore::Metadata> record;
  SourceLocation where;                 // the section header
  std::vector<SourceField> fields;      // the source fields, for locating later faults
  SourceLocation FieldLocation(const std::string& field) const;  // the field's line, else the header
};

class RecordBuilder {
public:
  // The class of a record kind's records when a file names none.
  static std::string DefaultRecordClass(const std::string& kind);

  // One object per record that could be built; faults go to diag.
  static std::vector<BuiltRecord> BuildRecords(const RecordFile& file, Diagnostics& diag);
  // The single stored object of an "@object" file, or null.
  static std::shared_ptr<Qzt::DataStore::ImportableDatalet> BuildObject(const RecordFile& file, Diagnostics& diag);

  // "Name(a, b)" -> Name and its parameters; false for text that is no call.
  struct Call {
    std::string name;
    std::vector<std::string> parameters;
    std::string text;  // normalised: "Name(a,b)"
  };
  static bool ParseCall(const std::string& text, Call& call);
};

}  // namespace Vesko::ContentBuild
