/*
 * Exercises the content record types, mostly by filling a record's fields in memory and comparing
 * the values it derives from them: ids, bit masks, texts, dates and asset keys. Two tests use the
 * ContentTest fixture instead, because they need a store loaded from the fixture folder. The
 * current language, the random seed and the log are shared by the whole process, so a test that
 * reads localised text installs the test languages first, and one that counts errors opens its own
 * LogCapture. Counts in a capture add up over its scope, which makes the order of calls part of
 * the expected numbers.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "ContentFixture.h"
#include "ContentTestSupport.h"
#include "LocalizationFixture.h"
#include "core/datastore/MetadataCollectionFile.h"
#include "game/content/AIComponentVocabulary.h"
#include "game/content/Achievement.h"
#include "game/content/AnalyticsNames.h"
#include "game/content/ImportVocabularies.h"
#include "game/content/CaseFileTask.h"
#include "game/content/ContentTypes.h"
#include "game/content/CrossPromo.h"
#include "game/content/DiceConfig.h"
#include "game/content/DieFace.h"
#include "game/content/ExtraCaseFile.h"
#include "game/content/Status.h"
#include "game/content/StatusCollection.h"
#include "game/content/Suspect.h"
#include "game/content/Theme.h"
#include "game/content/Token.h"
#include "game/content/UserNames.h"
#include "game/content/VanityItem.h"
#include "game/content/VanityPack.h"
#include "game/content/ViriSheetAssistantMode.h"
#include "game/content/ViriSheetNote.h"
#include "game/utils/ULocalization.h"

using namespace ContentTesting;
using namespace Vesko::DataStore;
using Vesko::Data::EViriSheetNote;
using Engine::LogLevel;
using Strings = std::vector<std::string>;

// The first written text is never compared with the fixture text, so layout may differ from the
// source file. What must hold is that parsing the written text and writing it again gives the same
// bytes, so a field lost or changed on the second pass shows up here.
TEST(ContentRecords, EveryFixtureFileReadsAndWritesBackToAFixedPoint) {
  RegisterContentTypes();
  std::set<std::string> kinds;
  for (const auto& [name, text] : ContentFixture::Files()) {
    SCOPED_TRACE(name);
    auto object = Qzt::DataStore::MetadataCollectionFile::Parse(text);
    const std::string written = Qzt::DataStore::MetadataCollectionFile::Write(*object);
    EXPECT_EQ(Qzt::DataStore::MetadataCollectionFile::Write(*Qzt::DataStore::MetadataCollectionFile::Parse(written)),
              written);
    // A file whose root is not a MetadataCollection takes part in the round trip only and adds no
    // kind.
    if (auto collection = std::dynamic_pointer_cast<Qzt::DataStore::MetadataCollection>(object)) {
      kinds.insert(collection->CollectionType);
      for (const auto& record : collection->Collection) EXPECT_EQ(record->KindName(), collection->CollectionType);
    }
  }
  // A set is counted, so two files of one kind count once. A new record kind needs a fixture file
  // as well as a higher number here.
  EXPECT_EQ(kinds.size(), 32u);  // every record kind
}

TEST(ContentRecords, TokenVariantsAndDefaultTokens) {
  // The variant depends on how the token is unlocked. An empty or unrecognised unlock, such as
  // "Orbix", falls back to the plain "Token".
  const std::pair<const char*, const char*> variants[] = {
      {"CaseFileSuspectComplete", "TokenAlt"}, {"StorageKey", "TokenElite"}, {"", "Token"}, {"Orbix", "Token"}};
  for (const auto& [unlockedBy, variant] : variants) {
    Token token;
    token.UnlockedBy = unlockedBy;
    EXPECT_EQ(token.GetTokenVariant(), variant) << unlockedBy;
    // The std::string matters: comparing the const char* with the literal directly would compare
    // addresses, not text.
    EXPECT_EQ(token.IsRewardForCompletingCaseFilePage(), std::string(variant) == "TokenAlt");
  }
  EXPECT_EQ(Token::GetDefaultTokenForSuspect("Harrowmere_Ash"), "Harrowmere_Token_Ash");
  // Each underscore of the suspect id becomes "_Token_", not just the first, so an id with two
  // underscores carries the word twice. An id without one, such as "Plain", comes back unchanged.
  EXPECT_EQ(Token::GetDefaultTokenForSuspect("Harrowmere_Old_Ash"), "Harrowmere_Token_Old_Token_Ash");
  EXPECT_EQ(Token::GetDefaultTokenForSuspect("Plain"), "Plain");
}

TEST(ContentRecords, NotePermissionsCountNumbersAsTheirOwnBit) {
  ViriSheetAssistantMode mode;
  mode.Name = "Helpful";
  mode.AssistedNotes = {EViriSheetNote::Numbers, EViriSheetNote::Tick};
  // The id is taken from Name; the argument passed to Init has no effect on it.
  mode.Init("ignored");
  EXPECT_EQ(mode.UniqueId, "Helpful");
  // 129 is 128 + 1: Tick holds the lowest bit and Numbers has bit 7 to itself.
  EXPECT_EQ(Vesko::Data::ToBits(mode.AssistedNotesMask), 129u);
  EXPECT_TRUE(mode.AllowsChange(EViriSheetNote::Numbers));
  EXPECT_TRUE(mode.AllowsChange(EViriSheetNote::Tick));
  EXPECT_FALSE(mode.AllowsChange(EViriSheetNote::Cross));
  EXPECT_FALSE(mode.AllowsChange(EViriSheetNote::QuestionMark));  // Numbers' value 7 would have shared its bit

  ViriSheetNote rule;
  // Excluding Numbers is widened to the three marks Tick, Cross and QuestionMark, whose bits 1, 2
  // and 4 make the 7 checked below.
  rule.Excludes = {EViriSheetNote::Numbers};
  EXPECT_EQ(rule.ExclusivityMask(), EViriSheetNote::Tick | EViriSheetNote::Cross | EViriSheetNote::QuestionMark);
  // The mask is worked out on the first call and kept, so this later change to Excludes is not
  // seen. Excludes has to be final before anyone asks for the mask.
  rule.Excludes = {EViriSheetNote::Eye};
  EXPECT_EQ(Vesko::Data::ToBits(rule.ExclusivityMask()), 7u);  // remembered
}

TEST(ContentRecords, DiceDerivedValues) {
  Testing::LogCapture log;
  DieFace face;
  // Several names combine into one set of flags.
  face.FaceType = {"Number", "Viri"};
  EXPECT_EQ(face.DieFaceType(), EDieFaceType::Number | EDieFaceType::Viri);
  DieFace blank;
  EXPECT_EQ(blank.DieFaceType(), EDieFaceType::None);
  // Unlike a found value, an empty result is not kept, so a face asked too early still picks up
  // its types later.
  blank.FaceType = {"Viri"};
  EXPECT_EQ(blank.DieFaceType(), EDieFaceType::Viri);  // None is computed again
  DieFace odd;
  // An unknown name logs one error and adds nothing, while the known names beside it still count.
  odd.FaceType = {"Sparkle", "Number"};
  EXPECT_EQ(odd.DieFaceType(), EDieFaceType::Number);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);

  DiceConfig config;
  config.Type = "ClassicViri";
  EXPECT_EQ(config.ConfigType(), EDiceConfig::ClassicViri);
  // The first successful lookup is kept, so changing Type afterwards neither alters the result nor
  // logs an error.
  config.Type = "Variant";
  EXPECT_EQ(config.ConfigType(), EDiceConfig::ClassicViri);  // kept
  DiceConfig wrongCase;
  // Names are matched by exact case. A failed match returns Count, which callers must not take for
  // a real configuration, and brings the log to two errors, the first being the one from
  // "Sparkle".
  wrongCase.Type = "classicviri";
  EXPECT_EQ(wrongCase.ConfigType(), EDiceConfig::Count);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(ContentRecords, CaseFileTaskTexts) {
  InstallTestLanguages();
  CaseFileTask task;
  task.Method = "Play";
  // The brackets are present even without parameters, and parameters are joined by a comma with no
  // space.
  EXPECT_EQ(task.FullMethodName(), "Play()");
  task.Method = "WinWith";
  task.MethodParameters = {"2", "Rope"};
  EXPECT_EQ(task.FullMethodName(), "WinWith(2,Rope)");

  Suspect ash;
  ash.LocKey = "Harrowmere/Suspects/Ash";
  Theme theme;
  theme.UniqueId = "Harrowmere";
  CaseFileTask win;
  win.LocKeyTask = "Tasks/Win";
  win.Target = 3;
  // {t} takes Target. With no method parameters {x} is still open when the suspect is applied, so
  // it receives the suspect's localised name.
  EXPECT_EQ(win.LocalizeTaskDescription(ash), "Win 3 games as Colonel Ash");
  win.MethodParameters = {"Birch"};
  EXPECT_EQ(win.LocalizeTaskDescription(ash), "Win 3 games as Birch");  // {x} is replaced before the suspect form
  CaseFileTask both;
  both.LocKeyTask = "Tasks/Both";
  both.Target = 5;
  both.MethodParameters = {"a", "b"};
  // {x} and {y} take the first and second method parameter, and {c} takes the theme's name, found
  // through its UniqueId under "Harrowmere/Text/CrimeSceneName".
  EXPECT_EQ(both.LocalizeTaskDescription(theme), "a then b, 5 times in Harrowmere House");
  // A default-built case file supplies no name, so {c} stays in the text as it stands.
  EXPECT_EQ(both.LocalizeTaskDescription(ExtraCaseFile()), "a then b, 5 times in {c}");
  // A counted task text takes the form its target needs, without logging.
  Testing::LogCapture log;
  CaseFileTask play;
  // Only "Tasks/Play[one]" and "Tasks/Play[other]" are installed, with no plain "Tasks/Play".
  // Target 1 selects the first and 5 the second, and the missing plain term must not be reported
  // as an error.
  play.LocKeyTask = "Tasks/Play";
  play.Target = 1;
  EXPECT_EQ(play.LocalizeTaskDescription(theme), "Play 1 game at Harrowmere House");
  play.Target = 5;
  EXPECT_EQ(play.LocalizeTaskDescription(theme), "Play 5 games at Harrowmere House");
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST(ContentRecords, LocalisationLookupsNeverFail) {
  InstallTestLanguages();
  Testing::LogCapture log;
  EXPECT_EQ(Vesko::U::GetLocalization("Statuses/Menu"), "Browsing");
  // The last argument names the language to read, so German text comes back while English stays
  // the current language.
  EXPECT_EQ(Vesko::U::GetLocalization("Statuses/Menu", true, 0, true, false, nullptr, "German"), "Im Menü");
  EXPECT_EQ(log.Lines().size(), 0u);
  // An empty key gives empty text and one error; the message has two spaces where the key would
  // stand.
  EXPECT_EQ(Vesko::U::GetLocalization(""), "");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Utils] Term  was empty or null"));
  // A missing term returns its own key, so a screen shows something readable rather than a blank.
  EXPECT_EQ(Vesko::U::GetLocalization("No/Such"), "No/Such");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Utils] No/Such does not exist in loc data for language: en-GB"));
  // This term exists but its text is empty. The caller gets the key as for a missing term, yet the
  // log tells the two cases apart.
  EXPECT_EQ(Vesko::U::GetLocalization("Untranslated/Here"), "Untranslated/Here");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Utils] Untranslated/Here is not localized for language: en-GB"));
  std::string text;
  // Drops the errors logged above, so the count below covers the Try call alone.
  log.Clear();
  EXPECT_FALSE(Vesko::U::TryGetLocalization("No/Such", text));
  // The output is filled with the key even when the call returns false, and nothing is logged.
  EXPECT_EQ(text, "No/Such");
  EXPECT_EQ(log.Lines().size(), 0u);
  // True means that the term exists, not that it has a translation: the English text of this one
  // is empty.
  EXPECT_TRUE(Vesko::U::TryGetLocalization("Untranslated/Here", text));
}

TEST(ContentRecords, ExtraCaseFilePlatformsAndDates) {
  using P = EPlatformType;
  struct Row {
    std::vector<P> platforms;
    P asked;
    bool available;
  };
  // An empty list means no restriction, and so does All as the only entry.
  const Row rows[] = {
      {{}, P::Switch, true},
      {{P::All}, P::Xbox, true},
      {{P::Mobile, P::Steam}, P::Steam, true},
      {{P::Mobile, P::All}, P::Switch, false},  // All beside other entries matches nothing extra
      {{P::Mobile}, P::Steam, false},
  };
  for (const Row& r : rows) {
    ExtraCaseFile file;
    file.Platforms = r.platforms;
    EXPECT_EQ(file.IsAvailableForPlatform(r.asked), r.available);
  }

  InstallTestLanguages();
  ExtraCaseFile halloween;
  // This id has a later end on Switch: the same EndDate gives day 2 when no platform is passed and
  // day 17 for Switch.
  halloween.UniqueId = ExtraCaseFile::kExtendedOnSwitchId;
  halloween.CaseFileId = "Halloween";
  // Read day first, so this is 1 October and not 10 January. The test languages are installed
  // beforehand to put the en-GB setting in place.
  halloween.StartDate = "01/10/2024";  // the culture's short date
  halloween.EndDate = "2024-11-02T23:59:00";
  EXPECT_TRUE(halloween.HasStartDate());
  EXPECT_FALSE(halloween.HasCustomScene());
  const Engine::DateTime start = halloween.StartDateTime();
  EXPECT_EQ(start.Kind(), Engine::DateTimeKind::Local);
  EXPECT_EQ(start.Month(), 10);
  EXPECT_EQ(start.Day(), 1);
  EXPECT_EQ(halloween.EndDateTime().Day(), 2);
  EXPECT_EQ(halloween.EndDateTime(P::Switch).Day(), 17);
  EXPECT_EQ(halloween.GetLocalisationKey(), "Halloween/Text/CaseFileName");
  // The image number is handled as text, which keeps the leading zero of "07".
  EXPECT_EQ(halloween.GetViriImagePath("07"), "UI/Halloween/CaseFileViri/Halloween_Viri_07");

  Testing::LogCapture log;
  ExtraCaseFile broken;
  // An unreadable start falls in the far future and an unreadable end in the past, so bad dates
  // keep a case file closed instead of open for good. Each failed reading logs one error. The end
  // date here fails on its own terms, as February has no day 31 and a day has no hour 25.
  broken.StartDate = "someday";
  broken.EndDate = "31/02/2024 25:00";
  EXPECT_GT(broken.StartDateTime(), Engine::DateTime::Now().AddDays(365 * 100));  // never opens
  EXPECT_LT(broken.EndDateTime(), Engine::DateTime::Now());                       // already closed
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_EQ(ExtraCaseFile::ParseLocalDate("31/12/2024 23:05")->Minute(), 5);
}

TEST(ContentRecords, CrossPromoLanguageCode) {
  InstallTestLanguages();
  CrossPromo promo;
  promo.LangCodes = {"de", "pt"};
  // "en" is the answer when none of the listed codes fits the current language.
  EXPECT_EQ(promo.GetLangCode(), "en");  // en-gb matches neither
  // A plain "de" also serves a regional code such as de-AT. The change of language outlasts this
  // test, which is why InstallTestLanguages sets English again each time.
  Engine::Localization::Localizer::SetCurrentLanguage("German", "de-AT");
  EXPECT_EQ(promo.GetLangCode(), "de");
  // The list is searched in order, so the empty entry wins before "de" is reached and the result
  // falls back to "en".
  promo.LangCodes = {"", "de"};
  EXPECT_EQ(promo.GetLangCode(), "en");  // the empty code matched first
}

TEST(ContentRecords, AchievementNumbers) {
  Achievement achievement;
  achievement.ID = "ACH_GAME_PLAYED";
  achievement.SteamNameKey = "NAME";
  achievement.SteamDescriptionKey = "DESC";
  // Platform ids are stored as text; -1 stands for no number.
  EXPECT_EQ(achievement.GetTrophyId(), -1);
  EXPECT_EQ(achievement.ToAchievement().XboxID(), -1);
  achievement.PlaystationId = "12";
  EXPECT_EQ(achievement.ToAchievement().PS4ID(), 12);
  EXPECT_EQ(achievement.GetSteamKeys(), (Strings{"NAME", "DESC"}));
  // Opened after the checks on empty ids, so only the malformed one below is counted.
  Testing::LogCapture log;
  // Text with trailing letters is refused as a whole: the result is -1 with an error, not 12.
  achievement.XboxId = "12a";
  EXPECT_EQ(achievement.ToAchievement().XboxID(), -1);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(ContentRecords, VanityItemUnlocks) {
  using Vesko::Data::VanityItem;
  struct Row {
    const char* unlockedBy;
    Strings parameters;
    bool hasPage;
    ECaseFilePage page;
    const char* caseFileId;
  };
  // The page is read from the second parameter, by exact-case name or by number: "3" gives
  // Suspects, while "9" is refused. Reading it does not depend on UnlockedBy, as the "Orbix" row
  // shows, whereas the case file id is given only for case file unlocks.
  const Row rows[] = {
      {"CaseFilePageComplete", {"Harrowmere", "Rooms"}, true, ECaseFilePage::Rooms, "Harrowmere"},
      {"CaseFilePageComplete", {"Harrowmere", "rooms"}, false, ECaseFilePage::Case, "Harrowmere"},
      {"CaseFilePageComplete", {"Harrowmere"}, false, ECaseFilePage::Case, "Harrowmere"},
      {"CaseFilePageComplete", {"Harrowmere", "3"}, true, ECaseFilePage::Suspects, "Harrowmere"},
      {"CaseFilePageComplete", {"Harrowmere", "9"}, false, ECaseFilePage::Case, "Harrowmere"},
      {"CaseFileComplete", {}, false, ECaseFilePage::Case, ""},
      {"CaseFileOpened", {"Halloween"}, false, ECaseFilePage::Case, "Halloween"},
      {"Orbix", {"X", "Rooms"}, true, ECaseFilePage::Rooms, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.unlockedBy);
    VanityItem item;
    item.UnlockedBy = r.unlockedBy;
    item.UnlockedByParameters = r.parameters;
    // Starts on a value no row expects, so a failed call is seen to set the page to Case rather
    // than leave it alone.
    ECaseFilePage page = ECaseFilePage::PostEvent;
    EXPECT_EQ(item.TryGetCaseFilePage(page), r.hasPage);
    EXPECT_EQ(page, r.page);
    EXPECT_EQ(item.GetCaseFileId(), r.caseFileId);
  }
  VanityItem item;
  EXPECT_EQ(item.AIPickWeight, 1.0f);
  EXPECT_EQ(item.GetStorageKey(), "equipped_vanity_avatar_icon");
  item.Type = EVanityItemType::Dice;
  EXPECT_EQ(item.GetStorageKey(), "equipped_vanity_dice_skin");
  // A type without a storage key throws instead of returning an empty or shared key, under which
  // different items could overwrite each other.
  item.Type = static_cast<EVanityItemType>(9);
  EXPECT_THROW(item.GetStorageKey(), std::invalid_argument);
}

TEST_F(ContentTest, VanityPackDisplayNames) {
  InstallTestLanguages();
  auto store = LoadFromFolder();
  // Sources are added from the weakest to the strongest and the earlier ones stay set, so each
  // step proves precedence: LocKey, then the theme's name, then the extra case file's name, then
  // UniqueId. An extra case file that the store doesn't know counts as none.
  Vesko::Data::VanityPack pack;
  pack.UniqueId = "Fallback";
  pack.ExtraCaseFileId = "NoSuchCaseFile";
  EXPECT_EQ(pack.GetDisplayName(*store), "Fallback");
  pack.ExtraCaseFileId = "Halloween";
  EXPECT_EQ(pack.GetDisplayName(*store), "All Hallows");
  pack.ThemeId = "Harrowmere";
  EXPECT_EQ(pack.GetDisplayName(*store), "Harrowmere House");
  pack.LocKey = "Packs/Special";
  EXPECT_EQ(pack.GetDisplayName(*store), "Special pack");
}

TEST_F(ContentTest, StatusExportWritesOneTokensBlockPerEnabledLanguage) {
  InstallTestLanguages();
  auto store = LoadFromFolder();
  auto statuses = store->GetMetadataCollection<StatusCollection>(EVeskoDataType::Status);
  // Stops the test here on failure, as the pointer is used below.
  ASSERT_NE(statuses, nullptr);
  const std::string destination = base + "/richpresence.vdf";
  Testing::LogCapture log;
  ASSERT_TRUE(statuses->Export(destination));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[StatusCollection] exported to " + destination));
  std::ifstream in(destination);
  // The extra brackets around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The whole text is compared, tabs and order included. Klingon is disabled in the test languages
  // and so has no block, and "English (UK)" is written as "english".
  EXPECT_EQ(text,
            "\"lang\"\n{\n"
            "\t\"english\"\n\t{\n\t\t\"tokens\"\n\t\t{\n"
            "\t\t\t\"#Status_Menu\"\t\"Browsing\"\n\t\t\t\"#Status_Game\"\t\"Investigating\"\n\t\t}\n\t}\n"
            "\t\"german\"\n\t{\n\t\t\"tokens\"\n\t\t{\n"
            "\t\t\t\"#Status_Menu\"\t\"Im Menü\"\n\t\t\t\"#Status_Game\"\t\"Ermittelt\"\n\t\t}\n\t}\n"
            "}\n");
  // Export does not create missing folders; it reports failure through its result.
  EXPECT_FALSE(statuses->Export(base + "/no/such/folder/file.vdf"));
}

TEST(ContentRecords, GeneratedNamesAvoidExcludedNumbers) {
  Engine::Random::InitState(7);
  UserNames names;
  names.Adjectives = {"Quiet"};
  names.Nouns = {"Fox"};
  // Leaves 7 as the only permitted number, so every draw must end there. It also shows the padding
  // to three digits.
  for (int n = 1; n <= 999; ++n) {
    if (n != 7) names.BadNumbers.push_back(n);
  }
  for (int i = 0; i < 20; ++i) EXPECT_EQ(names.GenerateName(), "QuietFox007");

  names.BadNumbers = {13, 666};
  const std::regex form("QuietFox[0-9]{3}");
  // With 999 equally likely numbers, a generator that ignored the list would be expected to hit 13
  // or 666 about four times in 2000 draws.
  for (int i = 0; i < 2000; ++i) {
    const std::string name = names.GenerateName();
    // Checked before the conversion, since std::stoi would throw on a name without digits.
    ASSERT_TRUE(std::regex_match(name, form)) << name;
    // "QuietFox" is eight characters long, so the digits start at index 8.
    const int number = std::stoi(name.substr(8));
    ASSERT_TRUE(number >= 1 && number <= 999 && number != 13 && number != 666) << name;
  }

  Testing::LogCapture log;
  // Comes on top of 13 and 666, so the list holds 1001 entries for 999 numbers. Duplicates must
  // not upset the check for an exhausted range.
  for (int n = 1; n <= 999; ++n) names.BadNumbers.push_back(n);
  EXPECT_EQ(names.GenerateName(), "QuietFox");  // no number left: no endless draw
  UserNames empty;
  // Without any words the name is just the three digits. The three errors counted below cover this
  // call and the exhausted one together.
  EXPECT_EQ(empty.GenerateName().size(), 3u);
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST(ContentRecords, ColoursReadFromTextOrObject) {
  RegisterContentTypes();
  Theme theme;
  Engine::Json::Read(R"({"Colour":"#FF000080"})", theme);
  EXPECT_EQ(theme.Colour.ToHtmlRGBA(), "FF000080");
  // The same theme is read again on purpose. Components missing from the object keep their earlier
  // values: blue stays 0 and alpha stays 0x80, that is 128/255.
  Engine::Json::Read(R"({"Colour":{"r":0.25,"g":0.5}})", theme);
  EXPECT_EQ(theme.Colour, Engine::Color(0.25f, 0.5f, 0.0f, 128.0f / 255.0f));
  EXPECT_THROW(Engine::Json::Read(R"({"Colour":"greenish"})", theme), Engine::Json::Error);
  // The theme has no UniqueId, so the key begins with the slash.
  EXPECT_EQ(theme.GetLocalisationKey(), "/Text/CrimeSceneName");
}

TEST(ContentRecords, ImportVocabulariesReadFromJson) {
  RegisterContentTypes();
  // These nine kinds share one record shape, AIComponentNameRecord. The loop further down compares
  // by position, so this order is also the order of the collection.
  const char* nameRecords[] = {"AIDeductionStrategiesData",    "AIUtilityEvaluatorsData", "AIOutcomeEstimatorsData",
                               "AIReachabilityEstimatorsData", "AISuggestionEvaluatorsData", "AISuggestionPickerData",
                               "AIResponsePickerData",         "AILocationPickerData",    "AIAccusationAnalysisData"};
  std::string records;
  for (const char* type : nameRecords) {
    records += std::string(records.empty() ? "" : ",") + R"({"$type":"Vesko.DataStore.)" + type +
               R"(, Vesko","UniqueId":")" + type + R"(","Name":"Component"})";
  }
  records += R"(,{"$type":"Vesko.DataStore.AnalyticsEvents, Vesko","Event":"GameStarted","Parameters":"GameId"})";
  records += R"(,{"$type":"Vesko.DataStore.LocalizationKeys, Vesko","Keys":"Buttons/Button/Play"})";
  records += R"(,{"$type":"Vesko.DataStore.Enums, Vesko","CaseFilePages":"PostEvent"})";
  auto collection = Qzt::DataStore::MetadataCollectionFile::ParseCollection(
      R"({"$type":"Qzt.DataStore.MetadataCollection, Qzt.DataStore","CollectionType":"Vocabulary","Collection":[)" +
      records + "]}");
  // Nine name records plus three others. The test must stop here on a mismatch because fixed
  // positions up to 11 are read below.
  ASSERT_EQ(collection->Collection.size(), 12u);
  for (std::size_t i = 0; i < 9; ++i) {
    auto record = std::dynamic_pointer_cast<AIComponentNameRecord>(collection->Collection[i]);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->KindName(), nameRecords[i]);
    EXPECT_EQ(record->Name, "Component");
    // The JSON gave each record its type name as UniqueId; Init replaces that with Name.
    record->Init("");
    EXPECT_EQ(record->UniqueId, "Component");
  }
  EXPECT_EQ(std::dynamic_pointer_cast<AnalyticsEvents>(collection->Collection[9])->Event, "GameStarted");
  EXPECT_EQ(std::dynamic_pointer_cast<LocalizationKeys>(collection->Collection[10])->Keys, "Buttons/Button/Play");
  EXPECT_EQ(std::dynamic_pointer_cast<Enums>(collection->Collection[11])->CaseFilePages, "PostEvent");
  EXPECT_STREQ(AnalyticsEventNames::TURNS_WITH_NO_KEY_QUESTION, "TurnsWithNoKeyQuestion");
  EXPECT_STREQ(AnalyticsParameters::NUM_AIPLAYERS, "NumAIPlayers");
}
