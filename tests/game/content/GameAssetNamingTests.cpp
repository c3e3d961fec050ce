/*
 * Pins down how a record's theme, type, variations and name, together with the asset kind, become
 * a directory, a file name and a bundle name. The expected strings have to match the names of the
 * built assets, so a change here means renaming content.
 */
#include <gtest/gtest.h>

#include "game/content/MatCap.h"
#include "game/content/Suspect.h"

using namespace Vesko::DataStore;
using Kind = EGameAssetKind;

TEST(GameAssetNaming, NamesOfAThemedCard) {
  Suspect card;
  card.ThemeId = "T";
  card.AssetType = "A";
  card.AssetName = "N";
  EXPECT_EQ(card.GetAssetDirectory(Kind::UISprite, {"V"}), "UI/T/A/V");
  // The file name repeats the directory's parts, joined by underscores, without the leading "UI".
  // The full path is directory, slash, file name.
  EXPECT_EQ(card.GetAssetFileName(Kind::UISprite, {"V"}), "T_A_V_N");
  EXPECT_EQ(card.GetAssetBundleName(Kind::UISprite, {"V"}), "ui_t_a_v_n");
  EXPECT_EQ(card.GetFullAssetPath(Kind::UISprite, {"V"}), "UI/T/A/V/T_A_V_N");
  // Variations in order, before the asset name; bundles in lower case only.
  card.ThemeId = "Harrowmere";
  card.AssetType = "Suspect";
  card.AssetName = "Ash";
  EXPECT_EQ(card.GetAssetDirectory(Kind::SceneObjectTemplate, {"Pose", "Low"}), "3D/Harrowmere/Suspect/Pose/Low");
  EXPECT_EQ(card.GetAssetFileName(Kind::SceneObjectTemplate, {"Pose", "Low"}), "Harrowmere_Suspect_Pose_Low_Ash");
  EXPECT_EQ(card.GetAssetBundleName(Kind::SceneObjectTemplate, {"Pose", "Low"}), "prefab_harrowmere_suspect_pose_low_ash");
  // Shares the "prefab" prefix with SceneObjectTemplate, as UITexture shares "ui" with UISprite.
  EXPECT_EQ(card.GetAssetBundleName(Kind::TemplateTransform, {}), "prefab_harrowmere_suspect_ash");
  EXPECT_EQ(card.GetAssetBundleName(Kind::UITexture, {}), "ui_harrowmere_suspect_ash");
}

TEST(GameAssetNaming, UnthemedRecordsAndModelTextures) {
  MatCap matcap;
  // An absent theme or an empty type is dropped with its separator, leaving no doubled slash or
  // underscore.
  matcap.AssetType = "A";
  matcap.AssetName = "N";
  EXPECT_EQ(matcap.GetAssetDirectory(Kind::SceneObjectTemplate), "3D/A");
  EXPECT_EQ(matcap.GetAssetFileName(Kind::SceneObjectTemplate), "A_N");
  EXPECT_EQ(matcap.GetAssetBundleName(Kind::SceneObjectTemplate), "prefab_a_n");
  EXPECT_EQ(matcap.GetAssetDirectory(Kind::ModelTexture), "3D/A");
  EXPECT_EQ(matcap.GetAssetBundleName(Kind::ModelTexture), "a_n");  // no kind portion
  matcap.AssetType = "";
  EXPECT_EQ(matcap.GetAssetDirectory(Kind::UISprite), "UI");
  EXPECT_EQ(matcap.GetAssetFileName(Kind::UISprite), "N");
  EXPECT_FALSE(matcap.HasQualityLevelVariant(Kind::UISprite, GameAsset::s_QualityLevelVariants.at(0)));
  // The try block lets the message be checked too; FAIL catches the case where nothing is thrown.
  try {
    matcap.GetAssetDirectory(Kind::AudioClip);
    FAIL() << "expected an error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "GetDirectory for type AudioClip not handled");
  }
  // Only the directory is refused for this kind; the file name still works.
  EXPECT_EQ(matcap.GetAssetFileName(Kind::AudioClip), "N");
}
