/*
 * Reads the text of a record file line by line into a RecordFile, and replaces the placeholders of
 * a record's defaults in a separate, later step. Parse carries the open record from line to line:
 * directives come first, a header opens a record and field lines fill it. When a record closes,
 * the defaults it did not set are appended with their placeholders still in place. ResolveDefaults
 * then tells those from the record's own fields by source location alone, so the locations are
 * working data and not just message text. Faults go to diag and reading carries on.
 */
#include "content/tools/RecordSource.h"

#include <algorithm>
#include <sstream>

#include "content/tools/TextUtil.h"
#include "engine/core/Text.h"
#include "engine/json/Archive.h"

namespace Vesko::ContentBuild {

// The pointer leads into fields, so it must not be kept across an addition to them.
const SourceField* SourceRecord::Find(const std::string& name) const {
  for (const SourceField& f : fields)
    if (f.name == name) return &f;
  return nullptr;
}

std::vector<SourceField> RecordSource::ResolveDefaults(const SourceRecord& record, const std::string& fileName) {
  // A default stands above the first record of its file; everything else is the record's own.
  auto isDefault = [&](const SourceField& f) {
    return f.where.line != 0 && f.where.file == fileName && f.where.line < record.where.line;
  };
  std::vector<SourceField> fields;
  for (const SourceField& f : record.fields) {
    SourceField resolved = f;
    if (isDefault(f)) {
      // With a default "Icon = {id}_{Theme}", record A with its own "Theme = Red" gets "A_Red".
      // Only own fields are substituted, so a placeholder naming another default stays as written.
      resolved.value = ReplaceAll(f.value, "{id}", record.id);
      for (const SourceField& own : record.fields)
        if (!isDefault(own)) resolved.value = ReplaceAll(resolved.value, "{" + own.name + "}", own.value);
    }
    fields.push_back(std::move(resolved));
  }
  return fields;
}

namespace {

// A value nesting deeper than the game's own JSON reader goes: no record
// needs it, and the readers of the values would have to walk it.
bool TooDeep(const SourceField& field, Diagnostics& diag) {
  if (BracketDepth(field.value, Engine::Json::kMaxDepth) <= Engine::Json::kMaxDepth) return false;
  diag.Error(field.where, "the value of " + field.name + " nests deeper than " +
                              std::to_string(Engine::Json::kMaxDepth) + " levels");
  return true;
}

}  // namespace

RecordFile RecordSource::Parse(const std::string& text, const std::string& fileName, Diagnostics& diag) {
  RecordFile file;
  file.path = fileName;
  std::vector<SourceField> defaults;
  // An editor's byte order mark is no part of the first line.
  std::istringstream in(std::string(SkipByteOrderMark(text)));
  std::string line;
  int lineNo = 0;
  SourceRecord* current = nullptr;
  SourceField* continuing = nullptr;

  auto finish = [&]() {
    if (!current) return;
    // Of two defaults with the same name the first wins, since Find already sees it when the
    // second comes up. The copies keep the directive's location, which lies above the header.
    for (const SourceField& d : defaults)
      if (!current->Find(d.name)) current->fields.push_back(d);
  };

  while (std::getline(in, line)) {
    // Counted before any line is skipped, so that locations match the file.
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const SourceLocation where{fileName, lineNo};
    if (const auto bad = Engine::Text::InvalidUtf8At(line)) {
      diag.Error(where, "the line is not valid UTF-8 (byte " + std::to_string(*bad + 1) + " of the line)");
      continue;
    }
    const std::string trimmed = Trim(line);
    if (continuing) {
      // Blank and comment lines do not end a continued value. Other lines are taken as value text
      // even if they start with '[' or '@': "A," followed by "B" gives "A, B".
      if (trimmed.empty() || trimmed[0] == '#') continue;
      continuing->value += " " + trimmed;
      if (trimmed.back() != ',') continuing = nullptr;
      continue;
    }
    if (trimmed.empty() || trimmed[0] == '#') continue;

    if (trimmed[0] == '@') {
      // A default placed after a header would no longer lie above every record, which
      // ResolveDefaults relies on.
      if (current) {
        diag.Error(where, "directives belong before the first record");
        continue;
      }
      auto words = SplitWords(trimmed);
      const std::string directive = words[0];
      const std::string rest = Trim(trimmed.substr(directive.size()));
      if (directive == "@collection") {
        file.collectionType = rest;
        file.collectionWhere = where;
      } else if (directive == "@class") {
        file.recordClass = rest;
      } else if (directive == "@collectionclass") {
        file.collectionClass = rest;
      } else if (directive == "@group") {
        file.group = rest;
      } else if (directive == "@object") {
        file.objectPath = rest;
        file.collectionWhere = where;
      } else if (directive == "@default") {
        auto eq = rest.find('=');
        if (eq == std::string::npos) {
          diag.Error(where, "expected '@default <field> = <value>'");
          continue;
        }
        SourceField field{Trim(rest.substr(0, eq)), Trim(rest.substr(eq + 1)), where};
        // Checked here because the pass at the end skips fields from above the header; a bad
        // default is thus reported once, not once per record.
        if (!TooDeep(field, diag)) defaults.push_back(std::move(field));
      } else {
        diag.Error(where, "unknown directive " + directive);
      }
      if (rest.empty() && directive != "@group") diag.Error(where, directive + " needs a value");
      continue;
    }

    if (trimmed.front() == '[') {
      if (trimmed.back() != ']') {
        diag.Error(where, "a record header is '[<unique id>]'");
        continue;
      }
      // The closing record must get its defaults before the push_back below, which may move the
      // records and leave current dangling until it is set again.
      finish();
      std::string inner = Trim(trimmed.substr(1, trimmed.size() - 2));
      SourceRecord record;
      record.where = where;
      // The spaces are part of the separator: "[A:B]" is the id "A:B", while "[A : B]" is id A
      // with class B.
      if (auto colon = inner.find(" : "); colon != std::string::npos) {
        record.className = Trim(inner.substr(colon + 3));
        inner = Trim(inner.substr(0, colon));
      }
      record.id = inner;
      if (record.id.empty()) diag.Error(where, "a record needs a unique id");
      file.records.push_back(std::move(record));
      current = &file.records.back();
      continue;
    }

    // Only the first '=' separates, so "F = x=y" gives F the value "x=y".
    auto eq = trimmed.find('=');
    if (eq == std::string::npos) {
      diag.Error(where, "expected '<field> = <value>'");
      continue;
    }
    if (!current) {
      diag.Error(where, "a field outside any record; start one with '[<unique id>]'");
      continue;
    }
    SourceField field{Trim(trimmed.substr(0, eq)), Trim(trimmed.substr(eq + 1)), where};
    if (field.name.empty()) {
      diag.Error(where, "a field needs a name");
      continue;
    }
    // The first value stands and the repeated one is dropped.
    if (current->Find(field.name)) {
      diag.Error(where, "field " + field.name + " is set twice in " + current->id);
      continue;
    }
    current->fields.push_back(std::move(field));
    if (!current->fields.back().value.empty() && current->fields.back().value.back() == ',')
      continuing = &current->fields.back();
  }
  finish();
  if (continuing) diag.Error({fileName, lineNo}, "the value of " + continuing->name + " ends in ','");
  // Checked once whole (a value may go on over lines); a refused value is
  // dropped so that nothing after reads it.
  for (SourceRecord& record : file.records)
    std::erase_if(record.fields, [&](const SourceField& f) { return f.where.line >= record.where.line && TooDeep(f, diag); });
  if (file.collectionType.empty() && file.objectPath.empty())
    diag.Error({fileName, 0}, "the file names no collection (@collection <record kind>)");
  return file;
}

}  // namespace Vesko::ContentBuild
