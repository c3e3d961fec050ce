// The content the normal build wrote, read the way the game reads it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "content/tools/ContentAssets.h"
#include "content/tools/DieFaceAtlas.h"
#include "content/tools/InputGlyphs.h"
#include "content/tools/PlatformIcons.h"
#include "content/tools/SoundRecipe.h"
#include "core/resources/AssetBundleResourceLoadHandler.h"
#include "core/resources/ResourceSystem.h"
#include "core/resources/ResourceSystemSettings.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteSheet.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Application.h"
#include "engine/localization/LocalizationTestSupport.h"
#include "engine/localization/Localizer.h"
#include "engine/localization/PluralRules.h"
#include "engine/localization/PseudoLanguage.h"
#include "engine/localization/TermStore.h"
#include "engine/ui/text/TextSpriteAsset.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/FontRegistry.h"
#include "game/content/AIConfig.h"
#include "game/content/Audio.h"
#include "game/content/ContentTypes.h"
#include "game/content/FolderContentSource.h"
#include "game/content/GameAsset.h"
#include "game/content/GameDifficulty.h"
#include "game/content/Room.h"
#include "game/content/Suspect.h"
#include "game/content/Theme.h"
#include "game/content/Token.h"
#include "game/content/VanityItem.h"
#include "game/content/VeskoDataStore.h"
#include "game/content/ViriSheetAssistantMode.h"
#include "game/content/Weapon.h"
#include "game/utils/UNotes.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace Vesko::DataStore;

const std::string kContent = VESKO_CONTENT_BUILD_DIR;
const std::string kPlatform = kContent + "/pc";

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A picture of the texture (x, y, width, height from its bottom-left corner)
// as a player sees it at a third of its size in greyscale: the mean
// luminance of each 3 x 3 block, over a mid-grey ground.
std::vector<float> GreyAtAThird(const Engine::Texture2D& texture, int left, int bottom, int width, int height) {
  constexpr int kThird = 3;
  std::vector<float> grey;
  for (int cy = 0; cy < height / kThird; ++cy)
    for (int cx = 0; cx < width / kThird; ++cx) {
      float sum = 0;
      for (int y = 0; y < kThird; ++y)
        for (int x = 0; x < kThird; ++x) {
          const Engine::Color32 c = texture.GetPixel(left + cx * kThird + x, bottom + cy * kThird + y);
          const float luma = (0.299f * c.r + 0.587f * c.g + 0.114f * c.b) / 255;
          sum += luma * c.a / 255 + 0.5f * (1 - c.a / 255.0f);
        }
      grey.push_back(sum / (kThird * kThird));
    }
  return grey;
}

class BuiltContent : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    Testing::LogCapture log;
    s_Source = std::make_shared<FolderContentSource>(kPlatform + "/datastore");
    s_Store = new VeskoDataStore(s_Source);
    s_Loaded = s_Store->TryLoad();
    for (const auto& line : log.Lines())
      if (line.level != Engine::LogLevel::Info) s_Problems += line.text + "\n";
  }
  static void TearDownTestSuite() {
    delete s_Store;
    s_Store = nullptr;
  }
  static std::shared_ptr<FolderContentSource> s_Source;
  static VeskoDataStore* s_Store;
  static bool s_Loaded;
  static std::string s_Problems;
};
std::shared_ptr<FolderContentSource> BuiltContent::s_Source;
VeskoDataStore* BuiltContent::s_Store = nullptr;
bool BuiltContent::s_Loaded = false;
std::string BuiltContent::s_Problems;

}  // namespace

TEST_F(BuiltContent, LoadsIntoTheContentDatabaseWithoutAnyWarning) {
  ASSERT_TRUE(s_Loaded);
  EXPECT_EQ(s_Problems, "");
  EXPECT_TRUE(s_Source->Errors().empty());
  EXPECT_EQ(s_Store->DefaultThemeId(), "Harrowmere");
  EXPECT_NE(s_Store->GetGameBoardById("Harrowmere"), nullptr);
  ASSERT_NE(s_Store->GetThemeByBoardId("Harrowmere"), nullptr);
  EXPECT_EQ(s_Store->GetThemeByBoardId("Harrowmere")->UniqueId, "Harrowmere");
  EXPECT_EQ(s_Store->GetSuspectsForTheme("Harrowmere").size(), 6u);
  EXPECT_EQ(s_Store->GetWeaponsForTheme("Harrowmere").size(), 6u);
  EXPECT_EQ(s_Store->GetRoomsForTheme("Harrowmere").size(), 9u);
  // Every suspect has a token a computer player may take, and its default one.
  for (const auto& suspect : s_Store->GetSuspectsForTheme("Harrowmere")) {
    EXPECT_NE(s_Store->GetValidAITokenForSuspect(suspect->UniqueId), "") << suspect->UniqueId;
    EXPECT_NE(s_Store->GetMetadata<Token>(EVeskoDataType::Token, Token::GetDefaultTokenForSuspect(suspect->UniqueId)),
              nullptr);
  }
  EXPECT_NE(s_Store->GenerateUserName(), "");
}

TEST_F(BuiltContent, StoresTheValuesTheImportDerived) {
  ASSERT_TRUE(s_Loaded);
  // Numbers count as 128 in the assistance mask: Tick | Cross | Eye | Numbers.
  auto assisted = s_Store->GetViriSheetAssistantMode("Assisted");
  ASSERT_NE(assisted, nullptr);
  EXPECT_EQ(static_cast<std::uint32_t>(assisted->AssistedNotesMask), 1u | 2u | 16u | 128u);
  auto manual = s_Store->GetViriSheetAssistantMode("Manual");
  ASSERT_NE(manual, nullptr);
  EXPECT_EQ(static_cast<std::uint32_t>(manual->AssistedNotesMask), 0u);
  // Call columns come back as names and parameter tables.
  auto config = s_Store->GetMetadata<AIConfig>(EVeskoDataType::AIConfig, "Default");
  ASSERT_NE(config, nullptr);
  ASSERT_EQ(config->UtilityEvaluatorsParameters.size(), 2u);
  EXPECT_EQ(config->UtilityEvaluatorsParameters[1], (std::vector<std::string>{"2", "1.5"}));
  ASSERT_EQ(config->AccusationAnalysisParameters.size(), 1u);
  EXPECT_EQ(config->AccusationAnalysisParameters[0].size(), 11u);
  auto hard = s_Store->GetGameDifficulty("Hard");
  ASSERT_NE(hard, nullptr);
  ASSERT_EQ(hard->PlayerAIStrategies.size(), 6u);
  EXPECT_EQ(hard->PlayerAIStrategies[0], EAIStrategy::Example_Hard);
  // Sounds are found whatever the case of the name.
  EXPECT_NE(s_Store->GetAudio("sfx_buttonpress"), nullptr);
}

TEST_F(BuiltContent, PicturesAndSoundsLieWhereTheAssetNamingLooksForThem) {
  ASSERT_TRUE(s_Loaded);
  std::string error;
  auto manifest = Engine::AssetBundleManifest::Parse(ReadText(kPlatform + "/pc/AssetBundleManifest.json"), "pc", error);
  ASSERT_NE(manifest, nullptr) << error;
  for (const char* bundle : {"datastore", "harrowmere_ui", "harrowmere_frontend", "audio", "fonts", "dice"}) {
    EXPECT_TRUE(manifest->Contains(bundle)) << bundle;
    EXPECT_NE(manifest->GetAssetBundleHash(bundle), "") << bundle;
  }
  // A card face as the card views ask for it: a sprite of the "Card" variation.
  for (const auto& suspect : s_Store->GetSuspectsForTheme("Harrowmere")) {
    const std::string bundle = suspect->AssetBundle.empty() ? suspect->GetAssetBundleName(EGameAssetKind::UISprite, {"Card"})
                                                            : suspect->AssetBundle;
    auto opened = Engine::AssetBundle::LoadFromFile(kPlatform + "/" + bundle);
    ASSERT_NE(opened, nullptr) << bundle;
    const std::string path = "GameAssets/" + suspect->GetAssetDirectory(EGameAssetKind::UISprite, {"Card"}) + "/" +
                             suspect->GetAssetFileName(EGameAssetKind::UISprite, {"Card"});
    auto sprite = opened->LoadAsset<Engine::Sprite>(path);
    ASSERT_NE(sprite, nullptr) << path;
    EXPECT_GT(sprite->rect().width, 0.0f);
    opened->Unload(true);
  }
  // Every sound record has a clip that decodes.
  auto audio = Engine::AssetBundle::LoadFromFile(kPlatform + "/audio");
  ASSERT_NE(audio, nullptr);
  for (const char* name : {"SFX_ButtonPress", "Music_FrontEnd_Loop", "SFX_Harrowmere_Lapping"}) {
    auto record = s_Store->GetAudio(name);
    ASSERT_NE(record, nullptr) << name;
    auto clip = audio->LoadAsset<Engine::AudioClip>("Audio/" + record->File);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_GT(clip->length(), 0.0f) << name;
  }
  audio->Unload(true);
}

// Each clip's recipe agrees with its audio record: music hands over where the
// record starts the follow-up, and what plays on and on (the room ambience,
// the dice shaken, the token moving, the music loops) is a seamless loop.
TEST_F(BuiltContent, TheSoundRecipesAgreeWithTheirAudioRecords) {
  ASSERT_TRUE(s_Loaded);
  Vesko::ContentBuild::Diagnostics diag;
  const auto recipes = Vesko::ContentBuild::SoundRecipe::ReadFolder(VESKO_CONTENT_AUDIO_RECIPES, diag);
  ASSERT_FALSE(diag.HasErrors());
  auto platform = Engine::AssetBundle::LoadFromFile(kPlatform + "/orbix_ui");
  ASSERT_NE(platform, nullptr);
  int platformSounds = 0;
  for (const auto& clip : recipes.clips) {
    SCOPED_TRACE(clip.name);
    // The platform client's interface sounds are no audio records: they go
    // with its templates, for its sound player.
    if (clip.name.rfind("Hub_", 0) == 0) {
      auto built = platform->LoadAsset<Engine::AudioClip>("Orbix/Audio/" + clip.name + ".wav");
      ASSERT_NE(built, nullptr) << "a platform sound missing from orbix_ui";
      EXPECT_GT(built->length(), 0.0f);
      ++platformSounds;
      continue;
    }
    auto record = s_Store->GetAudio(clip.name);
    ASSERT_NE(record, nullptr) << "a recipe no audio record plays";
    const bool music = record->Type == Audio::EType::Music;
    EXPECT_FLOAT_EQ(clip.handOver, music ? record->FollowUpTrigger : 0.0f);
    const bool ambient = std::find(record->VolumeChannels.begin(), record->VolumeChannels.end(),
                                   Audio::EVolumeChannel::Ambient) != record->VolumeChannels.end();
    const bool loops = ambient || (music && record->FollowUpAudio == record->Name) || clip.name == "SFX_DiceShuffle" ||
                       clip.name == "SFX_TokenMovement";
    EXPECT_EQ(clip.loop != Vesko::ContentBuild::SoundClip::Loop::None, loops);
  }
  EXPECT_EQ(platformSounds, 7) << "the platform's seven interface sounds";
  platform->Unload(true);
}

// The shipped faces pair with their family's regular one, so bold and italic
// text draws with real faces, not emboldened or slanted copies; the UI face
// is the default, and the licences travel with the fonts.
TEST_F(BuiltContent, TheFontsCarryTheirBoldAndItalicFacesAndLicences) {
  using Engine::UI::FontRegistry;
  using Engine::UI::FontStyles;
  const std::string streamingAssets = Engine::Application::StreamingAssetsPath();
  Engine::Application::SetStreamingAssetsPath(kContent);
  FontRegistry::Clear();
  EXPECT_EQ(FontRegistry::LoadContentFonts(), 7);
  struct Family {
    const char* regular;
    std::vector<std::pair<const char*, FontStyles>> faces;
  };
  const Family families[] = {
      {"NotoSans-Regular",
       {{"NotoSans-Bold", FontStyles::Bold},
        {"NotoSans-Italic", FontStyles::Italic},
        {"NotoSans-BoldItalic", FontStyles::Bold | FontStyles::Italic}}},
      {"EBGaramond12-Regular", {{"EBGaramond12-Bold", FontStyles::Bold}, {"EBGaramond12-Italic", FontStyles::Italic}}},
  };
  for (const Family& family : families) {
    const auto regular = FontRegistry::Get(family.regular);
    ASSERT_NE(regular, nullptr) << family.regular;
    for (const auto& [name, style] : family.faces) {
      const auto face = FontRegistry::Get(name);
      EXPECT_NE(face, nullptr) << name;
      EXPECT_EQ(regular->GetStyleVariant(style), face) << name;
    }
  }
  EXPECT_EQ(FontRegistry::defaultFont(), FontRegistry::Get("NotoSans-Regular"));
  for (const char* licence : {"fonts-noto-core.txt", "fonts-ebgaramond.txt"})
    EXPECT_NE(ReadText(kPlatform + "/fonts/Fonts/Licences/" + licence).find("Open Font License"), std::string::npos)
        << licence;
  FontRegistry::Clear();
  Engine::Application::SetStreamingAssetsPath(streamingAssets);
}

TEST_F(BuiltContent, TheLocalisationPackageReadsTheEnglishTexts) {
  Testing::LogCapture log;
  Engine::Localization::TermStore terms;
  ASSERT_TRUE(terms.LoadFolder(kContent + "/Localization"));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
  const int english = terms.FindByCode("en-GB", false);
  ASSERT_GE(english, 0);
  EXPECT_EQ(terms.Languages()[english].name, "English (UK)");
  ASSERT_NE(terms.Find(english, "Harrowmere/Text/CrimeSceneName"), nullptr);
  EXPECT_EQ(*terms.Find(english, "Harrowmere/Text/CrimeSceneName"), "Harrowmere");
  ASSERT_TRUE(s_Loaded);
  for (const auto& suspect : s_Store->GetSuspectsForTheme("Harrowmere")) {
    EXPECT_TRUE(terms.TermExists(suspect->LocKey)) << suspect->LocKey;
    EXPECT_TRUE(terms.TermExists(suspect->LocKeyFullName)) << suspect->LocKeyFullName;
  }
  EXPECT_TRUE(terms.TermExists(s_Store->GetThemeById("Harrowmere")->GetLocalisationKey()));
}

TEST_F(BuiltContent, EverySettingsLanguageHasEveryTermAndItsCountedForms) {
  using namespace Engine::Localization;
  Testing::LogCapture log;
  TermStore terms;
  ASSERT_TRUE(terms.LoadFolder(kContent + "/Localization"));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
  const std::vector<std::string> codes{"en-GB", "en-US", "fr", "it", "de", "es", "pt-BR"};
  ASSERT_EQ(terms.Languages().size(), codes.size());
  const std::vector<std::string> all = terms.AllTerms();
  for (const std::string& code : codes) {
    const int language = terms.FindByCode(code, false);
    ASSERT_GE(language, 0) << code;
    for (const std::string& term : all) {
      const std::string* text = terms.Find(language, term);
      EXPECT_TRUE(text && !text->empty()) << term << " in " << code;
    }
    for (const char* month : {"January", "May", "December"})
      EXPECT_NE(terms.Find(language, std::string("LEGAL/Text/Month") + month), nullptr) << month << " in " << code;
  }
  // The first counted text, for 0, 1, 2, 5 and 21 in each language: the form
  // its rule picks, which French and Brazilian Portuguese use for 0 as for 1.
  struct Row {
    const char* code;
    std::array<const char*, 5> texts;
  };
  const Row rows[] = {
      {"en-GB", {"and 0 more", "and 1 more", "and 2 more", "and 5 more", "and 21 more"}},
      {"en-US", {"and 0 more", "and 1 more", "and 2 more", "and 5 more", "and 21 more"}},
      {"fr", {"et 0 autre", "et 1 autre", "et 2 autres", "et 5 autres", "et 21 autres"}},
      {"it", {"e altri 0", "e 1 altro", "e altri 2", "e altri 5", "e altri 21"}},
      {"de", {"und 0 weitere", "und 1 weiterer", "und 2 weitere", "und 5 weitere", "und 21 weitere"}},
      {"es", {"y 0 más", "y 1 más", "y 2 más", "y 5 más", "y 21 más"}},
      {"pt-BR", {"e mais 0", "e mais 1", "e mais 2", "e mais 5", "e mais 21"}},
  };
  const std::array<int, 5> counts{0, 1, 2, 5, 21};
  Localizer::Reset();
  Localizer::SetSystemLanguageCode(std::string());
  Localizer::SetStorage(std::make_shared<Testing::NoLanguageStorage>());
  ASSERT_TRUE(Localizer::AddSourceFolder(kContent + "/Localization"));
  for (const Row& row : rows) {
    ASSERT_TRUE(Localizer::SetCurrentLanguageCode(row.code)) << row.code;
    for (std::size_t i = 0; i < counts.size(); ++i)
      EXPECT_EQ(Localizer::GetFormattedPluralTranslation("GeneralFrontend/Text/AndMore", counts[i]), row.texts[i])
          << row.code << " " << counts[i];
  }
  // The pseudo-language of test builds covers every term, bracketed.
  ASSERT_TRUE(PseudoLanguage::AddTo(Localizer::Store(), "en-GB"));
  ASSERT_TRUE(Localizer::SetCurrentLanguageCode(PseudoLanguage::kCode));
  EXPECT_EQ(*Localizer::GetTranslation("Buttons/Button/Play"), "[Þļáý]");
  EXPECT_EQ(*Localizer::GetFormattedPluralTranslation("GeneralFrontend/Text/AndMore", 1), "[áñð 1 ɱôŕé]");
  Localizer::Reset();
}

TEST(BuiltContentThroughTheResourceSystem, LoadsTheWayTheGameStartsUp) {
  // The game's path: the shipped resource settings pick the platform's bundle
  // folder, and the content database takes every collection of "datastore".
  const std::string before = Engine::Application::StreamingAssetsPath();
  Engine::Application::SetStreamingAssetsPath(kContent);
  Testing::LogCapture log;
  auto settings = Qzt::ResourceSystem::ResourceSystemSettings::LoadFromResources();
  ASSERT_NE(settings, nullptr);
  Qzt::ResourceSystem::ResourceSystem::Init(settings->GetDefaultAssetBundleResourceLoadHandler());
  {
    VeskoDataStore store;
    EXPECT_TRUE(store.TryLoad());
    EXPECT_EQ(store.DefaultThemeId(), "Harrowmere");
    EXPECT_EQ(store.GetBoardIds().size(), 2u);
    EXPECT_NE(store.GenerateUserName(), "");
  }
  // The sheet the match's view loads for the viri sheet's symbols.
  EXPECT_NE(Qzt::ResourceSystem::ResourceSystem::Load<Engine::SpriteSheet>("Spritesheets/ViriSheetTextIcons",
                                                                           "ui_spritesheets", "global"),
            nullptr);
  std::string problems;
  for (const auto& line : log.Lines())
    if (line.level != Engine::LogLevel::Info) problems += line.text + "\n";
  EXPECT_EQ(problems, "");
  Qzt::ResourceSystem::ResourceSystem::ResetForTests();
  Engine::Application::SetStreamingAssetsPath(before);
}

// The drawn pictures lie where the game looks for them, cut from their
// bundle's atlas: opaque inside their rectangle, the atlas page no larger
// than 4096 x 4096, and the padding around them their own edge colour.
TEST_F(BuiltContent, DrawnPicturesAreCutFromTheirBundlesAtlas) {
  ASSERT_TRUE(s_Loaded);
  struct Wanted {
    const GameAsset* asset;
    std::vector<std::string> variations;
    std::string bundle;
    float width;
    float height;
  };
  std::vector<Wanted> wanted;
  std::vector<std::shared_ptr<Theme>> themes;
  for (const char* theme : {"Harrowmere", "Saltmarsh"}) {
    // The front end's background and its softened form, in the theme's front-end bundle; the victim's likeness.
    themes.push_back(s_Store->GetThemeById(theme));
    ASSERT_NE(themes.back(), nullptr) << theme;
    const std::string frontend = Engine::ToLowerAscii(theme) + "_frontend";
    wanted.push_back({themes.back().get(), {"FrontendBackground"}, frontend, 1920, 1080});
    wanted.push_back({themes.back().get(), {"FrontendBackground", "Blurred"}, frontend, 960, 540});
    wanted.push_back({themes.back().get(), {"CaseFile", "ViriID"}, Engine::ToLowerAscii(theme) + "_ui", 384, 384});
    for (const auto& weapon : s_Store->GetWeaponsForTheme(theme)) {
      wanted.push_back({weapon.get(), {"Card"}, weapon->AssetBundle, 512, 768});
      wanted.push_back({weapon.get(), {"PickerOption"}, weapon->AssetBundle, 256, 384});
    }
    for (const auto& room : s_Store->GetRoomsForTheme(theme)) {
      wanted.push_back({room.get(), {"PickerOption"}, room->AssetBundle, 256, 384});
      wanted.push_back({room.get(), {"CaseFile", "Picture2"}, room->AssetBundle, 576, 384});
    }
    // A suspect's card portrait, its round avatar (opaque at the face) and poses in the poses bundle.
    for (const auto& suspect : s_Store->GetSuspectsForTheme(theme)) {
      wanted.push_back({suspect.get(), {"Card"}, suspect->AssetBundle, 512, 768});
      wanted.push_back({suspect.get(), {"Avatar", "Small"}, suspect->AssetBundle, 160, 160});
      wanted.push_back({suspect.get(), {"CaseFile", "Viri1"}, suspect->AssetBundle, 384, 384});
      wanted.push_back({suspect.get(), {"Pose", "Answer"}, suspect->PosesAssetBundle, 512, 768});
      wanted.push_back({suspect.get(), {"Pose", "FullBody"}, suspect->PosesAssetBundle, 512, 1024});
    }
  }
  // Players' avatars, the game's own and a theme's.
  for (const char* id : {"BaseAvatar", "Avatar_Owl", "Harrowmere_AvatarHeron", "Saltmarsh_AvatarBeacon"}) {
    auto avatar = s_Store->GetVanityItem(id);
    ASSERT_NE(avatar, nullptr) << id;
    wanted.push_back({avatar.get(), {}, avatar->AssetBundle, 256, 256});
  }
  // The menus' ornament of each theme; the dice sets' and viri-sheet styles' pictures.
  for (const auto& theme : themes) wanted.push_back({theme.get(), {"Ornament"}, "menus", 256, 256});
  for (const char* id : {"BaseDice", "Harrowmere_Dice", "Saltmarsh_Dice"}) {
    auto dice = s_Store->GetVanityItem(id);
    ASSERT_NE(dice, nullptr) << id;
    wanted.push_back({dice.get(), {}, dice->AssetBundle, 256, 256});
  }
  for (const char* id : {"BaseViriSheet", "Harrowmere_ViriSheet", "Saltmarsh_ViriSheet"}) {
    auto style = s_Store->GetVanityItem(id);
    ASSERT_NE(style, nullptr) << id;
    wanted.push_back({style.get(), {}, style->AssetBundle, 512, 512});
  }
  auto back = s_Store->GetVanityItem("BaseCardBack");
  ASSERT_NE(back, nullptr);
  wanted.push_back({back.get(), {Vesko::ContentBuild::ContentAssets::kAppTitle}, back->AssetBundle, 512, 768});
  ASSERT_GE(wanted.size(), 131u);
  std::map<std::string, std::shared_ptr<Engine::AssetBundle>> bundles;
  for (const Wanted& w : wanted) {
    const std::string path = "GameAssets/" + w.asset->GetAssetDirectory(EGameAssetKind::UISprite, w.variations) + "/" +
                             w.asset->GetAssetFileName(EGameAssetKind::UISprite, w.variations);
    SCOPED_TRACE(path);
    auto& bundle = bundles[Engine::ToLowerAscii(w.bundle)];
    if (!bundle) bundle = Engine::AssetBundle::LoadFromFile(kPlatform + "/" + Engine::ToLowerAscii(w.bundle));
    ASSERT_NE(bundle, nullptr);
    auto sprite = bundle->LoadAsset<Engine::Sprite>(path);
    ASSERT_NE(sprite, nullptr);
    const auto& texture = sprite->texture();
    ASSERT_NE(texture, nullptr);
    EXPECT_LE(texture->width(), 4096);
    EXPECT_LE(texture->height(), 4096);
    // Cut from a page shared with other pictures, not a generated picture of its own.
    EXPECT_GT(static_cast<float>(texture->width() * texture->height()), sprite->rect().width * sprite->rect().height);
    const Engine::Rect r = sprite->rect();
    EXPECT_EQ(r.width, w.width);
    EXPECT_EQ(r.height, w.height);
    const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
    const int cx = x0 + static_cast<int>(r.width) / 2, cy = y0 + static_cast<int>(r.height) / 2;
    EXPECT_EQ(texture->GetPixel(cx, cy).a, 255);
    // The bleed: left of the rectangle, the picture's own left column.
    for (int y : {cy, y0 + 40})
      for (int d : {1, 2}) {
        const auto edge = texture->GetPixel(x0, y), out = texture->GetPixel(x0 - d, y);
        EXPECT_TRUE(edge.r == out.r && edge.g == out.g && edge.b == out.b && edge.a == out.a) << y << " " << d;
      }
  }
  for (auto& [name, bundle] : bundles)
    if (bundle) bundle->Unload(true);
}

// The front end's own pictures, the match interface's kit and the platform icons at their fixed
// paths: drawn, not generated; the kit in white and greys only (the views
// tint it), the pictures it stretches with their nine-slice border.
TEST(BuiltContentPictures, TheMenusPicturesAndTheInterfaceKitAreDrawnAndSliced) {
  struct Wanted {
    const char* bundle;
    const char* path;
    float width, height;
    Engine::Vector4 border;  // left, bottom, right, top
  };
  const Engine::Vector4 none(0.0f);
  const Wanted wanted[] = {
      {"menus", "UI/Background/BgMenu", 1920, 1080, none},
      {"menus", "UI/Logo/Logo", 512, 512, none},
      {"menus", "UI/Title/Title", 1536, 512, none},
      {"menus", "UI/Logo/RTA/RTALogoVesko", 512, 512, none},
      {"ui_hud", "UI/Hud/Banner", 768, 160, {112, 44, 112, 44}},
      {"ui_hud", "UI/Hud/BannerGlow", 768, 224, {160, 8, 160, 8}},
      {"ui_hud", "UI/Hud/Button", 384, 128, {48, 48, 48, 48}},
      {"ui_hud", "UI/Hud/ButtonPressed", 384, 128, {48, 48, 48, 48}},
      {"ui_hud", "UI/Hud/Plate", 256, 256, {72, 72, 72, 72}},
      {"ui_hud", "UI/Hud/Frame", 320, 320, {64, 64, 64, 64}},
      {"ui_hud", "UI/Hud/Vignette", 960, 540, none},
      {"ui_hud", "UI/Hud/VignetteEdge", 512, 256, none},
      {"ui_hud", "UI/Hud/OutcomeCorrect", 256, 256, none},
      {"ui_hud", "UI/Hud/OutcomeWrong", 256, 256, none},
      {"ui_platforms", "UI/CrossPlay/Icon_Steam", 128, 128, none},
      {"ui_platforms", "UI/CrossPlay/Icon_Switch", 128, 128, none},
      {"ui_platforms", "UI/CrossPlay/Icon_CrossPlay", 128, 128, none},
      {"ui_platforms", "UI/CrossPlay/Icon_CrossPlay_CPU", 128, 128, none},
      {"ui_platforms", "UI/Platforms/Orbix", 128, 128, none},
  };
  std::map<std::string, std::shared_ptr<Engine::AssetBundle>> bundles;
  for (const Wanted& w : wanted) {
    SCOPED_TRACE(std::string(w.bundle) + ":" + w.path);
    auto& bundle = bundles[w.bundle];
    if (!bundle) bundle = Engine::AssetBundle::LoadFromFile(kPlatform + "/" + w.bundle);
    ASSERT_NE(bundle, nullptr);
    auto sprite = bundle->LoadAsset<Engine::Sprite>(w.path);
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->texture(), nullptr);
    EXPECT_EQ(sprite->rect().width, w.width);
    EXPECT_EQ(sprite->rect().height, w.height);
    EXPECT_EQ(sprite->border(), w.border);
    // Cut from a shared page.
    EXPECT_GT(static_cast<float>(sprite->texture()->width() * sprite->texture()->height()),
              sprite->rect().width * sprite->rect().height);
    const Engine::Rect r = sprite->rect();
    int painted = 0, coloured = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); y += 3)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); x += 3) {
        const Engine::Color32 c = sprite->texture()->GetPixel(x, y);
        if (c.a == 0) continue;
        ++painted;
        if (std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 2) ++coloured;
      }
    EXPECT_GT(painted, 0);
    if (std::string(w.bundle) == "ui_hud") EXPECT_EQ(coloured, 0) << "the kit is tinted by the code";
    else EXPECT_GT(coloured, painted / 4);
  }
  for (auto& [name, bundle] : bundles)
    if (bundle) bundle->Unload(true);
}

// The seats' icons sit beside small names: at a third of their size and in
// greyscale each still differs from every other by its emblem, not only by
// its hue. Two drawings alike, or one drawing at two names, fail.
TEST(BuiltContentPictures, ThePlatformIconsDifferInGreyscaleAtAThirdOfTheirSize) {
  auto bundle = Engine::AssetBundle::LoadFromFile(kPlatform + "/" + Vesko::ContentBuild::PlatformIcons::kBundle);
  ASSERT_NE(bundle, nullptr);
  std::vector<std::pair<std::string, std::vector<float>>> greys;
  for (const auto& icon : Vesko::ContentBuild::PlatformIcons::Icons()) {
    if (icon.path.rfind("UI/CrossPlay/", 0) != 0) continue;  // the profile's corner icons are the same drawings
    auto sprite = bundle->LoadAsset<Engine::Sprite>(icon.path);
    ASSERT_NE(sprite, nullptr) << icon.path;
    const Engine::Rect r = sprite->rect();
    std::vector<float> grey = GreyAtAThird(*sprite->texture(), static_cast<int>(r.x), static_cast<int>(r.y),
                                           static_cast<int>(r.width), static_cast<int>(r.height));
    greys.emplace_back(icon.path, std::move(grey));
  }
  ASSERT_EQ(greys.size(), 7u);
  for (std::size_t i = 0; i < greys.size(); ++i)
    for (std::size_t j = i + 1; j < greys.size(); ++j) {
      ASSERT_EQ(greys[i].second.size(), greys[j].second.size());
      float difference = 0;
      for (std::size_t k = 0; k < greys[i].second.size(); ++k)
        difference += std::abs(greys[i].second[k] - greys[j].second[k]);
      difference /= static_cast<float>(greys[i].second.size());
      // The closest two drawn apart differ by about 0.09; one emblem on two grounds would differ far less.
      EXPECT_GT(difference, 0.05f) << greys[i].first << " and " << greys[j].first;
    }
  bundle->Unload(true);
}

// The gamepad glyphs a hint shows beside its words: every control's sprite
// is found by name in the layout's asset and cut from a drawn cell of its
// atlas; the face buttons carry their own hues, and at a third of their size
// in greyscale any two glyphs still differ in a good number of pixels, so a
// player tells A from B, L from R and a lit d-pad arm from the others by
// shape and brightness, not by hue.
TEST(BuiltContentPictures, EveryGamepadGlyphIsDrawnInItsCellAndToldApartAtAThirdOfItsSize) {
  using Vesko::ContentBuild::InputGlyphs;
  auto bundle = Engine::AssetBundle::LoadFromFile(kPlatform + "/" + InputGlyphs::kBundle);
  ASSERT_NE(bundle, nullptr);
  const std::string folder = std::string(InputGlyphs::kFolder) + "/";
  for (const std::string& layout : InputGlyphs::Layouts()) {
    SCOPED_TRACE(layout);
    auto data = bundle->LoadAsset<Engine::DataAsset>(folder + layout);
    auto atlas = bundle->LoadAsset<Engine::Texture2D>(folder + layout + "_Atlas");
    ASSERT_NE(data, nullptr);
    ASSERT_NE(atlas, nullptr);
    std::string error;
    auto asset = Engine::UI::TextSpriteAsset::FromJson(data->text(), atlas, error);
    ASSERT_NE(asset, nullptr) << error;
    std::map<std::string, std::vector<float>> greys;
    std::map<std::string, std::array<float, 3>> hues;
    for (const std::string& control : InputGlyphs::ControlNames()) {
      const int index = asset->FindCharacterIndexByName(layout + "_" + control);
      ASSERT_GE(index, 0) << control;
      const Engine::Rect r = asset->GetGlyphOfCharacter(index)->rect;
      ASSERT_EQ(r.width, InputGlyphs::kCell) << control;
      ASSERT_EQ(r.height, InputGlyphs::kCell) << control;
      ASSERT_LE(r.x + r.width, static_cast<float>(atlas->width())) << control;
      ASSERT_LE(r.y + r.height, static_cast<float>(atlas->height())) << control;
      const int left = static_cast<int>(r.x), bottom = static_cast<int>(r.y);
      greys[control] = GreyAtAThird(*atlas, left, bottom, InputGlyphs::kCell, InputGlyphs::kCell);
      std::array<float, 3> hue{};
      int painted = 0;
      for (int y = bottom; y < bottom + InputGlyphs::kCell; ++y)
        for (int x = left; x < left + InputGlyphs::kCell; ++x) {
          const Engine::Color32 c = atlas->GetPixel(x, y);
          if (c.a < 255) continue;
          ++painted;
          hue[0] += c.r;
          hue[1] += c.g;
          hue[2] += c.b;
        }
      // A drawn key fills most of its cell; the cell's edge stays clear so filtering never bleeds.
      EXPECT_GT(painted, InputGlyphs::kCell * InputGlyphs::kCell / 3) << control;
      EXPECT_EQ(atlas->GetPixel(left, bottom).a, 0) << control;
      hues[control] = hue;
    }
    // Summed red, green and blue of the opaque pixels.
    const auto& a = hues["buttonSouth"];
    const auto& b = hues["buttonEast"];
    const auto& x = hues["buttonWest"];
    const auto& y = hues["buttonNorth"];
    EXPECT_TRUE(a[1] > a[0] && a[1] > a[2]) << "A is green";
    EXPECT_TRUE(b[0] > 1.5f * b[1] && b[0] > 1.5f * b[2]) << "B is red";
    EXPECT_TRUE(x[2] > x[0] && x[2] > x[1]) << "X is blue";
    EXPECT_TRUE(y[0] > 1.5f * y[2] && y[1] > 1.5f * y[2]) << "Y is yellow";
    for (auto i = greys.begin(); i != greys.end(); ++i)
      for (auto j = std::next(i); j != greys.end(); ++j) {
        int apart = 0;
        for (std::size_t k = 0; k < i->second.size(); ++k)
          if (std::abs(i->second[k] - j->second[k]) > 0.15f) ++apart;
        // The closest two drawn (the d-pad and its lit up arm; L and R pressed) differ in 44 of 1024; one
        // drawing at two names, or a key without its mark, in none.
        EXPECT_GE(apart, 20) << i->first << " and " << j->first;
      }
  }
  bundle->Unload(true);
}

// The build writes a review page for every bundle with drawn art, beside the bundles.
TEST(BuiltContentPictures, TheBuildWritesAContactSheetForEveryBundleOfDrawnArt) {
  for (const char* bundle :
       {"menus", "ui_hud", "harrowmere_ui", "saltmarsh_poses", "vanity", "ui_spritesheets", "ui_platforms",
        "ui_inputindicators"}) {
    SCOPED_TRACE(bundle);
    const std::string png = ReadText(std::string(VESKO_CONTENT_REVIEW_DIR) + "/" + bundle + ".png");
    Engine::Texture2D page(0, 0);
    std::string error;
    ASSERT_TRUE(page.TryLoadImage(Engine::Bytes(png.begin(), png.end()), error)) << error;
    EXPECT_GT(page.width(), 0);
  }
}

// A die's face atlas puts in cell n - 1 the drawn face of the record on the
// axis where the model has face n: counted by its pips' dark area.
TEST(BuiltContentPictures, EachDiesFaceAtlasShowsItsRecordsWhereTheModelHasTheirFaces) {
  const struct {
    const char* die;
    float pipArea;  // pixels of one pip at the reference size
    int pips[6];    // in cells 1 to 6
  } dice[] = {{"Regular", 3.14159f * 22 * 22, {1, 2, 3, 4, 5, 6}}, {"Variant", 3.14159f * 30 * 30, {1, 1, 2, 2, 3, 3}}};
  for (const auto& d : dice) {
    SCOPED_TRACE(d.die);
    const std::string png =
        ReadText(kPlatform + "/dice/" + Vesko::ContentBuild::DieFaceAtlas::Path(d.die));
    Engine::Texture2D atlas(0, 0);
    std::string error;
    ASSERT_TRUE(atlas.TryLoadImage(Engine::Bytes(png.begin(), png.end()), error)) << error;
    ASSERT_EQ(atlas.width() * 2, atlas.height() * 3);
    const int cell = atlas.width() / 3;
    for (int face = 1; face <= 6; ++face) {
      // Texture rows run from the bottom: the top row of cells is the upper half.
      const int x0 = ((face - 1) % 3) * cell, y0 = face <= 3 ? cell : 0;
      int dark = 0;
      for (int y = y0; y < y0 + cell; ++y)
        for (int x = x0; x < x0 + cell; ++x) {
          const Engine::Color32 c = atlas.GetPixel(x, y);
          if (c.r + c.g + c.b < 300 && c.a == 255) ++dark;
        }
      EXPECT_NEAR(dark / d.pipArea, d.pips[face - 1], 0.3) << "face " << face;
    }
  }
}

// The dice skins look apart: each its own die mesh (edge rounding, pip
// shape) and body colour; a skin that frames its drawn faces shows its own
// atlas, the border of each face in its body colour round the same drawing.
TEST(BuiltContentPictures, EachDiceSkinHasItsOwnDiceAndFramesItsDrawnFaces) {
  const std::string dice = kPlatform + "/dice/";
  auto readDie = [&](const std::string& die, const std::string& skin) {
    const std::string text =
        ReadText(dice + "GameAssets/3D/Dice/" + die + "/Dice_" + die + "_" + skin + ".template.json");
    const auto json = nlohmann::json::parse(text, nullptr, false);
    std::map<std::string, nlohmann::json> fields;
    if (json.is_discarded()) return fields;
    for (const auto& c : json["root"]["children"][0]["components"]) fields[c["type"]] = c["fields"];
    return fields;
  };
  const std::string skins[] = {"BaseDice", "Harrowmere_Dice", "Saltmarsh_Dice"};
  std::set<std::string> meshes, bodies, drawnMeshes;
  for (const std::string& skin : skins) {
    SCOPED_TRACE(skin);
    auto pits = readDie("Regular", skin);
    ASSERT_TRUE(pits.count("MeshFilter") && pits.count("MeshRenderer"));
    meshes.insert(pits["MeshFilter"]["m_Mesh"]["$asset"].get<std::string>());
    bodies.insert(pits["MeshRenderer"]["m_Colours"][0].get<std::string>());
    auto drawn = readDie("Variant", skin);
    ASSERT_TRUE(drawn.count("MeshFilter") && drawn.count("MeshRenderer"));
    drawnMeshes.insert(drawn["MeshFilter"]["m_Mesh"]["$asset"].get<std::string>());
    const std::string atlasAsset = drawn["MeshRenderer"]["m_MainTex"]["$asset"].get<std::string>();
    if (skin == "BaseDice") {
      EXPECT_EQ(atlasAsset, "dice/" + Vesko::ContentBuild::DieFaceAtlas::Path("Variant"));
      continue;
    }
    ASSERT_EQ(atlasAsset, "dice/" + Vesko::ContentBuild::DieFaceAtlas::Path("Variant", skin));
    Engine::Texture2D plain(0, 0), framed(0, 0);
    std::string error;
    const std::string plainPng = ReadText(dice + Vesko::ContentBuild::DieFaceAtlas::Path("Variant"));
    const std::string framedPng = ReadText(dice + Vesko::ContentBuild::DieFaceAtlas::Path("Variant", skin));
    ASSERT_TRUE(plain.TryLoadImage(Engine::Bytes(plainPng.begin(), plainPng.end()), error)) << error;
    ASSERT_TRUE(framed.TryLoadImage(Engine::Bytes(framedPng.begin(), framedPng.end()), error)) << error;
    ASSERT_EQ(framed.width(), plain.width());
    ASSERT_EQ(framed.height(), plain.height());
    const std::string body = pits["MeshRenderer"]["m_Colours"][0].get<std::string>();
    const int cell = framed.width() / 3;
    for (int face = 0; face < 6; ++face) {
      const int x0 = (face % 3) * cell, y0 = (face / 3) * cell;
      char hex[8];
      const Engine::Color32 edge = framed.GetPixel(x0 + 2, y0 + cell / 2);
      std::snprintf(hex, sizeof hex, "#%02x%02x%02x", edge.r, edge.g, edge.b);
      EXPECT_EQ(hex, body) << "face " << face << "'s border";
      const Engine::Color32 a = framed.GetPixel(x0 + cell / 2, y0 + cell / 2),
                            b = plain.GetPixel(x0 + cell / 2, y0 + cell / 2);
      EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << "face " << face << "'s drawing";
    }
  }
  EXPECT_EQ(meshes.size(), 3u) << "each skin's pitted die has a shape of its own";
  EXPECT_EQ(drawnMeshes.size(), 3u) << "each skin's drawn die has a shape of its own";
  EXPECT_EQ(bodies.size(), 3u) << "each skin's dice have a colour of their own";
}

// The profile writes "<sprite name="Steam">" with the sheet of the platform
// icons: every platform's drawing is in it under the platform's name.
TEST(BuiltContentPlatformIcons, EveryPlatformHasItsSpriteInTheProfilesSheet) {
  auto bundle = Engine::AssetBundle::LoadFromFile(kPlatform + "/ui_platforms");
  ASSERT_NE(bundle, nullptr);
  auto sheet = bundle->LoadAsset<Engine::SpriteSheet>("Spritesheets/PlatformIcons");
  ASSERT_NE(sheet, nullptr);
  for (const std::string& platform : Vesko::ContentBuild::PlatformIcons::Platforms()) {
    const auto sprite = sheet->GetSprite(platform);
    ASSERT_NE(sprite, nullptr) << platform;
    EXPECT_GT(sprite->rect().width, 0.0f) << platform;
  }
}

// The viri sheet's symbols come from one drawn sheet, each under the name the
// sheet's views compose for it.
TEST(BuiltContentViriSheet, EverySymbolTheSheetLooksUpIsDrawnInItsSheet) {
  auto bundle = Engine::AssetBundle::LoadFromFile(kPlatform + "/ui_spritesheets");
  ASSERT_NE(bundle, nullptr);
  auto sheet = bundle->LoadAsset<Engine::SpriteSheet>("Spritesheets/ViriSheetTextIcons");
  ASSERT_NE(sheet, nullptr);
  using Vesko::Data::EViriSheetNote;
  namespace U = Vesko::U;
  std::vector<std::pair<std::string, std::shared_ptr<Engine::Sprite>>> found;
  for (EViriSheetNote note :
       {EViriSheetNote::Tick, EViriSheetNote::Cross, EViriSheetNote::QuestionMark, EViriSheetNote::ExclamationMark,
        EViriSheetNote::Eye, EViriSheetNote::HesitantTick, EViriSheetNote::HesitantCross}) {
    const std::string name = U::ViriSheetNoteText(note);
    found.emplace_back(name + " auto", U::LoadViriSheetNoteSymbolFromAtlas(*sheet, note, true));
    found.emplace_back(name + " manual", U::LoadViriSheetNoteSymbolFromAtlas(*sheet, note, false));
    found.emplace_back(name + " tool", U::LoadViriSheetToolSymbolFromAtlas(*sheet, name));
  }
  for (EViriSheetNote hesitant : {EViriSheetNote::HesitantTick, EViriSheetNote::HesitantCross})
    found.emplace_back(U::ViriSheetNoteText(hesitant), U::LoadViriSheetNoteSymbolFromAtlas(*sheet, hesitant));
  for (int n = 1; n <= 7; ++n) {
    found.emplace_back("note " + std::to_string(n), U::LoadViriSheetNumberSymbolFromAtlas(*sheet, n, false));
    found.emplace_back("tool " + std::to_string(n), U::LoadViriSheetNumberSymbolFromAtlas(*sheet, n, true));
  }
  for (const std::string tool :
       {U::ViriSheetNoteText(EViriSheetNote::Numbers), std::string("Eraser"), std::string("Undo"), std::string("Redo")})
    found.emplace_back(tool, U::LoadViriSheetToolSymbolFromAtlas(*sheet, tool));
  found.emplace_back("row header circle", sheet->GetSprite("ViriSheetRowHeaderCircle"));
  for (const auto& [what, sprite] : found) {
    SCOPED_TRACE(what);
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->texture(), nullptr);
    EXPECT_GT(sprite->rect().width, 0.0f);
  }
  bundle->Unload(true);
}
