/*
 * Supplies a small, complete set of datastore JSON files and can write them to disk in the folder
 * layout of asset bundles. Build() fills a map from relative path to file text, using small
 * helpers for the collection wrapper and for repeated records. Files() builds that map once and
 * shares it, and WriteBundles() writes its entries below a base folder next to a manifest. Records
 * refer to each other by id across files, so renaming one means following its uses. Many values
 * appear in more than one form, such as a number in one record and a name in the next, so that
 * reading the set covers each form.
 */
#include "ContentFixture.h"

#include <filesystem>
#include <fstream>

namespace ContentFixture {

namespace {

// This is a single JSON member without braces or a trailing comma. Collection() adds both around
// it.
constexpr const char* kCollection = R"("$type":"Qzt.DataStore.MetadataCollection, Qzt.DataStore")";

// The records text is pasted in unchanged, so it must be JSON objects separated by commas, with no
// comma at the end. An empty string gives a valid empty list.
std::string Collection(const std::string& type, const std::string& records) {
  return std::string("{") + kCollection + R"(,"CollectionType":")" + type + R"(","Collection":[)" + records + "]}";
}

// A grouped file has its own "$type" and a "Group" member. Several files can then share one
// CollectionType, as the VanityItem files Avatars and CardBacks do.
std::string Group(const std::string& type, const std::string& group, const std::string& records) {
  return R"({"$type":"Qzt.DataStore.MetadataCollectionGrouped, Qzt.DataStore","CollectionType":")" + type +
         R"(","Group":")" + group + R"(","Collection":[)" + records + "]}";
}

// The keys are paths relative to the datastore bundle folder. Since std::map sorts by key, walking
// the result gives the files by path and not in the order they are added here.
std::map<std::string, std::string> Build() {
  std::map<std::string, std::string> f;
  // The three themes give Colour as a hex string, as an object with r, g, b and a, and not at all.
  // Their board links differ too: Board_Harrowmere exists under that exact id, Board_Brackwater
  // only as the longer Board_Brackwater_Night, and Board_Gild has no board record.
  f["DataStore/Themes.json"] = Collection("Theme", R"(
    {"$type":"Vesko.DataStore.Theme, Vesko","UniqueId":"Gildhaven","AssetName":"Gildhaven","AssetType":"Theme",
     "DisplayName":"Gildhaven Manor","BoardId":"Board_Gild","Colour":"#D4AF37","LocationIAP":"theme_gildhaven"},
    {"$type":"Vesko.DataStore.Theme, Vesko","UniqueId":"Harrowmere","AssetName":"Harrowmere","AssetType":"Theme",
     "DisplayName":"Harrowmere House","BoardId":"Board_Harrowmere","Colour":{"r":0.5,"g":0.25,"b":0,"a":1},"LocationIAP":""},
    {"$type":"Vesko.DataStore.Theme, Vesko","UniqueId":"Brackwater","AssetName":"Brackwater","AssetType":"Theme",
     "DisplayName":"Brackwater Docks","BoardId":"Board_Brackwater","LocationIAP":""})");

  // The theme and the name are joined into the id and the text key: Harrowmere and Ash give
  // "Harrowmere_Ash" and "Harrowmere/Suspects/Ash". The arguments are not escaped, so they must
  // not contain quotes or backslashes.
  const auto suspect = [](const std::string& theme, const std::string& name, const std::string& colour) {
    return R"({"$type":"Vesko.DataStore.Suspect, Vesko","UniqueId":")" + theme + "_" + name + R"(","AssetName":")" +
           name + R"(","AssetType":"Suspect","ThemeId":")" + theme + R"(","Name":")" + name + R"(","LocKey":")" +
           theme + "/Suspects/" + name + R"(","ColourId":")" + colour + R"(","Colour":"#FF0000","CardColorTransparency":0.8})";
  };
  // Ash appears in two themes, so only the theme prefix keeps the ids apart. Harrowmere_Ash and
  // Harrowmere_Birch are also named by the tokens and the card deck below.
  f["DataStore/Suspects.json"] = Collection(
      "Suspect", suspect("Harrowmere", "Ash", "Ash") + "," + suspect("Harrowmere", "Birch", "Birch") + "," +
                     suspect("Harrowmere", "Cedar", "Cedar") + "," + suspect("Brackwater", "Ash", "Ash") + "," +
                     suspect("Brackwater", "Dune", "Dune") + "," + suspect("Gildhaven", "Elm", "Elm"));
  // MotionType is a number in the first record and a name in the second, and Sound is left out of
  // the second.
  f["DataStore/Weapons.json"] = Collection("Weapon", R"(
    {"$type":"Vesko.DataStore.Weapon, Vesko","UniqueId":"Harrowmere_Rope","ThemeId":"Harrowmere","Name":"Rope","Sound":"SFX_Rope","MotionType":3},
    {"$type":"Vesko.DataStore.Weapon, Vesko","UniqueId":"Brackwater_Hook","ThemeId":"Brackwater","Name":"Hook","MotionType":"Stab"})");
  // The id Harrowmere_Cellar_Deep has a second underscore and does not end in its Name, which is
  // Cellar. The board below uses the id's ending, Cellar_Deep, so code that confuses the name with
  // that ending, or splits at the last underscore, gives a visible mismatch.
  f["DataStore/Rooms.json"] = Collection("Room", R"(
    {"$type":"Vesko.DataStore.Room, Vesko","UniqueId":"Harrowmere_Hall","ThemeId":"Harrowmere","Name":"Hall",
     "AmbientSounds":["Amb_Clock","Amb_Rain"],"SecretPassageEnterSound":"SFX_PassageIn","PlayDoorAnimation":true},
    {"$type":"Vesko.DataStore.Room, Vesko","UniqueId":"Harrowmere_Cellar_Deep","ThemeId":"Harrowmere","Name":"Cellar"},
    {"$type":"Vesko.DataStore.Room, Vesko","UniqueId":"Brackwater_Dock","ThemeId":"Brackwater","Name":"Dock"})");
  // Three tokens belong to the one suspect Harrowmere_Ash and differ in the ending of their ids:
  // none, "_preorder" and "_Gold". Only the gold token and the Birch token carry an unlock rule,
  // and its parameters are always a list of strings.
  f["DataStore/Tokens.json"] = Collection("Token", R"(
    {"$type":"Vesko.DataStore.Token, Vesko","UniqueId":"Harrowmere_Token_Ash","ThemeId":"Harrowmere","SuspectId":"Harrowmere_Ash"},
    {"$type":"Vesko.DataStore.Token, Vesko","UniqueId":"Harrowmere_Token_Ash_preorder","ThemeId":"Harrowmere","SuspectId":"Harrowmere_Ash"},
    {"$type":"Vesko.DataStore.Token, Vesko","UniqueId":"Harrowmere_Token_Ash_Gold","ThemeId":"Harrowmere","SuspectId":"Harrowmere_Ash",
     "UnlockedBy":"StorageKey","UnlockedByParameters":["gold_token"]},
    {"$type":"Vesko.DataStore.Token, Vesko","UniqueId":"Harrowmere_Token_Birch","ThemeId":"Harrowmere","SuspectId":"Harrowmere_Birch",
     "UnlockedBy":"CaseFileSuspectComplete","UnlockedByParameters":["Harrowmere_Birch"]})");

  // Writes the squares of row y from x0 to x1, both included, with one type. line(0, 1, 1, 5)
  // gives the single square x 1, y 0 of type 5. The callers put commas between calls, so a range
  // with x0 above x1 would produce nothing and leave a stray comma.
  const auto line = [](int y, int x0, int x1, int type) {
    std::string spaces;
    for (int x = x0; x <= x1; ++x) {
      if (!spaces.empty()) spaces += ",";
      spaces += R"({"Id":{"x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y) + R"(},"Type":)" +
                std::to_string(type) + "}";
    }
    return spaces;
  };
  // A corridor and one room of seven squares (one of them the door end), so
  // the board model finds six token spots.
  const auto board = [](const std::string& room, const std::string& links) {
    std::string roomSpaces;
    // These are the same squares that line(1, 0, 6, 2) writes into Spaces below. The two ranges
    // have to change together, or the area would name squares that the board does not have.
    for (int x = 0; x <= 6; ++x) {
      if (x) roomSpaces += ",";
      roomSpaces += R"({"x":)" + std::to_string(x) + R"(,"y":1})";
    }
    // The text continues a Board object after its Spaces and closes it, so it starts with a comma
    // and ends with the last brace. The one door is listed by both areas with its ends swapped,
    // since PointA is the end inside the area that lists it. The links text goes in as the room's
    // last members and must not end with a comma.
    return R"(,"Areas":[
      {"AreaName":"Corridor","Spaces":[{"x":0,"y":0},{"x":1,"y":0}],
       "Doors":[{"PointA":{"x":1,"y":0},"PointB":{"x":1,"y":1}}],"LabelLocation":{"x":0,"y":0}},
      {"AreaName":")" + room + R"(","AreaColour":"#336699","Spaces":[)" + roomSpaces + R"(],
       "Doors":[{"PointA":{"x":1,"y":1},"PointB":{"x":1,"y":0}}],"AdjacentAreas":["Corridor"],
       "LabelLocation":{"x":0,"y":1},)" + links + R"(}],
     "BoundsLower":{"x":0,"y":0},"BoundsUpper":{"x":6,"y":1}})";
  };
  // Each board has nine squares: two in the corridor row and seven in the room row. Hall has a
  // neighbour and a path, both naming Cellar_Deep, while Dock has four empty neighbour slots and
  // no paths, so the filled and the empty form are both present.
  f["DataStore/Boards.json"] = Collection(
      "Board", R"({"$type":"Vesko.DataStore.Board, Vesko","UniqueId":"Board_Harrowmere","Spaces":[)" +
                   line(0, 0, 0, 17) + "," + line(0, 1, 1, 5) + "," + line(1, 0, 6, 2) + "]" + board("Hall", R"("NeighbouringRooms":["Cellar_Deep","","",""],
       "ComputedPaths":[{"Destination":"Cellar_Deep","Path":[{"x":1,"y":1},{"x":1,"y":0}]}])") + "," +
                   R"({"$type":"Vesko.DataStore.Board, Vesko","UniqueId":"Board_Brackwater_Night","Spaces":[)" +
                   line(0, 0, 0, 17) + "," + line(0, 1, 1, 5) + "," + line(1, 0, 6, 2) + "]" + board("Dock", R"("NeighbouringRooms":["","","",""],"ComputedPaths":[])"));

  // Excludes is a one-way list: note 7 names 2, but note 2 names only 1. Code that reads it cannot
  // take the reverse for granted.
  f["DataStore/ViriSheetNotes.json"] = Collection("ViriSheetNote", R"(
    {"$type":"Vesko.DataStore.ViriSheetNote, Vesko","UniqueId":"Tick","Note":1,"Excludes":[2,7]},
    {"$type":"Vesko.DataStore.ViriSheetNote, Vesko","UniqueId":"Cross","Note":2,"Excludes":[1]},
    {"$type":"Vesko.DataStore.ViriSheetNote, Vesko","UniqueId":"Numbers","Note":7,"Excludes":[1,2]})");
  // The note list and the mask are both written by hand and nothing here derives one from the
  // other, so a change to one calls for a look at the other. The Manual record pairs an empty list
  // with 0.
  f["DataStore/ViriSheetAssistantModes.json"] = Collection("ViriSheetAssistantMode", R"(
    {"$type":"Vesko.DataStore.ViriSheetAssistantMode, Vesko","UniqueId":"Assisted","Name":"Assisted","LocKey":"Settings/Assisted",
     "AssistedNotes":[1,2,7],"AssistedNotesMask":131},
    {"$type":"Vesko.DataStore.ViriSheetAssistantMode, Vesko","UniqueId":"Manual","Name":"Manual","AssistedNotes":[],"AssistedNotesMask":0})");
  // One difficulty cannot be selected, and Normal has no PlayerAIStrategies, which shows what a
  // reader does when the list is absent.
  f["DataStore/GameDifficulties.json"] = Collection("GameDifficulty", R"(
    {"$type":"Vesko.DataStore.GameDifficulty, Vesko","UniqueId":"Easy","Name":"Easy","Selectable":true,"PlayerAIStrategies":[1,1,1,1,1,1]},
    {"$type":"Vesko.DataStore.GameDifficulty, Vesko","UniqueId":"Analysis","Name":"Analysis","Selectable":false,"PlayerAIStrategies":[4,4,4,4,4,4]},
    {"$type":"Vesko.DataStore.GameDifficulty, Vesko","UniqueId":"Normal","Name":"Normal","Selectable":true})");
  // One Component is given by name and the others by number. The values include a negative one and
  // a zero, so neither can be taken to mean that the value is missing.
  f["DataStore/Scores.json"] = Collection("Score", R"(
    {"$type":"Vesko.DataStore.Score, Vesko","UniqueId":"CorrectSolution","Component":0,"Value":10},
    {"$type":"Vesko.DataStore.Score, Vesko","UniqueId":"IncorrectAccusation","Component":"IncorrectAccusation","Value":-5},
    {"$type":"Vesko.DataStore.Score, Vesko","UniqueId":"CorrectAccusation","Component":2,"Value":20},
    {"$type":"Vesko.DataStore.Score, Vesko","UniqueId":"NoAccusation","Component":3,"Value":0})");
  f["DataStore/Audio_Sfx.json"] = Group("Audio", "Sfx", R"(
    {"$type":"Vesko.DataStore.Audio, Vesko","UniqueId":"SFX_ButtonPress","Name":"SFX_ButtonPress","File":"button_press",
     "Type":0,"VolumeScale":0.75,"MuteChannels":5,"VolumeChannels":[1],"Mutes":0})");
  // The follow-up track is named by id only; Music_FrontEnd_Loop has no record in this set, so
  // looking it up finds nothing.
  f["DataStore/Audio_Music.json"] = Group("Audio", "Music", R"(
    {"$type":"Vesko.DataStore.Audio, Vesko","UniqueId":"Music_FrontEnd_Intro","Name":"Music_FrontEnd_Intro","File":"intro",
     "Type":1,"FollowUpAudio":"Music_FrontEnd_Loop","FollowUpTrigger":12.5,"VolumeChannels":[2]})");
  f["DataStore/AOC.json"] = Collection("AOC", R"(
    {"$type":"Vesko.DataStore.AOC, Vesko","UniqueId":"Pack2","AssetBundleNames":["theme_brackwater","ui_brackwater"],"AOCIndex":2,
     "ReleaseVersion":3,"IncludeInAOCBuild":true})");
  // The raw string needs the delimiter J because the text contains a closing parenthesis followed
  // by a quote, which would end a plain raw string. The two m_Array lists belong together by
  // position, and each data string is itself JSON with one inner list per strategy. For
  // UtilityEvaluators, "[[],["2","1.5"]]" means no parameters for the first evaluator and 2 and
  // 1.5 for PrioritiseEnvelope.
  f["DataStore/AIConfigs.json"] = Collection("AIConfig", R"J(
    {"$type":"Vesko.DataStore.AIConfig, Vesko","UniqueId":"Default","Name":"Default",
     "DeductionStrategies":[0,"CardInLastPossibleHand"],"DeductionStrategiesStrings":["CardInOneHandIsNotInAnotherHand()","CardInLastPossibleHand()"],
     "UtilityEvaluators":[0,"PrioritiseEnvelope"],
     "ResponsePicker":[0],"SuggestionPicker":[0],"LocationPicker":[0],"AccusationAnalysis":[0],
     "m_ArrayFieldNames":["DeductionStrategiesParameters","UtilityEvaluatorsParameters","ResponsePickerParameters",
                          "SuggestionPickerParameters","LocationPickerParameters","AccusationAnalysisParameters"],
     "m_ArrayData":["[[],[]]","[[],[\"2\",\"1.5\"]]","[[\"0.5\"]]","[[\"0.2\",\"0.6\",\"0.5\"]]","[[\"0.1\",\"0.8\",\"1\"]]",
                    "[[\"1\",\"2\",\"1\",\"2\",\"3\",\"0.5\",\"0.1\",\"0.4\",\"0.15\",\"0.05\",\"0\"]]"]})J");
  // Both fields are lists with one or two numbers. The records are mirrored, so each field appears
  // once in each length.
  f["DataStore/AIThinkingTimes.json"] = Collection("AIThinkingTimes", R"(
    {"$type":"Vesko.DataStore.AIThinkingTimes, Vesko","UniqueId":"roll_dice","Name":"roll_dice","Time":[0.5],"TimeOnline":[1.0,2.0]},
    {"$type":"Vesko.DataStore.AIThinkingTimes, Vesko","UniqueId":"move","Name":"move","Time":[0.2,0.8],"TimeOnline":[0.4]})");
  f["DataStore/BotsConfigs.json"] = Collection("BotsConfig", R"(
    {"$type":"Vesko.DataStore.BotsConfig, Vesko","UniqueId":"Ronja","Name":"Ronja","Persona":"Careful","Gender":"F","ContentType":"Default"})");

  // The tasks are deliberately uneven for sorting and filtering: level 2 stands before level 1,
  // and two tasks share page 1 and level 1, with only one of them tied to an extra case file.
  // "Winter" has no extra case file record, and w3b has an id made only of spaces. Page is a
  // number or a name, and Target is often left out.
  f["DataStore/CaseFileTasks.json"] = Collection("CaseFileTask", R"(
    {"$type":"Vesko.DataStore.CaseFileTask, Vesko","UniqueId":"w2","Page":1,"Level":2,"Target":3,"Method":"WinWith","MethodParameters":["2","Rope"],"LocKeyTask":"Tasks/Win"},
    {"$type":"Vesko.DataStore.CaseFileTask, Vesko","UniqueId":"w1","Page":1,"Level":1,"Target":1,"Method":"Play"},
    {"$type":"Vesko.DataStore.CaseFileTask, Vesko","UniqueId":"w1h","Page":1,"Level":1,"ExtraCaseFileId":"Halloween","Method":"Play"},
    {"$type":"Vesko.DataStore.CaseFileTask, Vesko","UniqueId":"w0x","Page":1,"Level":0,"ExtraCaseFileId":"Winter","Method":"Play"},
    {"$type":"Vesko.DataStore.CaseFileTask, Vesko","UniqueId":"w3b","Page":1,"Level":3,"ExtraCaseFileId":"  ","Method":"Play"},
    {"$type":"Vesko.DataStore.CaseFileTask, Vesko","UniqueId":"r1","Page":"Rooms","Level":1,"Method":"Visit"})");
  // One date is given without a time and the other with one, so both forms have to be read.
  f["DataStore/ExtraCaseFiles.json"] = Collection("ExtraCaseFile", R"(
    {"$type":"Vesko.DataStore.ExtraCaseFile, Vesko","UniqueId":"Halloween","CaseFileId":"Halloween","Theme":"Harrowmere",
     "Platforms":[6],"StartDate":"2024-10-01","EndDate":"2024-11-02T23:59:00"})");
  // The three avatars show the steps of an unlock rule: none, a rule without parameters, and a
  // rule with two. HallAvatar also names a pack that is defined in VanityPacks.
  f["DataStore/VanityItems_Avatars.json"] = Group("VanityItem", "Avatars", R"(
    {"$type":"Vesko.Data.VanityItem, Vesko","UniqueId":"BaseAvatar","AssetName":"BaseAvatar","Type":0,"AIPickWeight":2},
    {"$type":"Vesko.Data.VanityItem, Vesko","UniqueId":"OrbixAvatar","Type":0,"UnlockedBy":"Orbix"},
    {"$type":"Vesko.Data.VanityItem, Vesko","UniqueId":"HallAvatar","Type":0,"VanityPackId":"HarrowmerePack",
     "UnlockedBy":"CaseFilePageComplete","UnlockedByParameters":["Harrowmere","Rooms"]})");
  f["DataStore/VanityItems_CardBacks.json"] = Group("VanityItem", "CardBacks", R"(
    {"$type":"Vesko.Data.VanityItem, Vesko","UniqueId":"BaseCardBack","Type":1},
    {"$type":"Vesko.Data.VanityItem, Vesko","UniqueId":"PumpkinBack","Type":1,"VanityPackId":"HalloweenPack",
     "UnlockedBy":"CaseFileOpened","UnlockedByParameters":["Halloween"]})");
  // HalloweenPack holds "Harrowmere" as its ExtraCaseFileId. That is the Theme of the Halloween
  // record and not its UniqueId. LostPack's value matches neither, and HarrowmerePack has a theme
  // and no extra case file.
  f["DataStore/VanityPacks.json"] = Collection("VanityPack", R"(
    {"$type":"Vesko.Data.VanityPack, Vesko","UniqueId":"HalloweenPack","ExtraCaseFileId":"Harrowmere"},
    {"$type":"Vesko.Data.VanityPack, Vesko","UniqueId":"HarrowmerePack","ThemeId":"Harrowmere"},
    {"$type":"Vesko.Data.VanityPack, Vesko","UniqueId":"LostPack","ExtraCaseFileId":"NoSuchCaseFile"})");
  f["DataStore/MatCaps.json"] = Collection("MatCap", R"(
    {"$type":"Vesko.DataStore.MatCap, Vesko","UniqueId":"Gold","AssetName":"Gold","AssetType":"MatCap","Name":"Gold","Reference":"gold"})");
  // This file is written out in full because its "$type" is StatusCollection, which Collection()
  // cannot produce. The %CRIME_SCENE% in the second status has the same name as the parameter
  // defined in the next file, where it stands without percent signs.
  f["DataStore/Statuses.json"] = R"({"$type":"Vesko.DataStore.StatusCollection, Vesko","CollectionType":"Status","Collection":[
    {"$type":"Vesko.DataStore.Status, Vesko","UniqueId":"InMainMenu","Type":"InMainMenu","SimpleStatus":"In the menus",
     "SteamKey":"#Status_Menu","SteamContentLocKey":"Statuses/Menu"},
    {"$type":"Vesko.DataStore.Status, Vesko","UniqueId":"InGame","Type":"InGame","SimpleStatus":"Playing %CRIME_SCENE%",
     "SteamKey":"#Status_Game","SteamContentLocKey":"Statuses/Game"}]})";
  f["DataStore/StatusParameters.json"] = Collection("StatusParameter", R"(
    {"$type":"Vesko.DataStore.StatusParameter, Vesko","UniqueId":"CRIME_SCENE","Key":"CRIME_SCENE","DefaultValue":"Harrowmere"})");
  // Stat refers to the UniqueId in AchievementStats. The member is spelled "ID" here and "Id"
  // there, which matters to a reader that compares names exactly.
  f["DataStore/Achievements.json"] = Collection("Achievement", R"(
    {"$type":"Vesko.DataStore.Achievement, Vesko","UniqueId":"ACH_GAMES_WON","ID":"ACH_GAMES_WON","DisplayName":"Winner",
     "Description":"Win games","Stat":"STAT_GAMES_WON","MaxValue":10,"MilestoneStep":2,"PlaystationId":"7",
     "PlaystationGrade":2,"XboxId":"","Platforms":[11,13]})");
  f["DataStore/AchievementStats.json"] = Collection("AchievementStat", R"(
    {"$type":"Vesko.DataStore.AchievementStat, Vesko","UniqueId":"STAT_GAMES_WON","Id":"STAT_GAMES_WON","DisplayName":"Games won"})");
  f["DataStore/CardDecks.json"] = Collection("CardDeck", R"(
    {"$type":"Vesko.DataStore.CardDeck, Vesko","UniqueId":"HarrowmereDeck","Name":"HarrowmereDeck","Categories":["Suspect"],
     "Cards":["Harrowmere_Ash","Harrowmere_Birch"]})");
  f["DataStore/ViriCards.json"] = Collection("ViriCard", R"(
    {"$type":"Vesko.DataStore.ViriCard, Vesko","UniqueId":"RevealWeapon","Type":0,"Target":1,"Description":"Reveal a weapon","LocKey":"Viri/Weapon"})");
  f["DataStore/DiceConfigs.json"] = Collection("DiceConfig", R"(
    {"$type":"Vesko.DataStore.DiceConfig, Vesko","UniqueId":"ClassicViri","Type":"ClassicViri","DiceNames":["Regular","ViriCards"]})");
  // DieName matches an entry of DiceNames in the dice config above, which is what links a face to
  // its die. FaceType is a list, as one face can be both a number and a special face.
  f["DataStore/DieFaces.json"] = Collection("DieFace", R"(
    {"$type":"Vesko.DataStore.DieFace, Vesko","UniqueId":"Viri_6","DieName":"ViriCards","FaceType":["Number","Viri"],"Value":6,"Asset":"Face6"})");
  f["DataStore/CrossPromos.json"] = Collection("CrossPromo", R"(
    {"$type":"Vesko.DataStore.CrossPromo, Vesko","UniqueId":"OtherGame","AssetName":"Banner","LangCodes":["de","pt"],
     "Enabled":true,"FontColor":"#FFFFFF","PlayStoreURL":"https://store.example/other"})");
  f["DataStore/AgeRatings.json"] = Collection("AgeRating", R"(
    {"$type":"Vesko.DataStore.AgeRating, Vesko","UniqueId":"DE","Country":"Germany","CountryCode":"DE","RatingsBoard":"USK","Rating":"6","MinimumAge":6})");
  f["DataStore/PlaystationTrophyGroups.json"] = Collection("PlaystationTrophyGroup", R"(
    {"$type":"Vesko.DataStore.PlaystationTrophyGroup, Vesko","UniqueId":"Base","GroupId":0,"LocalizationKey":"Trophies/Base","GroupIconPath":"icons/base.png"})");
  f["DataStore/AssetBundleConfigs.json"] = Collection("AssetBundleConfig", R"(
    {"$type":"Vesko.DataStore.AssetBundleConfig, Vesko","UniqueId":"ui_mobile","AssetBundleName":"ui_mobile","IncludeOnPlatforms":[1],"ExcludeOnPlatforms":[2,3]})");
  // This file is a single object with lists of its own and has neither CollectionType nor
  // Collection, so no wrapper helper fits.
  f["DataStore/UserNames.json"] = R"({"$type":"Vesko.DataStore.UserNames, Vesko","Adjectives":["Quiet","Amber"],
    "Nouns":["Fox","Lantern"],"BadNumbers":[13,666]})";
  return f;
}

}  // namespace

const std::map<std::string, std::string>& Files() {
  // A local static is built on the first call, once even when threads race for it, and lives until
  // the program ends. The returned reference stays valid, and a test that wants other content has
  // to change a copy.
  static const std::map<std::string, std::string> files = Build();
  return files;
}

// Returns the datastore folder below base, not base itself. The map keys start with "DataStore/",
// so the themes end up in pc/datastore/DataStore/Themes.json. Running it again overwrites files of
// the same name but leaves others in place, so a test that needs exact content should use a fresh
// base.
std::string WriteBundles(const std::string& base) {
  namespace fs = std::filesystem;
  fs::create_directories(base + "/pc/pc");
  // The bundle name listed here is the name of the folder that receives the files below.
  std::ofstream(base + "/pc/pc/AssetBundleManifest.json") << R"({"bundles":["datastore"]})";
  const std::string folder = base + "/pc/datastore";
  for (const auto& [name, text] : Files()) {
    const fs::path path = fs::path(folder) / name;
    // An ofstream does not create missing folders, so the parent has to exist before the file is
    // opened.
    fs::create_directories(path.parent_path());
    // Binary mode keeps the line ends as written on every platform. The stream is a temporary, so
    // the file is flushed and closed at the end of this statement, before the caller gets the
    // folder.
    std::ofstream(path, std::ios::binary) << text;
  }
  return folder;
}

}  // namespace ContentFixture
