/*
 * Turns the text fields of source records into objects of the game's classes. Build compares each
 * field with the JSON of a default object, tries the possible readings of its text on the class
 * itself, and then reads the whole record at once; jagged arrays, which that JSON does not show,
 * are set on the finished object. BuildRecords does this for a file of records, initialises each
 * one and checks its id, while BuildObject handles a file with a single stored object. Faults go
 * to the diagnostics with their source place, and a record with a fault is left out.
 */
#include "content/tools/RecordBuilder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <set>

#include "content/tools/TextUtil.h"
#include "core/datastore/ImportableDatalet.h"
#include "core/datastore/Metadata.h"
#include "core/datastore/MetadataMultidimensionalArrays.h"
#include "engine/core/Text.h"
#include "engine/json/Archive.h"
#include "engine/json/TypeRegistry.h"

namespace Vesko::ContentBuild {

namespace {

using Json = Engine::Json::Value;

// Kinds whose unique id is their Name: the section header names both.
const std::set<std::string> kNamedById = {"AIConfig",       "AIThinkingTimes",        "BotsConfig",
                                          "GameDifficulty", "ViriSheetAssistantMode", "CardDeck"};

// How much of a bad value an error line shows.
constexpr std::size_t kValueExcerpt = 120;

// An optional sign, then digits only.
bool IsIntegerText(std::string_view text) {
  // One sign is dropped, so "+5" passes while "-" alone leaves nothing and fails.
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

Engine::Json::Options TypedOptions() {
  Engine::Json::Options o;
  o.typeNames = true;
  return o;
}

// [SECTION] Reading through the game's classes

template <class Base>
std::unique_ptr<Base> ReadObject(const Json& value, std::string& error) {
  std::unique_ptr<Base> made;
  try {
    // The value is read as a pointer to Base, so its "$type" names the class to make; a bad value
    // throws and becomes the error text.
    Engine::Json::FromValueWith(value, TypedOptions(), &Engine::Json::VisitThunk<std::unique_ptr<Base>>, &made);
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
  // A value can be read without an exception and still leave the pointer empty, which callers must
  // see as an error too.
  if (!made) error = "the text holds no record";
  return made;
}

template <class Base>
Json DefaultsOf(const std::string& className) {
  // A newly created object written as JSON serves as the list of the class's fields, with their
  // default values and types. The result is null when the class does not derive from Base.
  std::unique_ptr<Engine::Json::Polymorphic> made = Engine::Json::TypeRegistry::Instance().Create(className);
  Base* typed = dynamic_cast<Base*>(made.get());
  if (!typed) return Json();
  Json value = Engine::Json::ToValueWith({}, &Engine::Json::VisitThunk<Base>, typed);
  return value;
}

std::string StripQuotes(const std::string& s) {
  // Parsing as JSON resolves escapes inside the quotes; when that fails, just the outer quotes are
  // cut off.
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') {
    try {
      return Json::parse(s).get<std::string>();
    } catch (...) {
    }
    return s.substr(1, s.size() - 2);
  }
  return s;
}

Json ScalarCandidate(const std::string& text) {
  // Integers are tried before floats, so "5" becomes the integer 5 and "5.5" a float.
  if (auto i = ParseInt(text)) return Json(*i);
  if (auto f = ParseFloat(text)) return Json(*f);
  if (text == "true") return Json(true);
  if (text == "false") return Json(false);
  return Json(text);
}

// The readings of a value's text, most natural first.
std::vector<Json> Candidates(const std::string& text) {
  std::vector<Json> out;
  // Text that parses as JSON has that one reading and no other is tried.
  if (!text.empty() && (text.front() == '[' || text.front() == '{' || text.front() == '"')) {
    try {
      out.push_back(Json::parse(text));
      return out;
    } catch (...) {
      // Not JSON after all: a text that happens to start with a bracket.
    }
    // A broken quoted text gets no reading at all, so that the error says it is not valid JSON
    // instead of accepting the stray quote as text.
    if (text.front() == '"') return out;
  }
  // An empty value may stand for an empty text, an empty list or null, in that order.
  if (text.empty()) {
    out.push_back(Json(""));
    out.push_back(Json::array());
    out.push_back(Json());
    return out;
  }
  // Plain text comes first, so a field that accepts text keeps "12" as it is; the number is tried
  // only after the text was refused.
  out.push_back(Json(text));
  if (auto i = ParseInt(text)) out.push_back(Json(*i));
  if (auto f = ParseFloat(text)) out.push_back(Json(*f));
  if (text == "true" || text == "false") out.push_back(Json(text == "true"));
  std::vector<std::string> items = SplitTopLevel(text);
  Json strings = Json::array(), scalars = Json::array();
  for (const std::string& item : items) {
    strings.push_back(StripQuotes(item));
    scalars.push_back(ScalarCandidate(StripQuotes(item)));
  }
  // Lists of texts come before lists of typed items for the same reason: a list that takes texts
  // keeps "1, 2" as two texts.
  out.push_back(strings);
  out.push_back(scalars);
  // A small object written as its numbers in order ("3, 4" for a square).
  Json numbers = Json::array();
  bool allNumbers = !items.empty();
  for (const std::string& item : items) {
    auto f = ParseFloat(item);
    if (!f) {
      allNumbers = false;
      break;
    }
    numbers.push_back(*f);
  }
  // "3, 4" becomes {"$numbers": [3.0, 4.0]}, a marker that ShapeObject must replace before the
  // class reads it.
  if (allNumbers) out.push_back(Json::object({{"$numbers", numbers}}));
  return out;
}

// Replaces the numbers marker with an object of the default's keys.
bool ShapeObject(Json& candidate, const Json& defaultValue) {
  // Candidates without the marker pass unchanged; false tells the caller to skip this candidate.
  if (!candidate.is_object() || !candidate.contains("$numbers")) return true;
  if (!defaultValue.is_object()) return false;
  const Json numbers = candidate["$numbers"];
  std::vector<std::string> keys;
  for (auto it = defaultValue.begin(); it != defaultValue.end(); ++it)
    if (it.key() != "$type") keys.push_back(it.key());
  // One number is needed for each key: with a default of {"x": 0, "y": 0} the numbers 3 and 4 fill
  // x and y, while three numbers do not fit.
  if (keys.size() != numbers.size()) return false;
  Json shaped = Json::object();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const Json& d = defaultValue[keys[i]];
    const double v = numbers[i].get<double>();
    // The numbers were parsed as floats; the default's type decides which of them go back to being
    // integers.
    if (d.is_number_integer() || d.is_number_unsigned())
      shaped[keys[i]] = static_cast<std::int64_t>(v);
    else
      shaped[keys[i]] = v;
  }
  candidate = shaped;
  return true;
}

// The value a class writes back for one field after reading it.
template <class Base>
Json WrittenBack(const std::string& className, const std::string& field, const Json& value) {
  // The field is read alone into a new object and written out again, which shows the form the
  // class itself gives the value. Null means it was refused or is not written.
  Json single = Json::object();
  single["$type"] = className;
  single[field] = value;
  std::string error;
  std::unique_ptr<Base> made = ReadObject<Base>(single, error);
  if (!made) return Json();
  const Json written = Engine::Json::ToValueWith({}, &Engine::Json::VisitThunk<Base>, made.get());
  return written.contains(field) ? written[field] : Json();
}

// The number of a flags field written as member names joined with commas.
template <class Probe, class Back>
std::optional<std::int64_t> FlagsValue(const std::string& text, Probe probe, Back back) {
  const std::vector<std::string> items = SplitTopLevel(text);
  // A single name was already tried as plain text by the caller, so this is only for two or more.
  if (items.size() < 2) return std::nullopt;
  std::int64_t combined = 0;
  for (const std::string& item : items) {
    std::string error;
    // Every name must be accepted by itself, or the text is not a flags value.
    if (!probe(Json(item), error)) return std::nullopt;
    const Json written = back(Json(item));
    if (written.is_number_integer()) {
      combined |= written.get<std::int64_t>();
      continue;
    }
    // Written by name: find the single bit that reads back as that name.
    bool matched = false;
    // Each single bit is written back until one gives the same name: a name of value 4 is found at
    // bit 2. With another name of value 1 the combined number is 5.
    for (int bit = 0; bit < 32 && !matched; ++bit)
      if (back(Json(std::int64_t(1) << bit)) == written) combined |= std::int64_t(1) << bit, matched = true;
    // A name that matches none of the 32 bits, such as one for a combination, ends the attempt.
    if (!matched) return std::nullopt;
  }
  std::string error;
  // The class must also accept the combined number, not only its parts.
  if (!probe(Json(combined), error)) return std::nullopt;
  return combined;
}

struct Location {
  std::vector<SourceField> fields;
  SourceLocation header;
  SourceLocation Of(const std::string& field) const {
    for (const SourceField& f : fields)
      if (f.name == field) return f.where;
    return header;
  }
  // The field a reflection error names ("JSON error at .Value: ...").
  SourceLocation OfError(const std::string& error) const {
    std::size_t best = std::string::npos;
    SourceLocation where = header;
    for (const SourceField& f : fields) {
      // The earliest mention in the error wins, so for ".Value.Count" the line of Value is given
      // even when Count is a field too. With no mention the section header is used.
      const std::size_t at = error.find("." + f.name);
      if (at != std::string::npos && (best == std::string::npos || at < best)) best = at, where = f.where;
    }
    return where;
  }
};

std::string ShortError(const std::string& error) {
  // "JSON error at .Field: message" reads better without the prefix.
  const std::string prefix = "JSON error at ";
  if (StartsWith(error, prefix)) return error.substr(prefix.size());
  return error;
}

// Builds the JSON of one record (or object) from its source fields. The
// jagged fields of the class, which its JSON does not show, are returned
// as texts to set on the object afterwards.
template <class Base>
std::unique_ptr<Base> Build(const std::string& className, const std::string& kind, const SourceRecord& record,
                            const std::string& fileName, Diagnostics& diag) {
  auto& registry = Engine::Json::TypeRegistry::Instance();
  // An unknown class name is caught here, before an object is created from it.
  if (!registry.Contains(className)) {
    diag.Error(record.where, "unknown record class '" + className + "' for " + record.id);
    return nullptr;
  }
  const Json defaults = DefaultsOf<Base>(className);
  // The class exists but does not derive from Base, for instance a stored object's class used for
  // a record.
  if (!defaults.is_object()) {
    diag.Error(record.where, "'" + className + "' is not a class of this kind of content");
    return nullptr;
  }
  const std::string shortName = Qzt::DataStore::Metadata::ShortTypeName(className);

  // Jagged fields the class keeps out of its JSON.
  std::set<std::string> jagged;
  {
    // A throwaway object describes its fields; a class without the jagged array interface leaves
    // the set empty.
    std::unique_ptr<Engine::Json::Polymorphic> probe = registry.Create(className);
    if (auto* arrays = dynamic_cast<Qzt::DataStore::MetadataMultidimensionalArrays*>(probe.get())) {
      const Qzt::DataStore::ImportFieldTable table = arrays->DescribeFields();
      for (const auto& f : table.Fields())
        if (f.IsJaggedArray) jagged.insert(f.Name);
    }
  }
  auto hasField = [&](const std::string& name) { return defaults.contains(name) || jagged.count(name); };

  // The record's own fields first, then the file's defaults it left out.
  const std::vector<SourceField> fields = RecordSource::ResolveDefaults(record, fileName);
  Location location{fields, record.where};

  Json object = Json::object();
  object["$type"] = className;
  // The id comes from the section header, and only for classes that have the field.
  if (defaults.contains("UniqueId")) object["UniqueId"] = record.id;
  std::vector<std::pair<std::string, std::string>> jaggedTexts;
  // Faults clear this flag instead of returning, so one run reports every bad field of the record.
  bool ok = true;

  // Reads an object with this one field set and the rest at their defaults, so a failure can be
  // blamed on the field.
  auto probeField = [&](const std::string& name, const Json& value, std::string& error) {
    Json single = Json::object();
    single["$type"] = className;
    single[name] = value;
    return ReadObject<Base>(single, error) != nullptr;
  };

  for (const SourceField& field : fields) {
    if (field.name == "UniqueId") {
      diag.Error(field.where, "the unique id is the section header; remove the UniqueId field");
      ok = false;
      continue;
    }
    const std::string parameters = field.name + "Parameters";
    // A field F is a call column when the class has both F and FParameters; this is tested before
    // the jagged and plain cases, which would treat the text as a simple value.
    if (hasField(field.name) && hasField(parameters)) {
      // A call column.
      std::vector<std::string> calls = SplitTopLevel(field.value);
      // The three lists run in step: "Give(a,b), Wait" gives the names Give and Wait, the texts
      // "Give(a,b)" and "Wait()", and the parameters [a, b] and [].
      Json names = Json::array(), texts = Json::array(), params = Json::array();
      bool callsOk = true;
      for (const std::string& text : calls) {
        RecordBuilder::Call call;
        if (!RecordBuilder::ParseCall(text, call)) {
          diag.Error(field.where, "'" + Engine::Text::Excerpt(text, kValueExcerpt) + "' is not a call like Name(a, b)");
          callsOk = false;
          continue;
        }
        names.push_back(call.name);
        texts.push_back(call.text);
        Json p = Json::array();
        for (const std::string& s : call.parameters) p.push_back(s);
        params.push_back(p);
      }
      if (!callsOk) {
        ok = false;
        continue;
      }
      // The default's form decides: a field that is not a list holds one call, with a flat list of
      // parameters.
      const bool single = defaults.contains(field.name) && !defaults[field.name].is_array();
      if (single) {
        if (names.size() > 1) {
          diag.Error(field.where, field.name + " takes one call, not " + std::to_string(names.size()));
          ok = false;
          continue;
        }
        // An empty column is allowed and clears the call to an empty name without parameters.
        object[field.name] = names.empty() ? Json("") : names[0];
        object[parameters] = names.empty() ? Json::array() : params[0];
      } else {
        object[field.name] = names;
        // Parameters kept out of the class's JSON wait as text until the object exists.
        if (jagged.count(parameters))
          jaggedTexts.push_back({parameters, params.dump()});
        else
          object[parameters] = params;
        if (defaults.contains(field.name + "Strings")) object[field.name + "Strings"] = texts;
      }
      std::string error;
      // Only the names are tried here; the parameters are read later, with the whole record or
      // from the jagged texts.
      if (!probeField(field.name, object[field.name], error)) {
        diag.Error(field.where, ShortError(error));
        ok = false;
      }
      continue;
    }
    // The raw text is kept and parsed by the field itself at the end, so its faults show up only
    // if the other fields are good.
    if (jagged.count(field.name)) {
      jaggedTexts.push_back({field.name, field.value});
      continue;
    }
    if (!defaults.contains(field.name)) {
      diag.Error(field.where, shortName + " has no field '" + field.name + "'");
      ok = false;
      continue;
    }
    std::string firstError, numberError;
    bool found = false;
    // The first reading the class accepts is taken, so the order in Candidates decides between
    // them. Each is a copy, as ShapeObject rewrites it.
    for (Json candidate : Candidates(field.value)) {
      if (!ShapeObject(candidate, defaults[field.name])) continue;
      std::string error;
      if (probeField(field.name, candidate, error)) {
        object[field.name] = candidate;
        found = true;
        break;
      }
      // The first error belongs to the most natural reading; the first from a number is kept
      // apart, as it explains a numeric value better.
      if (firstError.empty()) firstError = error;
      if (numberError.empty() && candidate.is_number()) numberError = error;
    }
    if (!found) {
      // Flags written as names joined with commas ("General, Ambient").
      std::string ignored;
      // Flags are tried last, since a comma list may be a real list for the class and then has
      // been accepted above.
      if (auto flags = FlagsValue(field.value, [&](const Json& v, std::string& e) { return probeField(field.name, v, e); },
                                  [&](const Json& v) { return WrittenBack<Base>(className, field.name, v); })) {
        object[field.name] = *flags;
        found = true;
      }
    }
    if (!found) {
      // A number is reported as the number it is, not as the text it also is.
      const std::string why = IsIntegerText(field.value) && !ParseInt(field.value)
                                  ? "the integer does not fit in 64 bits"
                              : !numberError.empty() ? ShortError(numberError)
                              : firstError.empty()   ? "not valid JSON"
                                                     : ShortError(firstError);
      diag.Error(field.where, "bad value '" + Engine::Text::Excerpt(field.value, kValueExcerpt) + "' for " + shortName +
                                  "." + field.name + ": " + why);
      ok = false;
    }
  }
  // The id fills in the name only when neither the record nor the file's defaults gave one.
  if (kNamedById.count(kind) && defaults.contains("Name") && !object.contains("Name")) object["Name"] = record.id;
  if (!ok) return nullptr;

  // Fields that pass one by one can still fail together, so the whole record is read again; the
  // error text is then used to find the line.
  std::string error;
  std::unique_ptr<Base> made = ReadObject<Base>(object, error);
  if (!made) {
    diag.Error(location.OfError(error), record.id + ": " + ShortError(error));
    return nullptr;
  }
  if (!jaggedTexts.empty()) {
    auto* arrays = dynamic_cast<Qzt::DataStore::MetadataMultidimensionalArrays*>(made.get());
    // The table is taken from the finished object, not the earlier probe, so that the texts are
    // read into the object that is returned.
    const Qzt::DataStore::ImportFieldTable table = arrays->DescribeFields();
    for (const auto& [name, text] : jaggedTexts) {
      try {
        // Find is used without a test because each name was collected from the table of the same
        // class.
        table.Find(name)->ReadJson(text);
      } catch (const std::exception& e) {
        diag.Error(location.Of(name), "bad value for " + shortName + "." + name + ": " + ShortError(e.what()));
        return nullptr;
      }
    }
  }
  return made;
}

}  // namespace

SourceLocation BuiltRecord::FieldLocation(const std::string& field) const {
  // Only the record's own fields are kept here, so a value taken from the file's defaults is
  // located at the section header.
  for (const SourceField& f : fields)
    if (f.name == field) return f.where;
  return where;
}

// The kind "Card" gives "Vesko.DataStore.Card, Vesko".
std::string RecordBuilder::DefaultRecordClass(const std::string& kind) { return "Vesko.DataStore." + kind + ", Vesko"; }

bool RecordBuilder::ParseCall(const std::string& text, Call& call) {
  const std::string t = Trim(text);
  const std::size_t open = t.find('(');
  // Clearing the result first keeps parameters of an earlier call out of it, but a refused text
  // may leave it partly filled.
  call = {};
  if (open == std::string::npos) {
    // A bare name counts as a call without parameters; a space, comma or closing bracket in it
    // means the text is something else.
    if (t.empty() || t.find_first_of(" ,)") != std::string::npos) return false;
    call.name = t;
    call.text = t + "()";
    return true;
  }
  if (t.back() != ')') return false;
  call.name = Trim(t.substr(0, open));
  if (call.name.empty()) return false;
  // Two characters are taken off for the brackets: in "Give(a,b)" the bracket is at 4 and the size
  // is 9, which leaves the 3 characters "a,b".
  const std::string inside = t.substr(open + 1, t.size() - open - 2);
  for (const std::string& p : SplitTopLevel(inside)) call.parameters.push_back(StripQuotes(p));
  call.text = call.name + "(";
  // The text is put together anew from the unquoted parameters, with bare commas between them, so
  // different spellings of a call give one form.
  for (std::size_t i = 0; i < call.parameters.size(); ++i) call.text += (i ? "," : "") + call.parameters[i];
  call.text += ")";
  return true;
}

std::vector<BuiltRecord> RecordBuilder::BuildRecords(const RecordFile& file, Diagnostics& diag) {
  std::vector<BuiltRecord> out;
  std::set<std::string> ids;
  for (const SourceRecord& record : file.records) {
    // The section's own class goes before the file's class, and the kind's default class is used
    // when neither is given.
    const std::string className = !record.className.empty() ? record.className
                                  : !file.recordClass.empty() ? file.recordClass
                                                              : DefaultRecordClass(file.collectionType);
    std::unique_ptr<Qzt::DataStore::Metadata> made =
        Build<Qzt::DataStore::Metadata>(className, file.collectionType, record, file.path, diag);
    // Build has already reported the fault; the other records of the file are still built.
    if (!made) continue;
    // The import initialised every record it made; derived values are stored.
    made->Init(record.id);
    // Init may derive the id from the fields, so the check has to come after it. A section whose
    // name differs from that id is refused, and the error gives the name to use.
    if (made->UniqueId != record.id) {
      diag.Error(record.where, "the record's unique id would be '" + made->UniqueId +
                                   "' (derived from its fields); name the section [" + made->UniqueId + "]");
      continue;
    }
    out.push_back({std::shared_ptr<Qzt::DataStore::Metadata>(std::move(made)), record.where, record.fields});
  }
  return out;
}

std::shared_ptr<Qzt::DataStore::ImportableDatalet> RecordBuilder::BuildObject(const RecordFile& file,
                                                                             Diagnostics& diag) {
  if (file.records.size() != 1) {
    diag.Error(file.collectionWhere, "a stored object file holds exactly one section, not " +
                                         std::to_string(file.records.size()));
    return nullptr;
  }
  if (file.recordClass.empty()) {
    diag.Error(file.collectionWhere, "a stored object file names its class (@class <type name>)");
    return nullptr;
  }
  // The empty kind matches none of the kinds named by id, so no Name is filled in from the section
  // header. Init is not called here, unlike for records.
  std::unique_ptr<Qzt::DataStore::ImportableDatalet> made =
      Build<Qzt::DataStore::ImportableDatalet>(file.recordClass, "", file.records[0], file.path, diag);
  // After a failed build the pointer is empty, and the caller gets an empty shared pointer.
  return std::shared_ptr<Qzt::DataStore::ImportableDatalet>(std::move(made));
}

}  // namespace Vesko::ContentBuild
