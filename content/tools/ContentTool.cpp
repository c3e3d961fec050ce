/*
 * Builds the game's content in one run: it reads and checks the sources, collects the bundles,
 * stages them on disk, loads the staged copy as the game would and only then commits it. Main
 * turns the command line into options and Run drives the steps in a fixed order. Faults gather in
 * one Diagnostics, which Run consults before collecting, before staging and before committing, so
 * one run can report many of them. The ContentSet carries records, boards and texts from the
 * building helpers to the writers, and the BundleWriter takes what those add.
 */
#include "content/tools/ContentTool.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>

#include "content/tools/ArtManifest.h"
#include "content/tools/ContactSheet.h"
#include "content/tools/BoardCompiler.h"
#include "content/tools/BoardRecordWriter.h"
#include "content/tools/BoardSceneWriter.h"
#include "content/tools/CompanionBoardWriter.h"
#include "content/tools/BoardValidator.h"
#include "content/tools/BundleWriter.h"
#include "content/tools/ContentAssets.h"
#include "content/tools/ContentLayouts.h"
#include "content/tools/ContentMenus.h"
#include "content/tools/ContentTemplates.h"
#include "content/tools/ContentSet.h"
#include "content/tools/ContentValidator.h"
#include "content/tools/ContentVocabulary.h"
#include "content/tools/IntroMusicCheck.h"
#include "content/tools/Inventory.h"
#include "content/tools/RecordBuilder.h"
#include "content/tools/RecordSource.h"
#include "content/tools/SilhouetteCheck.h"
#include "content/tools/SourceTree.h"
#include "content/tools/TextCoverage.h"
#include "content/tools/DiceSceneWriter.h"
#include "content/tools/TokenModelWriter.h"
#include "content/tools/FigureModelWriter.h"
#include "content/tools/TextUtil.h"
#include "core/datastore/MetadataCollection.h"
#include "core/datastore/MetadataCollectionFile.h"
#include "core/datastore/MetadataCollectionGrouped.h"
#include "engine/core/Log.h"
#include "engine/json/TypeRegistry.h"
#include "engine/localization/TermStore.h"
#include "game/content/Board.h"
#include "game/content/ContentTypes.h"
#include "game/content/EVeskoDataType.h"
#include "game/content/FolderContentSource.h"
#include "game/content/VeskoDataStore.h"

namespace Vesko::ContentBuild {

namespace fs = std::filesystem;

namespace {

// AddDataStore writes to this bundle and LoadStaged reads it back from the staged output, so both
// must use the same name.
constexpr const char* kDataStoreBundle = "datastore";
constexpr const char* kDataStoreFolder = "DataStore";

// Needs the record types registered first, as Run does at its start. For the kind "Card" it tries
// "Vesko.DataStore.Card, Vesko", then "Vesko.Data.Card, Vesko", and the first registered name
// wins.
std::string RecordClassFor(const std::string& kind) {
  // The game keeps most records in Vesko.DataStore and a few in Vesko.Data.
  for (const std::string& ns : {std::string("Vesko.DataStore."), std::string("Vesko.Data.")}) {
    const std::string name = ns + kind + ", Vesko";
    if (Engine::Json::TypeRegistry::Instance().Contains(name)) return name;
  }
  return RecordBuilder::DefaultRecordClass(kind);
}

// [SECTION] Building the records

void BuildContent(const SourceTree& sources, ContentSet& content, Diagnostics& diag) {
  // A file with an object path becomes one stored object. Any other file holds records of one
  // collection, and a file that names no collection type is passed over.
  for (const RecordFile& file : sources.records) {
    if (!file.objectPath.empty()) {
      if (auto object = RecordBuilder::BuildObject(file, diag))
        content.objects.push_back({file.objectPath, object, file.collectionWhere});
      continue;
    }
    if (file.collectionType.empty()) continue;
    // The kind must be given by its name: a text that reads as a number is refused even where the
    // enum parse accepts it.
    if (!Engine::Json::EnumParse<DataStore::EVeskoDataType>(file.collectionType) ||
        ParseInt(file.collectionType)) {
      diag.Error(file.collectionWhere, "'" + file.collectionType + "' is no record kind of the content database");
      continue;
    }
    // The sources are const, so the record class is filled in on a copy. A class the file names
    // itself is kept.
    RecordFile resolved = file;
    if (resolved.recordClass.empty()) resolved.recordClass = RecordClassFor(file.collectionType);
    std::vector<BuiltRecord> records = RecordBuilder::BuildRecords(resolved, diag);
    // The file's own class comes first. Without one, a group calls for the grouped collection and
    // no group for the plain one.
    const std::string collectionClass =
        !file.collectionClass.empty() ? file.collectionClass
        : !file.group.empty()         ? std::string(Qzt::DataStore::MetadataCollectionGrouped::kJsonTypeName)
                                      : std::string(Qzt::DataStore::MetadataCollection::kJsonTypeName);
    // Files with the same kind and group share one collection, in the order the files were read.
    // The same kind under two groups stays two collections.
    auto it = std::find_if(content.collections.begin(), content.collections.end(), [&](const ContentCollection& c) {
      return c.kind == file.collectionType && c.group == file.group;
    });
    if (it == content.collections.end()) {
      content.collections.push_back({file.collectionType, file.group, collectionClass, file.collectionWhere, {}});
      // The push_back may have moved the vector's storage, so the iterator is taken afresh before
      // records are added through it.
      it = content.collections.end() - 1;
    } else if (!file.collectionClass.empty() && it->collectionClass != file.collectionClass) {
      diag.Error(file.collectionWhere, "the " + file.collectionType + " collection is a " + it->collectionClass +
                                           " (" + it->where.ToString() + "), not a " + file.collectionClass);
    }
    // This also runs after a class mismatch: the records join the first file's collection, and the
    // reported error keeps the build from being written.
    for (BuiltRecord& r : records) it->records.push_back(std::move(r));
  }
  // Boards: compiled, checked, then kept as the game's board records.
  for (const auto& [file, text] : sources.boardTexts) {
    // A text that does not compile gives no board, and the loop goes on so that the remaining
    // boards are still checked.
    std::optional<BoardModel> board = BoardCompiler::Compile(text, file, diag);
    if (!board) continue;
    // Faults found here go to the Diagnostics only. The board is still added, and Run stops later
    // because of the errors.
    BoardValidator::Validate(*board, diag);
    // Compiled boards join the ungrouped "Board" collection, which record files may already have
    // started.
    auto it = std::find_if(content.collections.begin(), content.collections.end(),
                           [](const ContentCollection& c) { return c.kind == "Board" && c.group.empty(); });
    if (it == content.collections.end()) {
      content.collections.push_back(
          {"Board", "", Qzt::DataStore::MetadataCollection::kJsonTypeName, {file, board->where.line}, {}});
      it = content.collections.end() - 1;
    }
    // The record is made from the board and its location copied before the next line moves the
    // board away, so these two lines must keep their order.
    it->records.push_back({BoardRecordWriter::ToRecord(*board), board->where, {}});
    content.boards.push_back(std::move(*board));
  }
}

// [SECTION] Writing

bool AddDataStore(const ContentSet& content, BundleWriter& out, Diagnostics& diag) {
  for (const ContentCollection& c : content.collections) {
    // The collection is created by its type name, so the class in the source decides what is
    // written. The object lives for one pass of the loop and is written out before it is
    // destroyed.
    std::unique_ptr<Engine::Json::Polymorphic> made = Engine::Json::TypeRegistry::Instance().Create(c.collectionClass);
    auto* collection = dynamic_cast<Qzt::DataStore::MetadataCollection*>(made.get());
    if (!collection) {
      diag.Error(c.where, "'" + c.collectionClass + "' is no collection class");
      continue;
    }
    collection->CollectionType = c.kind;
    // Only a grouped collection has a Group field to carry the group. In the others the group
    // shows in the file name alone.
    if (auto* grouped = dynamic_cast<Qzt::DataStore::MetadataCollectionGrouped*>(collection)) grouped->Group = c.group;
    for (const BuiltRecord& r : c.records) collection->Collection.push_back(r.record);
    // The kind "Card" with the group "Extra" is written as "DataStore/Card_Extra.json", and
    // without a group as "DataStore/Card.json".
    const std::string name = c.group.empty() ? c.kind : c.kind + "_" + c.group;
    // A failed write becomes an error at the collection's source line, and the next collection is
    // still tried.
    try {
      out.Add(kDataStoreBundle, std::string(kDataStoreFolder) + "/" + name + ".json",
              Qzt::DataStore::MetadataCollectionFile::Write(*collection) + "\n");
    } catch (const std::exception& e) {
      diag.Error(c.where, "cannot write the " + name + " collection: " + e.what());
    }
  }
  for (const ContentObject& o : content.objects) {
    try {
      out.Add(kDataStoreBundle, o.path + ".json", Qzt::DataStore::MetadataCollectionFile::Write(*o.object) + "\n");
    } catch (const std::exception& e) {
      diag.Error(o.where, "cannot write " + o.path + ": " + e.what());
    }
  }
  // This looks at the whole Diagnostics, so errors from before the call also give false. Run does
  // not use the result and checks the Diagnostics itself before staging.
  return !diag.HasErrors();
}

void AddTexts(const ContentSet& content, BundleWriter& out) {
  std::string languages = "[\n";
  for (std::size_t i = 0; i < content.languages.size(); ++i) {
    const ContentLanguage& l = content.languages[i];
    languages += "\t{\"name\": \"" + l.name + "\", \"code\": \"" + l.code + "\", \"enabled\": true}";
    // A comma follows each entry but the last, since JSON allows no trailing one. With no
    // languages the result is an empty list.
    languages += i + 1 < content.languages.size() ? ",\n" : "\n";
    out.AddLoose("Localization/" + l.code + ".json", l.texts.ToJson());
  }
  languages += "]\n";
  out.AddLoose(std::string("Localization/") + Engine::Localization::TermStore::kLanguagesFileName, languages);
}

void AddResources(const std::string& folder, BundleWriter& out, Diagnostics& diag) {
  if (folder.empty()) return;
  if (!fs::is_directory(folder)) {
    diag.Error({folder, 0}, "no resources folder");
    return;
  }
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // Directory iteration has no set order, so sorting makes the files go in, and faults come out,
  // in the same order for the same folder.
  std::sort(files.begin(), files.end());
  for (const fs::path& path : files) {
    // The generic form uses forward slashes on each platform, which keeps the names in the output
    // the same on Windows.
    const std::string rel = fs::relative(path, folder).generic_string();
    std::string bytes;
    if (!SourceTree::ReadFile(path.string(), bytes)) {
      diag.Error({"content/Resources/" + rel, 0}, "cannot read the file");
      continue;
    }
    if (path.extension() == ".json") {
      try {
        // The parsed value is thrown away: parsing only proves the file readable, and the bytes
        // are added as read. The extension must be exactly ".json", so a ".JSON" file is copied
        // without this check.
        Engine::Json::Parse(bytes);
      } catch (const std::exception& e) {
        diag.Error({"content/Resources/" + rel, 0}, std::string("not valid JSON: ") + e.what());
        continue;
      }
    }
    out.AddLoose("Resources/" + rel, std::move(bytes));
  }
}

// [SECTION] Loading what was written, as the game does

class LogCollector {
public:
  // The hook holds this object's address, so the collector must stay where it is until its
  // destructor removes the hook. Info lines are ignored; warnings and errors are kept, under a
  // lock in case other threads log.
  LogCollector() {
    m_Hook = Engine::Log::AddHook([this](Engine::LogLevel level, const std::string& text) {
      if (level == Engine::LogLevel::Info) return;
      std::lock_guard<std::mutex> lock(m_Mutex);
      m_Lines.push_back((level == Engine::LogLevel::Error ? "error: " : "warning: ") + text);
    });
  }
  ~LogCollector() { Engine::Log::RemoveHook(m_Hook); }
  // Returns a copy made under the lock, so the caller can walk the lines while logging goes on.
  std::vector<std::string> Lines() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Lines;
  }

private:
  int m_Hook;
  std::mutex m_Mutex;
  std::vector<std::string> m_Lines;
};

void LoadStaged(const std::string& staged, const ContentSet& content, Diagnostics& diag, std::string& summary) {
  const bool console = Engine::Log::IsConsoleOutput();
  // The console is silenced because the collected lines are reported through the Diagnostics, and
  // would otherwise appear twice. The earlier setting is put back at the end.
  Engine::Log::SetConsoleOutput(false);
  {
    // The inner block ends the collector's life, and with it the hook, before console output is
    // restored.
    LogCollector log;
    auto source = std::make_shared<DataStore::FolderContentSource>(staged + "/" + BundleWriter::kPlatformFolder + "/" +
                                                                   kDataStoreBundle);
    DataStore::VeskoDataStore store(source);
    const bool loaded = store.TryLoad();
    for (const std::string& e : source->Errors()) diag.Error({}, "loading the built content: " + e);
    for (const std::string& line : log.Lines()) diag.Error({}, "loading the built content logged " + line);
    // This general message is only for a load that failed without logging anything; otherwise the
    // lines above already tell why.
    if (!loaded && log.Lines().empty()) diag.Error({}, "the built content does not load into the content database");
    if (loaded) {
      summary = std::to_string(store.GetAllThemes().size()) + " themes, " + std::to_string(store.GetBoardIds().size()) +
                " boards, " + std::to_string(store.GetAllCardIds().size()) + " cards";
      // A board can load as a record and still give no game board, so each compiled board is asked
      // for by its id.
      for (const BoardModel& b : content.boards)
        if (!store.GetGameBoardById(b.id)) diag.Error(b.where, "the content database built no board model for " + b.id);
      if (store.DefaultThemeId().empty()) diag.Error({}, "the content database found no default theme");
    }

    // The lines so far were reported above. With 2 lines before and 5 after the texts are read,
    // only those at index 2 to 4 are reported below.
    const std::size_t before = log.Lines().size();
    Engine::Localization::TermStore terms;
    if (!terms.LoadFolder(staged + "/Localization"))
      diag.Error({}, "the localisation package cannot read the built texts");
    for (const ContentLanguage& l : content.languages)
      if (terms.FindByCode(l.code, false) < 0) diag.Error({}, "the built texts lack the language " + l.code);
    const std::vector<std::string> lines = log.Lines();
    for (std::size_t i = before; i < lines.size(); ++i) diag.Error({}, "reading the built texts logged " + lines[i]);
  }
  Engine::Log::SetConsoleOutput(console);
}

// From 1024 * 1024 bytes up the size is shown in MB with two decimals, below that in KB with one:
// 1536 gives "1.5 KB" and 1572864 gives "1.50 MB".
std::string Megabytes(std::uintmax_t bytes) {
  std::ostringstream s;
  s.setf(std::ios::fixed);
  s.precision(bytes >= 1024 * 1024 ? 2 : 1);
  if (bytes >= 1024 * 1024) s << bytes / (1024.0 * 1024.0) << " MB";
  else s << bytes / 1024.0 << " KB";
  return s.str();
}

}  // namespace

int ContentTool::Run(const ContentToolOptions& options, std::ostream& out, std::ostream& err) {
  const auto started = std::chrono::steady_clock::now();
  // Both registrations must come before the sources are built, because record and collection
  // classes are looked up by name in the type registry.
  Qzt::DataStore::RegisterDataStoreTypes();
  DataStore::RegisterContentTypes();

  Diagnostics diag;
  if (!fs::is_directory(options.sourceFolder)) {
    err << "content_tool: no source folder " << options.sourceFolder << "\n";
    return 2;
  }
  SourceTree sources = SourceTree::Read(options.sourceFolder, diag);
  ContentVocabulary::Collect(sources, diag);
  ContentSet content;
  // The coverage check must see the languages before the next line moves them into the content
  // set, which leaves the source tree without them.
  TextCoverage::Check(sources.languages, diag);
  content.languages = std::move(sources.languages);
  BuildContent(sources, content, diag);
  ContentValidator::Validate(content, diag);
  const ContentMenus menus = ContentMenus::Read(options.menusFolder, diag);
  // The inventory check below works on the content set, so the menu names have to be stored there
  // first.
  content.menus = menus.menuNames;
  const ContentLayouts layouts = ContentLayouts::Read(options.layoutsFolder, diag);
  if (!options.paletteFolder.empty()) {
    // The rooms' name plates are set in the content's display face, bold.
    BoardSceneWriter::Generate(content, options.paletteFolder, "EB Garamond", diag);
  }
  std::vector<Inventory::Entry> inventory;
  if (!options.inventoryFile.empty()) {
    std::string text;
    if (!SourceTree::ReadFile(options.inventoryFile, text)) {
      diag.Error({options.inventoryFile, 0}, "cannot read the inventory");
    } else {
      inventory = Inventory::Parse(text, "content/INVENTORY.md", diag);
      Inventory::Check(inventory, content, diag);
    }
  }
  // First gate: the steps so far have only read and checked, so a fault ends the run before any
  // bundle is filled.
  if (diag.HasErrors()) {
    diag.Print(err);
    err << "content_tool: " << diag.ErrorCount() << " error(s); nothing was written\n";
    return 1;
  }

  // Each call returns the seconds since the previous one, and the first counts from the start of
  // the run. The time is kept inside the lambda, hence mutable.
  auto lap = [last = started]() mutable {
    const auto now = std::chrono::steady_clock::now();
    const double s = std::chrono::duration<double>(now - last).count();
    last = now;
    return s;
  };
  std::ostringstream phases;
  phases.setf(std::ios::fixed);
  phases.precision(2);
  phases << "read and checked " << lap() << " s";
  BundleWriter bundles;
  AddDataStore(content, bundles, diag);
  const ArtLibrary art = ArtLibrary::Read(options.artFolder, diag);
  SilhouetteCheck::Check(art, diag);
  ContactSheet review;
  // The review pages are drawn only when a folder for them is given; a null pointer turns them
  // off.
  const auto drawn = ContentAssets::AddPictures(content, bundles, diag, art, options.paletteFolder,
                                                options.contactSheets.empty() ? nullptr : &review);
  if (!options.contactSheets.empty()) {
    std::string reviewError;
    if (!review.Write(options.contactSheets, reviewError)) diag.Error({options.contactSheets, 0}, reviewError);
  }
  // Without drawn art the sprite check is left out, so a build with no art folder does not fail
  // for its missing pictures.
  if (!art.Empty()) Inventory::CheckSprites(inventory, content, bundles, diag);  // a build without the drawn art
  phases << ", pictures " << lap() << " s";
  ContentAssets::AddSounds(content, options.audioFolder, bundles, diag);
  // Has to follow AddSounds, since it checks the bundles after the sounds were added.
  IntroMusicCheck::Check(content, bundles, diag);
  phases << ", sounds " << lap() << " s";
  if (!options.clipsFolder.empty()) ContentAssets::AddClips(options.clipsFolder, bundles, diag);
  ContentAssets::AddFonts(options.fonts, options.fontLicences, bundles, diag);
  ContentTemplates::Add(bundles);
  BoardSceneWriter::Write(content, bundles);
  // The companion board, tokens and figures are made only when the board scenes were, which takes
  // a palette folder.
  if (content.boardScenesMade) CompanionBoardWriter::Write(content, bundles);
  if (content.boardScenesMade) TokenModelWriter::Add(content, bundles, diag);
  if (content.boardScenesMade) FigureModelWriter::Add(content, bundles, diag);
  if (content.HasCollection("DieFace")) DiceSceneWriter::Add(content, options.paletteFolder, bundles, diag);
  menus.Add(bundles);
  layouts.Add(bundles);
  AddTexts(content, bundles);
  AddResources(options.resourcesFolder, bundles, diag);
  // Comes after the other additions so that the manifest is checked against the full bundles.
  // Without a manifest, clips, fonts or drawn pictures are an error, placed at the first of audio
  // folder, font or art folder that applies.
  if (!options.artManifest.empty())
    ArtManifest::Read(options.artManifest, diag).Check(bundles, diag, drawn);
  else if (!options.audioFolder.empty() || !options.fonts.empty() || !drawn.empty())
    diag.Error({!options.audioFolder.empty() ? options.audioFolder
                : !options.fonts.empty()       ? options.fonts.front()
                                               : options.artFolder,
                0},
               "clips, fonts and drawn art need the art manifest (--art-manifest) naming their source, tool and "
               "licence");
  std::string error;
  std::string staged;
  // Second gate: errors found while filling the bundles prevent staging. An empty path from Stage
  // means it failed, and then the load test is skipped too.
  if (!diag.HasErrors()) {
    staged = bundles.Stage(options.outputFolder, error);
    if (staged.empty()) diag.Error({options.outputFolder, 0}, error);
  }
  phases << ", written " << lap() << " s";
  std::string loadedSummary;
  if (!staged.empty()) LoadStaged(staged, content, diag, loadedSummary);
  phases << ", loaded " << lap() << " s";
  // Third gate, which also covers the load test: the staged output is discarded and the commit
  // below is not reached.
  if (diag.HasErrors()) {
    BundleWriter::Discard(options.outputFolder);
    diag.Print(err);
    err << "content_tool: " << diag.ErrorCount() << " error(s); the previous content stays in place\n";
    return 1;
  }
  if (!BundleWriter::Commit(options.outputFolder, error)) {
    err << "content_tool: " << error << "\n";
    return 1;
  }
  // Errors have returned by now, so what is left to print are the warnings of a successful build.
  diag.Print(err);  // warnings

  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::uintmax_t total = 0;
  std::size_t files = 0;
  for (const auto& s : bundles.Sizes()) total += s.bytes, files += s.files;
  out << "content_tool: " << bundles.Sizes().size() << " bundles, " << files << " files, " << Megabytes(total)
      << " in " << std::fixed;
  out.precision(2);
  out << seconds << " s\n";
  out << "  loaded into the content database: " << loadedSummary << "\n";
  out << "  " << phases.str() << "\n";
  for (const auto& s : bundles.Sizes())
    out << "  " << s.name << ": " << s.files << " files, " << Megabytes(s.bytes) << "\n";
  // Reached only after the commit, so a failed build leaves an earlier stamp file as it was.
  if (!options.stampFile.empty()) {
    std::ofstream stamp(options.stampFile, std::ios::trunc);
    stamp << "content built in " << seconds << " s\n";
  }
  return 0;
}

int ContentTool::Main(int argc, char** argv) {
  ContentToolOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the next argument whatever it looks like and moves the loop's index past it; it fails
    // only when none is left. "--src --out" therefore makes "--out" the source folder. When a
    // single-value option is repeated, the last value wins.
    auto value = [&](std::string& target) {
      if (i + 1 >= argc) return false;
      target = argv[++i];
      return true;
    };
    bool ok = true;
    if (arg == "--src") ok = value(options.sourceFolder);
    else if (arg == "--out") ok = value(options.outputFolder);
    else if (arg == "--inventory") ok = value(options.inventoryFile);
    else if (arg == "--stamp") ok = value(options.stampFile);
    else if (arg == "--resources") ok = value(options.resourcesFolder);
    else if (arg == "--menus") ok = value(options.menusFolder);
    else if (arg == "--layouts") ok = value(options.layoutsFolder);
    else if (arg == "--audio") ok = value(options.audioFolder);
    else if (arg == "--clips") ok = value(options.clipsFolder);
    else if (arg == "--art-manifest") ok = value(options.artManifest);
    else if (arg == "--art") ok = value(options.artFolder);
    else if (arg == "--palettes") ok = value(options.paletteFolder);
    else if (arg == "--contact-sheets") ok = value(options.contactSheets);
    else if (arg == "--font-licence") {
      // Licences and fonts may be given many times and add up in order. If the value is missing an
      // empty text is added, but the check below then ends the program.
      std::string licence;
      ok = value(licence);
      options.fontLicences.push_back(licence);
    } else if (arg == "--font") {
      std::string font;
      ok = value(font);
      options.fonts.push_back(font);
    } else ok = false;
    if (!ok) {
      std::cerr << "usage: content_tool --src <folder> --out <folder> [--inventory <file>] [--font <file>]... "
                   "[--font-licence <file>]... [--audio <folder>] [--art <folder>] [--palettes <folder>] [--contact-sheets <folder>] [--art-manifest <file>] [--resources <folder>] [--menus <folder>] [--layouts <folder>] [--stamp <file>]\n";
      return 2;
    }
  }
  // Only the source and output folders are required; the other options may stay empty.
  if (options.sourceFolder.empty() || options.outputFolder.empty()) {
    std::cerr << "usage: content_tool --src <folder> --out <folder> [--inventory <file>] [--font <file>]... "
                 "[--stamp <file>]\n";
    return 2;
  }
  return Run(options, std::cout, std::cerr);
}

}  // namespace Vesko::ContentBuild
