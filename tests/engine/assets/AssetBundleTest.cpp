/*
 * Writes a small bundle folder to disk, opens it as an AssetBundle and checks what loading gives:
 * names, typed objects, shared results, async loads, unloading, open counts and errors. The
 * fixture has its base make a fresh root folder, then registers the test types and writes the
 * files, so that a test can start with Open. Images and sounds come from helpers with known pixels
 * and lengths, which is where many expected numbers come from. Types that the JSON names are
 * registered before a load meets them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "AssetTestSupport.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteSheet.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/json/TypeRegistry.h"
#include "engine/scene/TemplateRegistry.h"

namespace {

using namespace Engine;
using AssetTesting::Await;
using AssetTesting::Png;
using AssetTesting::Wav;
using AssetTesting::WriteBytes;
using AssetTesting::WriteFile;

// A data asset picked by the "$type" in its JSON. Only m_Scores is read from the file; total is
// derived from it and is right only once the after-deserialise hook has run.
class ScoreTable : public DataAsset {
public:
  ENGINE_JSON_TYPE("Tests.ScoreTable, Tests")
  std::vector<int> scores;
  // -1 means the hook has not run, since even an empty table would give 0.
  int total = -1;
  void Reflect(Json::Archive& a) override { a("m_Scores", scores); }
  void OnAfterDeserialize() override {
    // Starting again from 0 keeps a repeated run from adding up: [1, 2, 3] gives 6 each time.
    total = 0;
    for (int s : scores) total += s;
  }
};

// A component with a single field, so a built template can be recognised by its count. Template
// JSON refers to it by the name it is registered under in SetUp, "Pips".
class Pips : public Cloneable<Pips> {
public:
  int count = 0;
  void Reflect(Json::Archive& a) { a("m_Count", count); }
};

// Not a DataAsset but a plain value: the test loads JSON without a "$type" as a DataAsset and
// copies it in here through ReadInto.
struct PlainRecord {
  ENGINE_JSON_VALUE_TYPE("Tests.PlainRecord, Tests")
  std::string title;
  int level = 0;
  bool after = false;
  void Reflect(Json::Archive& a) {
    a("title", title);
    a("level", level);
  }
  // Shows that ReadInto runs the hook for a value type too, not just for asset classes.
  void OnAfterDeserialize() { after = true; }
};

class AssetBundleTest : public AssetTesting::AssetTest {
protected:
  void SetUp() override {
    // Has to come first: it sets root, on which the paths below are built, and clears the open
    // counts left by earlier tests.
    AssetTest::SetUp();
    Json::TypeRegistry::Instance().Register<ScoreTable>();
    ComponentRegistry::Register<Pips>("Pips");
    bundle = root + "/pc/menus";
    const std::string ui = bundle + "/assets/content/ui/";
    // Saved with capitals while button.sprite.json asks for "background/bgmenu.png", so the
    // texture must be found without regard to case, starting from the folder of the JSON file.
    WriteBytes(ui + "background/BgMenu.png", Png(8, 4));
    WriteBytes(ui + "cards.png", Png(64, 32));
    // Card_B is the right half of the 64 x 32 image. Its pivot is a fraction of the rect, so [0,
    // 1] becomes (0, 32) in pixels.
    WriteFile(ui + "cards.sheet.json", R"({"texture": "cards.png", "pixelsPerUnit": 32, "sprites": [
        {"name": "Card_A", "rect": [0, 0, 32, 32]},
        {"name": "Card_B", "rect": [32, 0, 32, 32], "pivot": [0, 1], "border": [2, 2, 2, 2]}]})");
    WriteFile(ui + "button.sprite.json",
              R"({"texture": "background/bgmenu.png", "rect": [0, 0, 4, 4], "pivot": [0, 0],
                  "pixelsPerUnit": 50, "border": [1, 1, 1, 1]})");
    // 800 frames at 8000 per second last 0.1 seconds.
    WriteBytes(bundle + "/assets/audio/Click.wav", Wav(800, 1, 8000));
    // Starts with a UTF-8 byte order mark, three bytes that bytes() keeps and text() drops.
    WriteFile(bundle + "/assets/text/notes.txt", "\xEF\xBB\xBFhello");
    WriteFile(bundle + "/assets/text/table.csv", "a,b\n1,2\n");
    // The length is passed because the data begins with a zero byte, where a plain C string would
    // end.
    WriteFile(bundle + "/assets/text/blob.bytes", std::string("\x00\x01\x02", 3));
    WriteFile(bundle + "/assets/data/plain.json", R"({"title": "Classic", "level": 3})");
    WriteFile(bundle + "/assets/data/scores.json", R"({"$type": "Tests.ScoreTable, Tests", "m_Scores": [1, 2, 3]})");
    WriteFile(bundle + "/assets/prefabs/dice.template.json",
              R"({"root": {"components": [{"type": "Pips", "fields": {"m_Count": 6}}]}})");
    // Neither this file nor the one in .git may turn up among the asset names. This one draws a
    // warning when the bundle is opened.
    WriteFile(bundle + "/assets/readme.md", "not content");
    WriteFile(bundle + "/.git/config", "hidden");
  }

  std::shared_ptr<AssetBundle> Open() {
    auto b = AssetBundle::LoadFromFile(bundle);
    // EXPECT_TRUE records the failure but lets the null pointer through to the caller.
    EXPECT_TRUE(b);
    return b;
  }

  std::string bundle;
};

TEST_F(AssetBundleTest, NamesAreLowerCaseRelativePathsInSortedOrder) {
  // The capture has to start before Open, because the warning about readme.md is logged while the
  // folder is being read.
  Testing::LogCapture log;
  auto b = Open();
  ASSERT_TRUE(b);
  EXPECT_EQ(b->name(), "menus");
  // Sorted by whole path, which puts the background folder ahead of button.sprite.json. Files
  // saved as BgMenu.png and Click.wav appear in lower case.
  const std::vector<std::string> expected = {
      "assets/audio/click.wav",
      "assets/content/ui/background/bgmenu.png",
      "assets/content/ui/button.sprite.json",
      "assets/content/ui/cards.png",
      "assets/content/ui/cards.sheet.json",
      "assets/data/plain.json",
      "assets/data/scores.json",
      "assets/prefabs/dice.template.json",
      "assets/text/blob.bytes",
      "assets/text/notes.txt",
      "assets/text/table.csv",
  };
  EXPECT_EQ(b->GetAllAssetNames(), expected);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'assets/readme.md' is not a kind of asset"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(AssetBundleTest, EveryKindLoadsTyped) {
  // Stays in place for the whole test, so the error count at the end also covers the loads that
  // are meant to return null for a wrong type.
  Testing::LogCapture log;
  auto b = Open();
  ASSERT_TRUE(b);

  auto bg = b->LoadAsset<Texture2D>("assets/content/ui/background/bgmenu.png");
  ASSERT_TRUE(bg);
  // Only the path is folded to lower case; the object keeps the spelling of the file on disk.
  EXPECT_EQ(bg->name(), "BgMenu");
  EXPECT_EQ(bg->width(), 8);
  // The helper paints red = x and green = y counted from the bottom-left, so the top-right pixel
  // of the 8 x 4 image is (7, 3). An image read upside down would give green 0 here.
  EXPECT_EQ(bg->GetPixel(7, 3), Color32(7, 3, 7, 255));
  // An image is also a sprite of its whole size sharing the texture.
  auto bgSprite = b->LoadAsset<Sprite>("assets/content/ui/background/bgmenu.png");
  ASSERT_TRUE(bgSprite);
  EXPECT_EQ(bgSprite->texture(), bg);
  EXPECT_EQ(bgSprite->rect(), Rect(0, 0, 8, 4));

  auto button = b->LoadAsset<Sprite>("assets/content/ui/button.sprite.json");
  ASSERT_TRUE(button);
  EXPECT_EQ(button->name(), "button");
  EXPECT_EQ(button->texture(), bg) << "the sprite's texture is the bundle's own";
  EXPECT_EQ(button->rect(), Rect(0, 0, 4, 4));
  EXPECT_EQ(button->border(), Vector4(1, 1, 1, 1));
  EXPECT_FLOAT_EQ(button->pixelsPerUnit(), 50.0f);
  EXPECT_EQ(button->pivot(), Vector2(0, 0));

  auto sheet = b->LoadAsset<SpriteSheet>("assets/content/ui/cards.sheet.json");
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->name(), "cards");
  EXPECT_EQ(sheet->spriteCount(), 2);
  auto cardB = sheet->GetSprite("Card_B");
  ASSERT_TRUE(cardB);
  EXPECT_TRUE(cardB->packed());
  EXPECT_EQ(cardB->texture(), b->LoadAsset<Texture2D>("assets/content/ui/cards.png"));
  // Card_B begins at pixel 32 of 64, so u runs from 0.5 to 1, and it fills the height, so v runs
  // from 0 to 1.
  EXPECT_EQ(cardB->outerUV(), Vector4(0.5f, 0.0f, 1.0f, 1.0f));
  EXPECT_EQ(cardB->pivot(), Vector2(0, 32));
  EXPECT_FLOAT_EQ(cardB->pixelsPerUnit(), 32.0f);
  EXPECT_FALSE(sheet->GetSprite("card_b")) << "sprite names are exact";

  auto click = b->LoadAsset<AudioClip>("assets/audio/click.wav");
  ASSERT_TRUE(click);
  EXPECT_EQ(click->name(), "Click");
  EXPECT_EQ(click->samples(), 800);
  EXPECT_FLOAT_EQ(click->length(), 0.1f);

  auto notes = b->LoadAsset<TextAsset>("assets/text/notes.txt");
  ASSERT_TRUE(notes);
  EXPECT_EQ(notes->text(), "hello");
  // Three bytes of byte order mark and five of "hello".
  EXPECT_EQ(notes->bytes().size(), 8u);
  EXPECT_EQ(b->LoadAsset<TextAsset>("assets/text/table.csv")->text(), "a,b\n1,2\n");
  EXPECT_EQ(b->LoadAsset<TextAsset>("assets/text/blob.bytes")->bytes(), (Bytes{0, 1, 2}));

  auto plain = b->LoadAsset<DataAsset>("assets/data/plain.json");
  ASSERT_TRUE(plain);
  PlainRecord record;
  ASSERT_TRUE(plain->ReadInto(record));
  // Values absent from the JSON would leave the defaults, an empty title and level 0, so both
  // checks need a real read.
  EXPECT_EQ(record.title, "Classic");
  EXPECT_EQ(record.level, 3);
  EXPECT_TRUE(record.after);

  auto scores = b->LoadAsset<ScoreTable>("assets/data/scores.json");
  ASSERT_TRUE(scores);
  EXPECT_EQ(scores->scores, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(scores->total, 6) << "the after-deserialise hook ran";
  EXPECT_FALSE(b->LoadAsset<ScoreTable>("assets/data/plain.json")) << "a plain data asset is no ScoreTable";

  auto dice = b->LoadAsset<TemplateAsset>("assets/prefabs/dice.template.json");
  ASSERT_TRUE(dice);
  // The name is the file name without ".template.json". Loading also registers the template under
  // it, which the next check relies on.
  EXPECT_EQ(dice->templateName(), "dice");
  ASSERT_TRUE(TemplateRegistry::Contains("dice"));
  EXPECT_EQ(dice->GetComponent<Pips>()->count, 6);
  // A component type finds the template that carries it.
  EXPECT_EQ(b->LoadAsset("assets/prefabs/dice.template.json", AssetType::Of<Pips>()), dice);
  EXPECT_FALSE(b->LoadAsset("assets/text/notes.txt", AssetType::Of<Pips>()));

  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(AssetBundleTest, ShortNamesWrongTypesAndTheCache) {
  auto b = Open();
  ASSERT_TRUE(b);
  // Created after Open on purpose: opening logs the readme.md warning, and the test later expects
  // no lines at all.
  Testing::LogCapture log;
  // Upper case and backslashes are folded to the form the bundle lists, so this finds the same
  // file and sets the object that the shorter spellings must return.
  auto bg = b->LoadAsset<Texture2D>("ASSETS\\Content\\UI\\Background\\BGMENU.PNG");
  ASSERT_TRUE(bg);
  EXPECT_EQ(b->LoadAsset<Texture2D>("assets/content/ui/background/bgmenu"), bg) << "without extension";
  EXPECT_EQ(b->LoadAsset<Texture2D>("bgmenu.png"), bg) << "file name";
  EXPECT_EQ(b->LoadAsset<Texture2D>("BgMenu"), bg) << "file name without extension";
  EXPECT_EQ(b->LoadAsset("bgmenu"), bg) << "the main asset of an image is its texture";
  // The stem "cards" fits both cards.png and cards.sheet.json. Asking for a SpriteSheet passes
  // over the image and finds the sheet.
  EXPECT_EQ(b->LoadAsset<SpriteSheet>("cards"), b->LoadAsset<SpriteSheet>("cards.sheet.json"));
  EXPECT_TRUE(b->LoadAsset<Texture2D>("cards")) << "the first file of that stem in order is the image";

  EXPECT_FALSE(b->LoadAsset<AudioClip>("bgmenu"));
  EXPECT_FALSE(b->LoadAsset<Texture2D>("notes"));
  EXPECT_FALSE(b->LoadAsset<Texture2D>("nothing/here"));
  EXPECT_EQ(log.Lines().size(), 0u) << "a typed load of another type or a missing name is not an error";

  // The two images give one whole-size sprite each and button.sprite.json gives the third. Card_A
  // and Card_B are reached through their sheet and are not counted.
  const auto sprites = b->LoadAllAssets<Sprite>();
  ASSERT_EQ(sprites.size(), 3u) << "bgmenu's, button, cards'";
  EXPECT_EQ(sprites[0]->name(), "BgMenu");
  EXPECT_EQ(sprites[1]->name(), "button");
  EXPECT_EQ(sprites[2]->name(), "cards");
  EXPECT_EQ(b->LoadAllAssets<AudioClip>().size(), 1u);
  // A ScoreTable is a DataAsset as well, so this counts plain.json and scores.json, while the next
  // line counts scores.json alone.
  EXPECT_EQ(b->LoadAllAssets<DataAsset>().size(), 2u);
  EXPECT_EQ(b->LoadAllAssets<ScoreTable>().size(), 1u);
  EXPECT_EQ(b->LoadAllAssets<TemplateAsset>().size(), 1u);
  EXPECT_EQ(b->LoadAllAssets(AssetType::Of<Pips>()).size(), 1u);
}

TEST_F(AssetBundleTest, AsyncLoadsShareOneDecodeAndMatchTheSyncObjects) {
  auto opened = AssetBundle::LoadFromFileAsync(bundle);
  std::shared_ptr<AssetBundle> b = Await(opened);
  ASSERT_TRUE(b);
  std::vector<Task<std::shared_ptr<SpriteSheet>>> sheets;
  std::vector<Task<std::shared_ptr<Texture2D>>> textures;
  // All sixteen requests are made before the first is awaited, so they can overlap. The sheet
  // needs cards.png too, so its own texture load must meet the direct ones in a single object.
  for (int i = 0; i < 8; ++i) {
    sheets.push_back(b->LoadAssetAsync<SpriteSheet>("cards.sheet.json"));
    textures.push_back(b->LoadAssetAsync<Texture2D>("assets/content/ui/cards.png"));
  }
  auto dice = b->LoadAssetAsync<TemplateAsset>("dice.template.json");
  // A type that does not fit the file completes with null instead of leaving the task pending.
  auto wrong = b->LoadAssetAsync<AudioClip>("cards.png");
  // Await pumps the main thread until the task completes, so Result can be read directly in the
  // loops that follow.
  for (auto& t : sheets) ASSERT_TRUE(Await(t));
  for (auto& t : textures) ASSERT_TRUE(Await(t));
  auto first = sheets.front().Result();
  for (auto& t : sheets) EXPECT_EQ(t.Result(), first);
  for (auto& t : textures) EXPECT_EQ(t.Result(), first->texture());
  // A blocking load made afterwards must return the object the async loads produced, so both ways
  // share one cache.
  EXPECT_EQ(b->LoadAsset<SpriteSheet>("cards"), first);
  ASSERT_TRUE(Await(dice));
  EXPECT_EQ(dice.Result()->GetComponent<Pips>()->count, 6);
  EXPECT_FALSE(Await(wrong));
}

TEST_F(AssetBundleTest, UnloadWithObjectsDestroysThemAndWithoutKeepsThem) {
  auto b = Open();
  ASSERT_TRUE(b);
  auto bg = b->LoadAsset<Texture2D>("bgmenu");
  auto sheet = b->LoadAsset<SpriteSheet>("cards");
  auto dice = b->LoadAsset<TemplateAsset>("dice");
  ASSERT_TRUE(bg && sheet && dice);
  // The test still holds bg, sheet and dice, so destroying them empties the objects without
  // freeing them: the pointers stay valid and report a size of 0.
  b->Unload(true);
  EXPECT_TRUE(bg->IsDestroyed());
  EXPECT_EQ(bg->width(), 0);
  EXPECT_TRUE(sheet->IsDestroyed());
  EXPECT_EQ(sheet->spriteCount(), 0);
  EXPECT_FALSE(TemplateRegistry::Contains("dice")) << "the bundle's template is unregistered";
  EXPECT_TRUE(b->GetAllAssetNames().empty());
  // An unloaded bundle logs an error on a load, unlike an open bundle asked for a missing name,
  // which stays silent.
  Testing::LogCapture log;
  EXPECT_FALSE(b->LoadAsset<Texture2D>("bgmenu"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Asset bundle 'menus' has been unloaded"));

  auto again = Open();
  auto bg2 = again->LoadAsset<Texture2D>("bgmenu");
  auto dice2 = again->LoadAsset<TemplateAsset>("dice");
  ASSERT_TRUE(bg2 && dice2);
  // The old texture is still held, so its address cannot have been reused, and a different pointer
  // proves that the image was decoded anew.
  EXPECT_NE(bg2, bg);
  // With false, only the bundle goes: the texture keeps its pixels and the template stays
  // registered.
  again->Unload(false);
  EXPECT_FALSE(bg2->IsDestroyed());
  EXPECT_EQ(bg2->width(), 8);
  EXPECT_TRUE(TemplateRegistry::Contains("dice"));
}

TEST_F(AssetBundleTest, OpensAreCountedPerFolderHoweverTheyAreSpelled) {
  EXPECT_EQ(AssetBundle::OpenCount(bundle), 0);
  // The returned bundles are dropped at once and still count, so the number is of opens made, not
  // of bundles being held.
  Open();
  Open();
  // The "/./" here and the "/pc/../pc/" below lead to the same folder, so paths must be brought to
  // one form before counting. The async open makes it three.
  ASSERT_TRUE(Await(AssetBundle::LoadFromFileAsync(bundle + "/./")));
  EXPECT_EQ(AssetBundle::OpenCount(bundle), 3);
  EXPECT_EQ(AssetBundle::OpenCount(root + "/pc/../pc/menus"), 3);
  EXPECT_EQ(AssetBundle::OpenCount(root + "/pc/other"), 0);
  Testing::LogCapture log;
  EXPECT_FALSE(AssetBundle::LoadFromFile(root + "/pc/other"));
  EXPECT_EQ(AssetBundle::OpenCount(root + "/pc/other"), 0) << "failed opens are not opens";
  AssetBundle::ResetOpenCounts();
  EXPECT_EQ(AssetBundle::OpenCount(bundle), 0);
}

TEST_F(AssetBundleTest, BadContentEndsInOneClearErrorAndNull) {
  Testing::LogCapture log;
  EXPECT_FALSE(AssetBundle::LoadFromFile(root + "/pc/missing"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Unable to open asset bundle '" + root + "/pc/missing': there is no such folder"));
  WriteFile(root + "/pc/afile", "x");
  EXPECT_FALSE(AssetBundle::LoadFromFile(root + "/pc/afile"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "it is not a bundle folder"));
  EXPECT_FALSE(Await(AssetBundle::LoadFromFileAsync(root + "/pc/missing")));

  const std::string bad = root + "/pc/bad/assets/";
  Bytes png = Png(16, 16);
  // The first half keeps the PNG signature but loses the end, so the fault appears while decoding
  // and not when the kind of file is recognised.
  WriteBytes(bad + "truncated.png", Bytes(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2)));
  // This file and the next have valid content under the wrong extension. The extension picks the
  // decoder, which then refuses the bytes.
  WriteBytes(bad + "sound.png", Wav(10, 1, 8000));
  WriteBytes(bad + "image.wav", png);
  WriteFile(bad + "broken.json", "{\"a\": ");
  WriteFile(bad + "unknown_type.json", R"({"$type": "Nobody.Knows, Me"})");
  WriteFile(bad + "wrong_member.json", R"({"$type": "Tests.ScoreTable, Tests", "m_Scores": "many"})");
  WriteBytes(bad + "small.png", Png(4, 4));
  WriteFile(bad + "orphan.sprite.json", R"({"texture": "nothere.png"})");
  // The file lies in assets, so the first ".." reaches the bundle folder and the second leaves it.
  WriteFile(bad + "outside.sprite.json", R"({"texture": "../../escape.png"})");
  // Five pixels wide on a 4 x 4 texture, one more than fits.
  WriteFile(bad + "toolarge.sprite.json", R"({"texture": "small.png", "rect": [0, 0, 5, 4]})");
  // broken.json does exist in the bundle, so the refusal is about its kind and not about a missing
  // file.
  WriteFile(bad + "notexture.sheet.json", R"({"texture": "broken.json", "sprites": []})");
  WriteFile(bad + "twice.sheet.json", R"({"texture": "small.png", "sprites": [
      {"name": "a", "rect": [0, 0, 1, 1]}, {"name": "a", "rect": [1, 1, 1, 1]}]})");
  WriteFile(bad + "stranger.template.json", R"({"root": {"components": [{"type": "Stranger"}]}})");
  WriteFile(bad + "badfields.template.json", R"({"root": {"components": [{"type": "Pips", "fields": {"m_Count": "six"}}]}})");
  WriteFile(bad + "nobuilder.template.json", R"({"builder": "NoSuchBuilder"})");
  WriteFile(bad + "badvector.template.json", R"({"root": {"position": [1, 2]}})");
  // Opening succeeds although most files are bad, since content is decoded only when it is loaded.
  auto b = AssetBundle::LoadFromFile(root + "/pc/bad");
  ASSERT_TRUE(b);
  // name is relative to the assets folder, type is what the load asks for, and reason is a piece
  // of text that the logged error must contain.
  struct Case {
    std::string name;
    AssetType type;
    std::string reason;
  };
  // The type has to suit the kind of file: a mismatch returns null without an error, and the log
  // checks would then fail.
  const std::vector<Case> cases = {
      {"truncated.png", AssetType::Of<Texture2D>(), "(texture): the image cannot be decoded"},
      {"sound.png", AssetType::Of<Texture2D>(), "(texture): the image cannot be decoded"},
      {"image.wav", AssetType::Of<AudioClip>(), "(audio clip): not a RIFF/WAVE file"},
      {"broken.json", AssetType::Of<DataAsset>(), "(data asset)"},
      {"unknown_type.json", AssetType::Of<DataAsset>(), "the type 'Nobody.Knows, Me' is not a registered class"},
      {"wrong_member.json", AssetType::Of<ScoreTable>(), "m_Scores"},
      {"orphan.sprite.json", AssetType::Of<Sprite>(), "its texture 'assets/nothere.png' is not an image in the bundle"},
      {"outside.sprite.json", AssetType::Of<Sprite>(), "lies outside the bundle"},
      {"toolarge.sprite.json", AssetType::Of<Sprite>(), "the sprite 'toolarge' does not fit its texture"},
      {"notexture.sheet.json", AssetType::Of<SpriteSheet>(), "is not an image in the bundle"},
      {"twice.sheet.json", AssetType::Of<SpriteSheet>(), "the sprite 'a' is listed twice"},
      {"stranger.template.json", AssetType::Of<TemplateAsset>(), "the component class 'Stranger' is not registered"},
      {"badfields.template.json", AssetType::Of<TemplateAsset>(), "the fields of 'Pips' do not fit"},
      {"nobuilder.template.json", AssetType::Of<TemplateAsset>(), "names the builder 'NoSuchBuilder'"},
      {"badvector.template.json", AssetType::Of<TemplateAsset>(), "\"position\" must be an array of 3 numbers"},
  };
  for (const Case& c : cases) {
    log.Clear();
    EXPECT_FALSE(b->LoadAsset(c.name, c.type)) << c.name;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Asset bundle 'bad': 'assets/" + c.name + "' could not be loaded"))
        << c.name;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason)) << c.name;
    // Clearing between the two loads makes the async one log its own error; a line left by the
    // first load cannot satisfy the check.
    log.Clear();
    EXPECT_FALSE(Await(b->LoadAssetAsync(c.name, c.type))) << c.name << " (async)";
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason)) << c.name << " (async)";
  }
  EXPECT_FALSE(TemplateRegistry::Contains("badfields")) << "a tree that failed to build is not left registered";
  EXPECT_TRUE(b->LoadAsset<Texture2D>("small.png")) << "the good files of a bundle still load";
}

}  // namespace
