/*
 * Looks for faults that span several records and reports them to a Diagnostics object, going on
 * after a fault rather than stopping. Validate makes a Checker for one call, lets Run take its
 * passes in a fixed order and compares the error count before and after. The passes share the
 * content, which they just read, and the diagnostics; none hands a result to another, so their
 * order decides the order of the messages and not what is found. A pass gathers the ids or field
 * values it needs into sets with Ids or Values, then passes the outcome of each lookup to Ref,
 * which words the message.
 */
#include "content/tools/ContentValidator.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <set>

#include "content/tools/TextUtil.h"
#include "core/datastore/Metadata.h"
#include "engine/json/EnumInfo.h"
#include "game/ai/components/AIComponentFactory.h"
#include "game/content/AIConfig.h"
#include "game/content/ExtraCaseFile.h"
#include "progression/CaseFileTaskEvaluators.h"
#include "game/content/EVeskoDataType.h"

namespace Vesko::ContentBuild {

namespace {

// The order matters: Rules also uses this list to turn a strategy stored as a number into its
// name, so a new name in the middle would shift the later ones.
const std::vector<std::string> kStrategies = {"Default", "Example_Easy", "Example_Medium", "Example_Hard", "Analysis"};
const std::vector<std::string> kCaseFilePages = {"Case", "Weapons", "Rooms", "Suspects", "PreEvent", "PostEvent"};
const std::vector<std::string> kDiceConfigs = {"Classic", "ClassicViri", "Variant"};
const std::vector<std::string> kDieNames = {"Regular", "ViriCards", "Variant"};
const std::vector<std::string> kStatuses = {"InMainMenu",       "InFriendLobby",    "InGame",           "InLobby",
                                            "RollingDice",      "MakingSuggestion", "MakingAccusation", "MakingKeyQuestion"};
const std::vector<std::string> kStatusParameters = {"GAME_MODE", "CRIME_SCENE", "ROOM_CODE"};
// Indexed by number in Rules, where the upper bound is written as 4, the length of this list.
// Change the two together.
const std::vector<std::string> kScoreComponents = {"CorrectSolution", "IncorrectAccusation", "CorrectAccusation",
                                                   "NoAccusation"};

// Exact match, so a name that differs in case alone is not found.
bool In(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

// Fields that hold a localisation key, by name.
bool IsTextKeyField(const std::string& field) {
  // Lower-casing first makes the test ignore case: a field called NameLocKey becomes namelockey
  // and matches on its ending.
  const std::string lower = ToLower(field);
  return lower.find("lockey") != std::string::npos || lower.find("localizationkey") != std::string::npos ||
         lower.find("localisationkey") != std::string::npos;
}

// Holds references, not copies, so the content set and the diagnostics must outlive it.
class Checker {
public:
  Checker(const ContentSet& content, Diagnostics& diag) : c(content), d(diag) {}

  void Run() {
    RequiredCollections();
    UniqueKeys();
    Themes();
    Cards();
    Tokens();
    Sounds();
    Rules();
    Progression();
    Presence();
    TextKeys();
  }

private:
  const ContentSet& c;
  Diagnostics& d;

  // Duplicate ids fold into one entry here, which is enough for lookups; UniqueKeys is where they
  // are reported.
  std::set<std::string> Ids(const std::string& kind) const {
    std::set<std::string> out;
    for (const BuiltRecord* r : c.RecordsOf(kind)) out.insert(r->record->UniqueId);
    return out;
  }
  std::set<std::string> Values(const std::string& kind, const std::string& field) const {
    std::set<std::string> out;
    for (const BuiltRecord* r : c.RecordsOf(kind)) out.insert(c.Text(*r, field));
    return out;
  }
  // Sound names are matched without regard to case, so whoever searches this set must pass the
  // name through ToUpper first, as Sounds does.
  std::set<std::string> UpperAudioNames() const {
    std::set<std::string> out;
    for (const BuiltRecord* r : c.RecordsOf("Audio")) out.insert(ToUpper(c.Text(*r, "Name")));
    return out;
  }
  // Does no lookup itself: the caller works out whether the target exists. The field gives both
  // the reported place and the start of the message, and the wording in what brings its own
  // article, as in "the theme".
  void Ref(const BuiltRecord& r, const std::string& field, const std::string& value, bool exists,
           const std::string& what) {
    if (!exists)
      d.Error(r.FieldLocation(field), r.record->UniqueId + "." + field + " names " + what + " '" + value +
                                          "', which does not exist");
  }
  // The theme that the game's substring lookup finds for a board id.
  const BuiltRecord* ThemeOfBoard(const std::string& boardId) const {
    // The first match in record order wins. A BoardId of Manor is found in the board ids Manor and
    // Manor_Night alike, which is the mix-up Themes reports.
    for (const BuiltRecord* t : c.RecordsOf("Theme"))
      if (boardId.find(c.Text(*t, "BoardId")) != std::string::npos) return t;
    return nullptr;
  }

  void RequiredCollections() {
    // A collection that is absent has no source line to point at, so the error carries an empty
    // location and prints as <content>.
    for (const std::string& kind : ContentValidator::RecordKinds())
      if (!c.HasCollection(kind))
        d.Error({}, "there is no collection of the record kind " + kind +
                        " (the content database needs one; add a file with '@collection " + kind + "')");
  }

  void UniqueKeys() {
    for (const std::string& kind : ContentValidator::RecordKinds()) {
      // Made anew for each kind, so two kinds may use the same id without an error from this loop.
      std::map<std::string, const BuiltRecord*> seen;
      for (const BuiltRecord* r : c.RecordsOf(kind)) {
        // The database reads a kind's records through the kind's class.
        const std::string shortName = r->record->KindName();
        if (shortName != kind)
          d.Error(r->where, "record " + r->record->UniqueId + " is a " + shortName + ", not a " + kind +
                                ", so the " + kind + " lookups cannot read it");
        // emplace leaves an existing entry alone, so the map keeps the first record with an id.
        // Three records with one id give two errors, both pointing back to the first.
        auto [it, fresh] = seen.emplace(r->record->UniqueId, r);
        if (!fresh)
          d.Error(r->where, "duplicate id " + r->record->UniqueId + " in " + kind + " (first at " +
                                it->second->where.ToString() + ")");
      }
    }
    // The card cache keys suspects, weapons and rooms together.
    std::map<std::string, std::pair<std::string, const BuiltRecord*>> cards;
    for (const char* kind : {"Suspect", "Weapon", "Room"})
      for (const BuiltRecord* r : c.RecordsOf(kind)) {
        // A repeat within one kind was already reported by the loop above, so just a clash between
        // two kinds counts here, such as a weapon with a suspect's id.
        auto [it, fresh] = cards.emplace(r->record->UniqueId, std::make_pair(std::string(kind), r));
        if (!fresh && it->second.first != kind)
          d.Error(r->where, "card id " + r->record->UniqueId + " is also the id of a " + it->second.first + " (at " +
                                it->second.second->where.ToString() + ")");
      }
    // With upper set, keys are compared in upper case, so Door and DOOR clash; the message still
    // quotes the spelling of the record.
    auto uniqueBy = [&](const std::string& kind, const std::string& field, bool upper) {
      std::map<std::string, const BuiltRecord*> seen;
      for (const BuiltRecord* r : c.RecordsOf(kind)) {
        const std::string key = upper ? ToUpper(c.Text(*r, field)) : c.Text(*r, field);
        auto [it, fresh] = seen.emplace(key, r);
        if (!fresh)
          d.Error(r->FieldLocation(field), "duplicate " + kind + "." + field + " '" + c.Text(*r, field) +
                                               "' (first at " + it->second->where.ToString() + ")");
      }
    };
    uniqueBy("Audio", "Name", true);
    uniqueBy("MatCap", "Reference", false);
    uniqueBy("Status", "Type", false);
    uniqueBy("StatusParameter", "Key", false);
    std::map<std::string, const BuiltRecord*> bundles;
    for (const BuiltRecord* r : c.RecordsOf("AOC"))
      for (const std::string& b : c.Texts(*r, "AssetBundleNames"))
        if (auto [it, fresh] = bundles.emplace(b, r); !fresh)
          d.Error(r->FieldLocation("AssetBundleNames"), "bundle " + b + " is in two add-on packages");
    // Keys stored as enumerations.
    for (const auto& [kind, field] : std::vector<std::pair<std::string, std::string>>{{"Score", "Component"},
                                                                                     {"ViriSheetNote", "Note"}}) {
      std::map<std::string, const BuiltRecord*> seen;
      for (const BuiltRecord* r : c.RecordsOf(kind)) {
        // Dumping the JSON value gives a text key whether the field holds a number or a string.
        // Records without the field share the empty key, so a second one of those is reported too.
        const std::string key = c.JsonOf(*r).contains(field) ? c.JsonOf(*r)[field].dump() : "";
        if (auto [it, fresh] = seen.emplace(key, r); !fresh)
          d.Error(r->FieldLocation(field), "a second " + kind + " record for the same " + field + " (first at " +
                                               it->second->where.ToString() + ")");
      }
    }
  }

  void Themes() {
    const std::set<std::string> boards = [&] {
      std::set<std::string> s;
      for (const BoardModel& b : c.boards) s.insert(b.id);
      return s;
    }();
    // Set by any theme whose LocationIAP is empty; the check after the loop needs at least one.
    bool defaultTheme = false;
    for (const BuiltRecord* t : c.RecordsOf("Theme")) {
      const std::string boardId = c.Text(*t, "BoardId");
      Ref(*t, "BoardId", boardId, boards.count(boardId) > 0, "the board");
      if (c.Text(*t, "LocationIAP").empty()) defaultTheme = true;
      // Boards find their theme by a substring test, in theme order.
      for (const BoardModel& b : c.boards) {
        // The theme's own board is an exact match and is skipped. What remains is a longer id that
        // contains this BoardId, for instance Manor inside Manor_Night.
        if (b.id == boardId || b.id.find(boardId) == std::string::npos) continue;
        d.Error(t->FieldLocation("BoardId"), "the BoardId '" + boardId + "' of theme " + t->record->UniqueId +
                                                 " is part of the id of board " + b.id +
                                                 ", so that board would be taken for this theme's");
      }
    }
    // The test for an empty list comes first because front() may not be called on one.
    if (!c.RecordsOf("Theme").empty() && !defaultTheme)
      d.Error(c.RecordsOf("Theme").front()->where, "no theme has an empty LocationIAP, so there is no default theme");
    // Each board's rooms are its theme's room cards, and the reverse.
    for (const BoardModel& b : c.boards) {
      // Uses the substring lookup instead of comparing ids, so the rooms are checked against the
      // theme the game would pick.
      const BuiltRecord* theme = ThemeOfBoard(b.id);
      if (!theme) {
        d.Error(b.where, "no theme names board " + b.id + " in its BoardId");
        // Without a theme there is no id to build room card ids from, so the room checks are
        // skipped for this board.
        continue;
      }
      const std::string themeId = theme->record->UniqueId;
      std::set<std::string> onBoard;
      for (const BoardArea& a : b.areas) {
        // Corridors have no card and stay out of the set, so a room card named after one is
        // reported as not on the board.
        if (a.isCorridor) continue;
        onBoard.insert(a.name);
        // With theme T1, the area Hall needs the room card T1_Hall. This relies on the id form
        // that Cards enforces, and the Name is then compared separately because the id alone does
        // not prove it.
        const BuiltRecord* room = c.Find("Room", themeId + "_" + a.name);
        if (!room)
          d.Error(a.where, "area " + a.name + " of board " + b.id + " has no room card " + themeId + "_" + a.name);
        else if (c.Text(*room, "Name") != a.name)
          d.Error(room->FieldLocation("Name"), "room " + room->record->UniqueId + " is named '" +
                                                   c.Text(*room, "Name") + "' but its board area is '" + a.name + "'");
      }
      // The reverse direction: a card of this theme whose Name was not gathered from the board's
      // areas could never be reached on it.
      for (const BuiltRecord* room : c.RecordsOf("Room"))
        if (c.Text(*room, "ThemeId") == themeId && !onBoard.count(c.Text(*room, "Name")))
          d.Error(room->where, "room " + room->record->UniqueId + " is not on board " + b.id);
    }
  }

  void Cards() {
    const std::set<std::string> themes = Ids("Theme");
    // Gathers the ids of the three card kinds while they are checked, so it must be complete
    // before the decks are looked at below.
    std::set<std::string> cards;
    for (const char* kind : {"Suspect", "Weapon", "Room"})
      for (const BuiltRecord* r : c.RecordsOf(kind)) {
        cards.insert(r->record->UniqueId);
        const std::string theme = c.Text(*r, "ThemeId");
        Ref(*r, "ThemeId", theme, themes.count(theme) > 0, "the theme");
        // Built from the record's own ThemeId and Name, so a wrong value in either shows up here
        // as well as in the id: theme T1 and Name Rope require T1_Rope.
        const std::string expected = theme + "_" + c.Text(*r, "Name");
        if (r->record->UniqueId != expected)
          d.Error(r->where, "card id " + r->record->UniqueId + " must be the theme id, '_' and its Name: " + expected);
      }
    for (const BuiltRecord* deck : c.RecordsOf("CardDeck"))
      for (const std::string& id : c.Texts(*deck, "Cards")) Ref(*deck, "Cards", id, cards.count(id) > 0, "the card");
    // A theme's deck must fit the match's 31 card bits, and have something in every category.
    for (const BuiltRecord* t : c.RecordsOf("Theme")) {
      std::map<std::string, int> counts;
      for (const char* kind : {"Suspect", "Weapon", "Room"})
        for (const BuiltRecord* r : c.RecordsOf(kind))
          if (c.Text(*r, "ThemeId") == t->record->UniqueId) ++counts[kind];
      // Indexing the map creates a missing kind with the count 0, so a theme without weapons is
      // counted properly. Six suspects, 9 weapons and 9 rooms make 24 and pass; 10, 11 and 11 make
      // 32 and fail.
      const int total = counts["Suspect"] + counts["Weapon"] + counts["Room"];
      if (counts["Suspect"] < 6 || counts["Weapon"] < 1 || counts["Room"] < 1 || total > 31)
        d.Error(t->where, "theme " + t->record->UniqueId + " has " + std::to_string(counts["Suspect"]) + " suspects, " +
                              std::to_string(counts["Weapon"]) + " weapons and " + std::to_string(counts["Room"]) +
                              " rooms; six seats need six suspects and the deck holds at most 31 cards");
    }
  }

  void Tokens() {
    const std::set<std::string> themes = Ids("Theme");
    const std::set<std::string> suspects = Ids("Suspect");
    const std::set<std::string> tokens = Ids("Token");
    for (const BuiltRecord* t : c.RecordsOf("Token")) {
      Ref(*t, "ThemeId", c.Text(*t, "ThemeId"), themes.count(c.Text(*t, "ThemeId")) > 0, "the theme");
      Ref(*t, "SuspectId", c.Text(*t, "SuspectId"), suspects.count(c.Text(*t, "SuspectId")) > 0, "the suspect");
      if (c.Text(*t, "UnlockedBy") == "CaseFileSuspectComplete") {
        const auto params = c.Texts(*t, "UnlockedByParameters");
        // The size is tested before params[0] is read; with an empty list that read would be
        // undefined.
        if (params.size() != 1)
          d.Error(t->FieldLocation("UnlockedBy"), "CaseFileSuspectComplete takes the suspect id as its one parameter");
        else
          Ref(*t, "UnlockedBy", params[0], suspects.count(params[0]) > 0, "the suspect");
      }
    }
    // Two separate demands on a suspect. The default token is found by its id alone, so T1_Red
    // needs T1_Token_Red, while the token for a computer player is found by its SuspectId and may
    // be a different record.
    for (const BuiltRecord* s : c.RecordsOf("Suspect")) {
      // The token a seat gets when it picks the suspect.
      const std::string id = ReplaceAll(s->record->UniqueId, "_", "_Token_");
      if (!tokens.count(id)) d.Error(s->where, "suspect " + s->record->UniqueId + " has no default token " + id);
      // A token whose id contains "preorder" does not count, so a suspect with such tokens and no
      // others fails even though it has tokens.
      bool forComputer = false;
      for (const BuiltRecord* t : c.RecordsOf("Token"))
        if (c.Text(*t, "SuspectId") == s->record->UniqueId && t->record->UniqueId.find("preorder") == std::string::npos)
          forComputer = true;
      if (!forComputer) d.Error(s->where, "suspect " + s->record->UniqueId + " has no token a computer player may use");
    }
  }

  void Sounds() {
    const std::set<std::string> audio = UpperAudioNames();
    // An empty name means no sound and passes. Others are looked up in upper case to fit the set,
    // while the message keeps the name as written.
    auto sound = [&](const BuiltRecord& r, const std::string& field, const std::string& name) {
      if (!name.empty()) Ref(r, field, name, audio.count(ToUpper(name)) > 0, "the sound");
    };
    for (const BuiltRecord* w : c.RecordsOf("Weapon")) sound(*w, "Sound", c.Text(*w, "Sound"));
    for (const BuiltRecord* r : c.RecordsOf("Room")) {
      for (const std::string& s : c.Texts(*r, "AmbientSounds")) sound(*r, "AmbientSounds", s);
      sound(*r, "SecretPassageEnterSound", c.Text(*r, "SecretPassageEnterSound"));
      sound(*r, "SecretPassageExitSound", c.Text(*r, "SecretPassageExitSound"));
    }
    for (const BuiltRecord* a : c.RecordsOf("Audio")) {
      // A value of nothing but blanks counts as no follow-up. The trimming serves this test alone;
      // the lookup uses the text as it stands.
      if (Trim(c.Text(*a, "FollowUpAudio")).empty()) continue;
      sound(*a, "FollowUpAudio", c.Text(*a, "FollowUpAudio"));
    }
  }

  void Rules() {
    std::set<std::string> dieNames;
    // Does two jobs: the number of faces per die, and, through its keys, the set of dice that a
    // DiceConfig may name.
    std::map<std::string, int> faces;
    for (const BuiltRecord* f : c.RecordsOf("DieFace")) {
      const std::string die = c.Text(*f, "DieName");
      if (!In(kDieNames, die)) d.Error(f->FieldLocation("DieName"), "'" + die + "' is no die name");
      ++faces[die];
    }
    // A die without any face has no entry here, so this loop cannot see it; it comes to light when
    // a DiceConfig names it below.
    for (const auto& [die, n] : faces)
      if (n != 6) d.Error({}, "die " + die + " has " + std::to_string(n) + " faces; a die has six");
    for (const BuiltRecord* cfg : c.RecordsOf("DiceConfig")) {
      const std::string type = c.Text(*cfg, "Type");
      if (!In(kDiceConfigs, type)) d.Error(cfg->FieldLocation("Type"), "'" + type + "' is no dice configuration type");
      for (const std::string& die : c.Texts(*cfg, "DiceNames"))
        Ref(*cfg, "DiceNames", die, faces.count(die) > 0, "the die");
    }
    // Taken from the records, not from kStrategies: a difficulty may name just those strategies
    // the content really defines.
    const std::set<std::string> strategies = Values("AIConfig", "Name");
    for (const BuiltRecord* a : c.RecordsOf("AIConfig")) {
      if (!In(kStrategies, c.Text(*a, "Name")))
        d.Error(a->where, "'" + c.Text(*a, "Name") + "' is no computer strategy name");
      // The game builds the strategy the same way when it loads; a record it
      // cannot build would leave its difficulty without a computer player.
      const auto* config = dynamic_cast<const DataStore::AIConfig*>(a->record.get());
      std::string error, family;
      // The built strategy is thrown away; just success matters. On failure, error supplies the
      // reason and family the field used to place the message.
      if (config && !AI::AIComponentFactory::Build(*config, error, &family))
        d.Error(a->FieldLocation(family), "strategy " + a->record->UniqueId + " does not build: " + error);
    }
    for (const BuiltRecord* g : c.RecordsOf("GameDifficulty")) {
      const Engine::Json::Value& json = c.JsonOf(*g);
      // A difficulty without the list is passed over, so the demand for six entries holds just
      // where the field is present.
      if (!json.contains("PlayerAIStrategies")) continue;
      if (json["PlayerAIStrategies"].size() != 6)
        d.Error(g->FieldLocation("PlayerAIStrategies"), "a difficulty names one strategy per seat slot: six");
      for (const auto& v : json["PlayerAIStrategies"]) {
        // An entry may be a name or an index into kStrategies, so 3 becomes Example_Hard. A number
        // out of range or another type leaves the name empty, which then goes through the same
        // lookup.
        std::string name = v.is_string() ? v.get<std::string>() : "";
        if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() < static_cast<int>(kStrategies.size()))
          name = kStrategies[v.get<int>()];
        Ref(*g, "PlayerAIStrategies", name, strategies.count(name) > 0, "the strategy");
      }
    }
    // Collects the components that have a score, as text or as number, where 2 stands for
    // CorrectAccusation. A value that is neither text nor a number in range adds nothing, so its
    // component is reported as lacking below.
    std::set<std::string> components;
    for (const BuiltRecord* s : c.RecordsOf("Score")) {
      const auto& json = c.JsonOf(*s);
      if (json.contains("Component")) {
        const auto& v = json["Component"];
        if (v.is_string()) components.insert(v.get<std::string>());
        else if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() < 4) components.insert(kScoreComponents[v.get<int>()]);
      }
    }
    for (const std::string& comp : kScoreComponents)
      if (!components.count(comp)) d.Error({}, "no Score record for the component " + comp);
  }

  void Progression() {
    const std::set<std::string> themes = Ids("Theme");
    // Extra case files are referred to by their CaseFileId field, not by the record's unique id,
    // so Values is used here and not Ids.
    const std::set<std::string> extra = Values("ExtraCaseFile", "CaseFileId");
    const std::set<std::string> packs = Ids("VanityPack");
    const std::set<std::string> stats = Values("AchievementStat", "Id");
    // A theme counts as a case file under its own id, so either set will do.
    auto caseFile = [&](const std::string& id) { return themes.count(id) > 0 || extra.count(id) > 0; };
    for (const BuiltRecord* e : c.RecordsOf("ExtraCaseFile"))
      Ref(*e, "Theme", c.Text(*e, "Theme"), themes.count(c.Text(*e, "Theme")) > 0, "the theme");
    ExtraCaseFileTimes();
    for (const BuiltRecord* p : c.RecordsOf("VanityPack")) {
      if (!c.Text(*p, "ThemeId").empty())
        Ref(*p, "ThemeId", c.Text(*p, "ThemeId"), themes.count(c.Text(*p, "ThemeId")) > 0, "the theme");
      if (!c.Text(*p, "ExtraCaseFileId").empty())
        Ref(*p, "ExtraCaseFileId", c.Text(*p, "ExtraCaseFileId"), extra.count(c.Text(*p, "ExtraCaseFileId")) > 0,
            "the extra case file");
    }
    for (const BuiltRecord* v : c.RecordsOf("VanityItem")) {
      if (!c.Text(*v, "VanityPackId").empty())
        Ref(*v, "VanityPackId", c.Text(*v, "VanityPackId"), packs.count(c.Text(*v, "VanityPackId")) > 0, "the pack");
      const std::string by = c.Text(*v, "UnlockedBy");
      const auto params = c.Texts(*v, "UnlockedByParameters");
      const SourceLocation where = v->FieldLocation("UnlockedBy");
      // The rule named in UnlockedBy decides how the parameters are read: two for a page, one for
      // a whole case file. The counts are checked before the entries are read.
      if (by == "CaseFilePageComplete") {
        if (params.size() != 2) {
          d.Error(where, "CaseFilePageComplete takes a case-file id and a page name");
        } else {
          Ref(*v, "UnlockedBy", params[0], caseFile(params[0]), "the case file");
          if (!In(kCaseFilePages, params[1])) d.Error(where, "'" + params[1] + "' is no case-file page");
        }
      } else if (by == "CaseFileComplete" || by == "CaseFileOpened") {
        // CaseFileOpened accepts extra case files alone, whereas CaseFileComplete also takes a
        // theme id.
        if (params.size() != 1) d.Error(where, by + " takes the case-file id as its one parameter");
        else Ref(*v, "UnlockedBy", params[0], by == "CaseFileOpened" ? extra.count(params[0]) > 0 : caseFile(params[0]),
                 "the case file");
      }
    }
    for (const BuiltRecord* t : c.RecordsOf("CaseFileTask")) {
      const std::string method = c.Text(*t, "Method");
      const auto params = c.Texts(*t, "MethodParameters");
      const SourceLocation where = t->FieldLocation("Method");
      // The game's own registry of task rules: what builds here starts there.
      if (const std::string problem = CaseFileTaskEvaluators::CheckMethod(method, params); !problem.empty())
        d.Error(where, problem);
      const std::string extraId = Trim(c.Text(*t, "ExtraCaseFileId"));
      if (!extraId.empty()) Ref(*t, "ExtraCaseFileId", extraId, extra.count(extraId) > 0, "the extra case file");
    }
    for (const BuiltRecord* a : c.RecordsOf("Achievement")) {
      const std::string stat = c.Text(*a, "Stat");
      if (!stat.empty()) Ref(*a, "Stat", stat, stats.count(stat) > 0, "the statistic");
    }
  }

  // At most one extra case file of a platform kind runs at any moment: the
  // game shows the first running one, so a second would never be seen.
  void ExtraCaseFileTimes() {
    // One time-limited case file. A start or end that is not set means it is open on that side.
    struct Span {
      const BuiltRecord* record;
      std::set<std::string> platforms;  // empty: every platform
      std::optional<Engine::DateTime> start, end;
    };
    std::vector<Span> spans;
    for (const BuiltRecord* e : c.RecordsOf("ExtraCaseFile")) {
      Span span{e, {}, std::nullopt, std::nullopt};
      // The value "6" is left out of the set, so a record that lists just that ends up with an
      // empty set and counts as open on every platform.
      for (const std::string& p : c.Texts(*e, "Platforms"))
        if (p != "6") span.platforms.insert(p);
      const std::string start = c.Text(*e, "StartDate");
      const std::string end = c.Text(*e, "EndDate");
      if (start.empty() && end.empty()) continue;  // not time-limited
      // The assignment inside the condition stores the parsed date and tests whether there is one.
      // A date that cannot be read drops the record, as keeping it would make that side look open
      // and cause false overlaps.
      if (!start.empty() && !(span.start = DataStore::ExtraCaseFile::ParseLocalDate(start))) {
        d.Error(e->FieldLocation("StartDate"), "'" + start + "' is no date");
        continue;
      }
      if (!end.empty() && !(span.end = DataStore::ExtraCaseFile::ParseLocalDate(end))) {
        d.Error(e->FieldLocation("EndDate"), "'" + end + "' is no date");
        continue;
      }
      spans.push_back(std::move(span));
    }
    // Looks at each pair once, with j below i, so a clash is reported one time and at the later
    // record.
    for (std::size_t i = 0; i < spans.size(); ++i)
      for (std::size_t j = 0; j < i; ++j) {
        const Span& a = spans[j];
        const Span& b = spans[i];
        // An empty set stands for every platform, so it shares one with any other record;
        // otherwise a common entry is needed.
        bool shared = a.platforms.empty() || b.platforms.empty();
        for (const std::string& p : a.platforms) shared = shared || b.platforms.count(p) > 0;
        // Each runs from its start (or ever) until before its end (or for ever).
        const bool overlap = (!a.start || !b.end || *a.start < *b.end) && (!b.start || !a.end || *b.start < *a.end);
        // Spans that merely touch do not overlap: if a runs from 1 to 10 March and b from 10 to 20
        // March, b's start is not before a's end. An open side makes its comparison true, so two
        // spans without an end date overlap whatever their starts are.
        if (shared && overlap)
          d.Error(b.record->FieldLocation("StartDate"), "the extra case file " + b.record->record->UniqueId +
                                                            " runs at the same time as " + a.record->record->UniqueId +
                                                            " on a platform both are open on");
      }
  }

  void Presence() {
    const std::set<std::string> keys = Values("Status", "SteamKey");
    const std::set<std::string> params = Values("StatusParameter", "Key");
    for (const BuiltRecord* p : c.RecordsOf("StatusParameter"))
      if (!In(kStatusParameters, c.Text(*p, "Key")))
        d.Error(p->FieldLocation("Key"), "'" + c.Text(*p, "Key") + "' is no presence parameter");
    for (const BuiltRecord* s : c.RecordsOf("Status")) {
      if (!In(kStatuses, c.Text(*s, "Type"))) d.Error(s->FieldLocation("Type"), "'" + c.Text(*s, "Type") + "' is no status");
      const std::string text = c.Text(*s, "SimpleStatus");
      // Pulls each name between an opening and a closing mark out of the status text and checks
      // that it is known.
      auto scan = [&](char open, char close, const std::set<std::string>& names, const char* what) {
        for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
          const std::size_t end = text.find(close, at + 1);
          // An opening mark with no closing one ends the scan without an error.
          if (end == std::string::npos) break;
          const std::string name = text.substr(at + 1, end - at - 1);
          Ref(*s, "SimpleStatus", name, names.count(name) > 0, what);
          // Moves past the closing mark, which matters for '%', where both marks are the same. In
          // "%ROOM_CODE% in %GAME_MODE%" the search would otherwise take the first closing mark as
          // an opening one and read " in " as a name.
          at = end;
        }
      };
      scan('%', '%', params, "the presence parameter");
      scan('{', '}', keys, "the status key");
    }
  }

  void TextKeys() {
    const ContentLanguage* language = c.Primary();
    // Without a language every key would fail, so one error stands in for them.
    if (!language) {
      d.Error({}, "there are no texts (Text/languages.txt and Text/<code>/*.txt)");
      return;
    }
    for (const ContentCollection& coll : c.collections)
      for (const BuiltRecord& r : coll.records) {
        const Engine::Json::Value& json = c.JsonOf(r);
        // Looks at the record's top-level fields alone; a key inside a nested object or a list is
        // not checked here. Empty keys pass as no text.
        for (auto it = json.begin(); it != json.end(); ++it) {
          if (!IsTextKeyField(it.key()) || !it.value().is_string()) continue;
          const std::string term = it.value().get<std::string>();
          if (term.empty()) continue;
          if (!language->texts.Contains(term))
            d.Error(r.FieldLocation(it.key()), r.record->UniqueId + "." + it.key() + " names the text '" + term +
                                                   "', which has no " + language->name + " text");
        }
      }
  }
};

}  // namespace

const std::vector<std::string>& ContentValidator::RecordKinds() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid. The names come from the enum table, so a new member there makes RequiredCollections ask
  // for its collection.
  static const std::vector<std::string> kinds = [] {
    std::vector<std::string> out;
    const Engine::Json::EnumTable* table = Engine::Json::EnumTableOf<DataStore::EVeskoDataType>();
    for (const auto& [value, name] : table->entries) out.push_back(name);
    return out;
  }();
  return kinds;
}

bool ContentValidator::Validate(const ContentSet& content, Diagnostics& diag) {
  // Remembering the count lets the same diagnostics serve several steps: with 2 errors before and
  // 2 after, the result is true. Warnings do not affect it.
  const int before = diag.ErrorCount();
  Checker(content, diag).Run();
  return diag.ErrorCount() == before;
}

}  // namespace Vesko::ContentBuild
