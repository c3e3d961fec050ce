// The figures the content build makes: the animator controller holds every
// state the reenactments, cutscenes and foyer play, on its parameter or
// (the arrest's) on the clock, and the suspects' costumes stand apart seen
// from the front.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/tools/FigureClips.h"
#include "content/tools/FigureModelWriter.h"
#include "content/tools/FigureRig.h"
#include "content/tools/TextUtil.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/AnimationHash.h"

#include <glm/gtc/quaternion.hpp>

namespace {

using namespace Vesko::ContentBuild;

// The reenactment steps drive "MotionTime"; the arrest only names its
// states, which play on the clock and hold their end.
TEST(FigureModelWriterTest, TheControllerPlaysEveryStateOnItsParameterOrTheArrestsOnTheClock) {
  const auto controller = Engine::AnimatorController::FromJson(FigureClips::Controller().dump());
  ASSERT_NE(controller, nullptr);
  ASSERT_EQ(controller->layers.size(), 2u);
  const std::vector<std::string> base = {"suspect_weapon_idle",  "suspect_weapon_misc", "suspect_weapon_stick",
                                         "suspect_weapon_bigstick", "suspect_weapon_stab", "suspect_weapon_gun",
                                         "suspect_won",          "suspect_lost",        "suspect_handcuffed",
                                         "victim_sitting"};
  for (const std::string& state : base) {
    int layer = -1;
    const Engine::AnimatorState* found = controller->FindState(Engine::AnimationHash(state), -1, &layer);
    ASSERT_NE(found, nullptr) << state;
    EXPECT_EQ(layer, 0) << state;
    const bool arrest = state == "suspect_won" || state == "suspect_lost" || state == "suspect_handcuffed";
    if (arrest) {
      EXPECT_EQ(found->motionTimeParameter, 0) << state;
      EXPECT_FALSE(found->loop) << state;
    } else {
      EXPECT_EQ(found->motionTimeParameter, Engine::AnimationHash("MotionTime")) << state;
    }
    ASSERT_NE(found->clip, nullptr) << state;
    EXPECT_GT(found->clip->length, 0.0f) << state;
    EXPECT_FALSE(found->clip->curves.empty()) << state;
  }
  int layer = -1;
  const Engine::AnimatorState* fade = controller->FindState(Engine::AnimationHash("suspect_fadein"), -1, &layer);
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(layer, 1);
  EXPECT_EQ(fade->motionTimeParameter, Engine::AnimationHash("MotionTimeEffects"));
  // Shown whole unless a fade-in drives it.
  for (const auto& parameter : controller->parameters)
    if (parameter.name == "MotionTimeEffects") {
      EXPECT_EQ(parameter.defaultValue, 1.0f);
    }
}

// The losing figures of the arrest photograph end their pose with the face
// towards the camera: the spine, neck and head together bow the face less
// than twenty degrees below level (once it bowed some seventy
// degrees, and the camera saw the hats' crowns).
TEST(FigureModelWriterTest, TheLosersPoseEndsWithTheFaceTowardsTheCamera) {
  const auto controller = Engine::AnimatorController::FromJson(FigureClips::Controller().dump());
  ASSERT_NE(controller, nullptr);
  const Engine::AnimatorState* lost = controller->FindState(Engine::AnimationHash("suspect_lost"), -1, nullptr);
  ASSERT_NE(lost, nullptr);
  ASSERT_NE(lost->clip, nullptr);
  glm::quat chain(1.0f, 0.0f, 0.0f, 0.0f);
  for (const int bone : {FigureRig::Hips, FigureRig::Spine, FigureRig::Chest, FigureRig::Neck, FigureRig::Head})
    for (const auto& curve : lost->clip->curves)
      if (curve.target == Engine::CurveTarget::Rotation &&
          curve.path.ends_with(std::string("/") + FigureRig::BoneOf(bone).name)) {
        const Engine::Vector4 q = curve.Evaluate(lost->clip->length);
        chain = chain * glm::quat(q.w, q.x, q.y, q.z);
      }
  const Engine::Vector3 face = chain * Engine::Vector3(0.0f, 0.0f, 1.0f);
  const float below = glm::degrees(std::asin(std::clamp(-face.y, -1.0f, 1.0f)));
  EXPECT_LT(below, 20.0f);
  EXPECT_GT(face.z, 0.8f) << "the face turns no more than aside";
}

TEST(FigureModelWriterTest, TheRigHasAboutTwentyBonesUnderOneRoot) {
  EXPECT_EQ(FigureRig::kBoneCount, 20);
  for (int b = 1; b < FigureRig::kBoneCount; ++b) {
    EXPECT_GE(FigureRig::BoneOf(b).parent, 0) << FigureRig::BoneOf(b).name;
    EXPECT_LT(FigureRig::BoneOf(b).parent, b) << "parents come first";
  }
  EXPECT_EQ(FigureRig::Path(FigureRig::HandR), "Root/Hips/Spine/Chest/ShoulderR/UpperArmR/ForearmR/HandR");
  EXPECT_GT(FigureRig::RestPosition(FigureRig::Head).y, 1.4f);
}

// Two costumes' front outlines share at most this part of what either covers.
constexpr float kMostSharedOutline = 0.85f;
// And one suspect's two dresses (hat, coat, collar) at most this.
constexpr float kMostSharedDress = 0.96f;

TEST(FigureModelWriterTest, SuspectsOutlinesArePairwiseDistinct) {
  constexpr int kSize = 96;
  const std::vector<std::string> costumes = FigureModelWriter::Costumes();
  ASSERT_EQ(costumes.size(), 12u) << "six suspects, each dressed for each of the two themes";
  std::vector<std::vector<bool>> masks;
  for (const std::string& costume : costumes) {
    masks.push_back(FigureModelWriter::FrontMask(costume, kSize));
    std::size_t covered = 0;
    for (bool on : masks.back()) covered += on;
    EXPECT_GT(covered, static_cast<std::size_t>(kSize * kSize / 20)) << costume << " draws an outline";
  }
  // Within a theme every pair stands apart, and each suspect's second dress
  // apart from its first ("Saltmarsh_Quell" and "Quell").
  auto theme = [&](std::size_t i) { return costumes[i].find('_') == std::string::npos ? 0 : 1; };
  auto suspect = [&](std::size_t i) { return costumes[i].substr(costumes[i].find('_') + 1); };
  for (std::size_t a = 0; a < masks.size(); ++a)
    for (std::size_t b = a + 1; b < masks.size(); ++b) {
      if (theme(a) != theme(b) && suspect(a) != suspect(b)) continue;
      std::size_t both = 0, either = 0;
      for (std::size_t i = 0; i < masks[a].size(); ++i) {
        both += masks[a][i] && masks[b][i];
        either += masks[a][i] || masks[b][i];
      }
      const float shared = either ? static_cast<float>(both) / static_cast<float>(either) : 1.0f;
      // One suspect's two dresses keep the build, so they share more, but never all.
      EXPECT_LT(shared, theme(a) == theme(b) ? kMostSharedOutline : kMostSharedDress)
          << costumes[a] << " and " << costumes[b];
      RecordProperty(costumes[a] + "_" + costumes[b], std::to_string(shared));
    }
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str(), nullptr, false);
}

// Each built weapon names a colour for every part its model file holds, in
// the file's order: the file keeps only the parts a weapon has, so a weapon
// with no metal once wore the wood's brown on its glass and the glass's
// colour on its wood.
TEST(FigureModelWriterTest, EachWeaponHasAColourForEveryPartOfItsModel) {
  const std::filesystem::path platform = std::filesystem::path(VESKO_CONTENT_BUILD_DIR) / "pc";
  int weapons = 0;
  for (const std::string theme : {"Harrowmere", "Saltmarsh"}) {
    const std::filesystem::path bundle = platform / (ToLower(theme) + "_ui");
    const std::filesystem::path folder = bundle / "GameAssets/3D" / theme / "Weapon";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    const nlohmann::json model = ReadJson(bundle / "GameAssets/3D/Weapons" / theme / "Weapons.gltf");
    ASSERT_TRUE(model.is_object()) << theme;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      SCOPED_TRACE(entry.path().filename().string());
      const nlohmann::json templ = ReadJson(entry.path());
      const nlohmann::json& components = templ["root"]["children"][0]["components"];
      const std::string mesh = components[0]["fields"]["m_Mesh"]["$asset"];
      std::size_t parts = 0;
      for (const auto& m : model["meshes"])
        if (m["name"] == mesh.substr(mesh.find('#') + 1)) parts = m["primitives"].size();
      EXPECT_GT(parts, 0u);
      EXPECT_EQ(components[1]["fields"]["m_Colours"].size(), parts);
      ++weapons;
    }
  }
  EXPECT_EQ(weapons, 12);
}

}  // namespace
