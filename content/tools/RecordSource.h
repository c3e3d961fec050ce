#pragma once
// Reads a record file (".rec"): the authored form of one content collection,
// one section per record, one line per field.
//
//   # The suspects of Harrowmere.
//   @collection Suspect                 record kind (required)
//   @default ThemeId = Harrowmere       a field every record of the file gets unless it sets it
//
//   [Harrowmere_Vantreece]              the record's unique id
//   Name = Vantreece
//   Colour = #b0412e
//   AmbientSounds = SFX_A, SFX_B        lists are separated by commas
//   UnlockedBy = CaseFileSuspectComplete(Harrowmere_Vantreece)
//
// Further directives: "@class <type name>" the class of the file's records
// (default: the game's record class named like the kind), "@collectionclass
// <type name>", "@group <name>" (a grouped collection), and "@object <path>"
// for a file that holds one stored object (no collection) saved under that
// path. A section header may name a class for its record alone:
// "[Id : Vesko.DataStore.Other, Vesko]". A value ending in "," continues on
// the next line. A value in double quotes is a JSON string; one starting with
// "[" or "{" is JSON.

#include <map>
#include <string>
#include <vector>

#include "content/tools/Diagnostics.h"

namespace Vesko::ContentBuild {

struct SourceField {
  std::string name;
  std::string value;
  SourceLocation where;
};

struct SourceRecord {
  std::string id;
  std::string className;  // empty: the file's default
  SourceLocation where;
  std::vector<SourceField> fields;  // as written, then the file's defaults it did not set

  const SourceField* Find(const std::string& name) const;
};

struct RecordFile {
  std::string path;  // as reported in messages
  std::string collectionType;
  std::string collectionClass;  // empty: the plain collection
  std::string group;
  std::string recordClass;      // empty: "Vesko.DataStore.<collectionType>, Vesko"
  std::string objectPath;       // non-empty for a stored object file
  SourceLocation collectionWhere;
  std::vector<SourceRecord> records;
};

class RecordSource {
public:
  // Faults go to diag; what could be read is returned.
  static RecordFile Parse(const std::string& text, const std::string& fileName, Diagnostics& diag);
  // The record's fields as they take effect: its own, then the file's
  // defaults it left out with "{id}" and "{<Field>}" replaced by the record's
  // id and its own fields' values.
  static std::vector<SourceField> ResolveDefaults(const SourceRecord& record, const std::string& fileName);
};

}  // namespace Vesko::ContentBuild
