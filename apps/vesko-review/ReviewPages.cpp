/*
 * Draws the built content in a hidden window and writes it out as labelled picture pages, one PNG
 * file a page. Run sets up the engine and the content, then hands one Page after another to a
 * subject function, which places its objects, has the Studio take the shots and removes the
 * objects again. The subjects draw into the same window one after the other, so whatever one
 * leaves standing can show in the next one's pictures. A missing model or picture is noted in the
 * result's problems and the run goes on, while a missing OpenGL context or data store ends it
 * early with the reason in why. Compose lays the shots out only after the last subject is done.
 */
#include "ReviewPages.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include <glm/geometric.hpp>

#include "app/AppRoot.h"
#include "app/ResourceManager.h"
#include "app/tasks/BoardSceneLoader.h"
#include "app/tasks/BoardSceneSource.h"
#include "content/tools/Canvas.h"
#include "content/tools/TextUtil.h"
#include "content/tools/TokenModelWriter.h"
#include "core/logging/M.h"
#include "core/resources/AssetBundleResourceLoadHandler.h"
#include "core/resources/DefaultAssetBundleLoader.h"
#include "core/resources/ResourceSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/core/AnimationHash.h"
#include "engine/core/Application.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/content/FolderContentSource.h"
#include "game/content/Suspect.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/content/Weapon.h"
#include "views/board/MatcapLookup.h"
#include "views/board/PlayerView.h"
#include "views/board/reenactment/ModelSuspectView.h"
#include "views/board/reenactment/ModelWeaponView.h"
#include "views/board/scene/BoardSceneEngineComponents.h"
#include "views/board/tokens/TokenAnimations.h"

namespace Vesko::Review {

namespace {

namespace fs = std::filesystem;
using Engine::SceneObject;
using Engine::Vector3;
using Vesko::ContentBuild::Canvas;
using Vesko::ContentBuild::RgbaColour;

// In pixels: the space between cells, the strip for the label under a shot and the strip for the
// title at the top of a page.
constexpr int kGap = 10, kLabel = 16, kTitle = 30;
constexpr float kYaws[] = {0.0f, 90.0f, 180.0f, 270.0f};
const Engine::Color kBackground{0.09f, 0.08f, 0.07f, 1.0f};

// The animator states of a suspect's figure, each played at normalised times 0, 0.5 and 1.
const char* const kSuspectStates[] = {"suspect_weapon_idle",  "suspect_weapon_misc", "suspect_weapon_stick",
                                      "suspect_weapon_bigstick", "suspect_weapon_stab", "suspect_weapon_gun",
                                      "suspect_won",          "suspect_lost",        "suspect_handcuffed",
                                      "suspect_fadein"};
// The token view's animator states the move presentation plays.
const char* const kTokenStates[] = {"Token_Start", "Token_Door", "Token_Travel", "Token_Stop"};
const float kTimes[] = {0.0f, 0.5f, 1.0f};
const std::string kFadeIn = "suspect_fadein";
constexpr int kEffectsLayer = 1;  // the figures' controller: the base layer, then the effects

std::string Upper(std::string s) {
  // The inner cast matters: std::toupper is undefined for a negative value, which a plain char
  // above 127 can be.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
// Knows just the three values of kTimes; a time added there would be labelled "0.5" until it is
// given its own text here.
std::string Number(float t) { return t == 0.0f ? "0" : t == 1.0f ? "1" : "0.5"; }

// One cell of a page. An empty rgba is no picture but a row break for Compose.
struct Shot {
  std::string label;
  std::vector<std::uint8_t> rgba;  // kFrameWidth x kFrameHeight, rows from the top
};

struct Page {
  std::string file;
  std::string title;
  int columns = 4;
  std::vector<Shot> shots;
};

// Takes the pictures and keeps a list of the objects placed for them. It has no destructor that
// clears the list, so a subject that uses Keep or Light has to call Clear itself. The store and
// the result are held by reference and must outlive it.
class Studio {
public:
  Studio(const DataStore::VeskoDataStore& store, ReviewPages::Result& result) : m_Store(store), m_Result(result) {}

  // Two frames drawn, then the window's picture.
  Shot Take(const std::string& label) {
    Engine::FrameLoop::Step(1.0f / 60.0f);
    Engine::FrameLoop::Step(1.0f / 60.0f);
    Shot shot{Upper(label), {}};
    const auto picture = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    const int w = ReviewPages::kFrameWidth, h = ReviewPages::kFrameHeight;
    // Filled with zeros before the capture is checked, so a failed shot still has its full size
    // and keeps its cell. Left empty, it would be read as a row break and the shots after it would
    // shift.
    shot.rgba.assign(static_cast<std::size_t>(w * h * 4), 0);
    if (!picture || picture->width() != w || picture->height() != h) {
      m_Result.problems.push_back("no picture of " + label);
      return shot;
    }
    const std::vector<Engine::Color32> pixels = picture->GetPixels32();  // rows from the bottom
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Turns the rows over, since the capture counts them from the bottom and a Shot from the
        // top. With a height of 4, y = 0 reads row 3 and y = 3 reads row 0.
        const Engine::Color32& p = pixels[static_cast<std::size_t>((h - 1 - y) * w + x)];
        std::uint8_t* out = &shot.rgba[static_cast<std::size_t>((y * w + x) * 4)];
        // Alpha is set to opaque whatever the capture holds, so the page's paper colour cannot
        // come through a shot.
        out[0] = p.r, out[1] = p.g, out[2] = p.b, out[3] = 255;
      }
    return shot;
  }

  // A camera and a sun of the studio's own (the board pages use the scene's).
  void Light(const Vector3& eye, const Vector3& target, float fieldOfView) {
    // The camera and the sun are made on the first call only; later calls just move and refocus
    // the camera. After Clear the pointer is null again, and the next call makes a new pair.
    if (!m_Camera) {
      SceneObject* object = Keep(SceneObject::Create("Review Camera"));
      object->SetTag("MainCamera");
      m_Camera = object->AddComponent<Engine::Camera>();
      m_Camera->SetBackgroundColor(kBackground);
      SceneObject* sun = Keep(SceneObject::Create("Review Sun"));
      sun->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
      sun->AddComponent<Engine::Light>()->SetIntensity(1.0f);
    }
    m_Camera->SetFieldOfView(fieldOfView);
    m_Camera->transform()->SetPosition(eye);
    m_Camera->transform()->LookAt(target);
  }

  // A null object is passed through unrecorded, so a caller can wrap Instantiate in this and test
  // the result afterwards.
  SceneObject* Keep(SceneObject* object) {
    if (object) m_Objects.push_back(object);
    return object;
  }
  // Everything the studio made goes (its camera and sun too).
  void Clear() {
    // Newest first, so an object goes before those that were kept earlier.
    for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it) Engine::Object::DestroyImmediate(*it);
    m_Objects.clear();
    // The camera was one of the objects just destroyed. Without this reset the next Light would
    // move a dead component.
    m_Camera = nullptr;
    Engine::FrameLoop::Step(1.0f / 60.0f);
  }

  void Problem(const std::string& what) { m_Result.problems.push_back(what); }
  const DataStore::VeskoDataStore& store() const { return m_Store; }

private:
  const DataStore::VeskoDataStore& m_Store;
  ReviewPages::Result& m_Result;
  Engine::Camera* m_Camera = nullptr;
  std::vector<SceneObject*> m_Objects;
};

// The first root with exactly this name, or null if there is none.
SceneObject* RootOf(const Engine::Scene& scene, const std::string& name) {
  for (SceneObject* root : scene.GetRootSceneObjects())
    if (root && root->name() == name) return root;
  return nullptr;
}

// [SECTION] The subjects

// A theme's board scene as a match loads it, roofs off, and its real camera
// (the first under "CameraParent") over the studio's background.
struct OpenBoard {
  Engine::Scene scene;
  Engine::Transform* cameras = nullptr;
  Engine::Transform* camera = nullptr;
  SceneObject* board = nullptr;  // "ROOT_board"

  // Loaded with its camera; else the problem noted and nothing left loaded.
  bool Open(Studio& studio, const DataStore::Theme& theme) {
    if (!BoardSceneLoader::Register({theme.UniqueId, theme.AssetBundle})) return false;
    // Additive, so the board is loaded beside what is there already instead of replacing it.
    scene = Engine::SceneManager::LoadScene(theme.UniqueId, Engine::LoadSceneMode::Additive);
    SceneObject* rig = scene.IsValid() ? RootOf(scene, "CameraParent") : nullptr;
    board = scene.IsValid() ? RootOf(scene, "ROOT_board") : nullptr;
    if (!rig || rig->transform()->childCount() == 0 || !board) {
      studio.Problem("the board scene of " + theme.UniqueId + " has no real camera or no ROOT_board");
      // Unloads before reporting failure, so a caller may go straight on to the next theme without
      // a Close of its own.
      Close();
      return false;
    }
    cameras = rig->transform();
    camera = cameras->GetChild(0);
    if (auto* c = camera->sceneObject()->GetComponent<Engine::Camera>()) c->SetBackgroundColor(kBackground);
    // Each direct child of the board is asked for its own roof by path; a child without one is
    // left as it is.
    for (int i = 0; i < board->transform()->childCount(); ++i)
      if (Engine::Transform* roof = board->transform()->GetChild(i)->Find("Roof/removable"))
        roof->sceneObject()->SetActive(false);
    return true;
  }
  // Also works when the scene never became valid. The three pointers keep their old values, so
  // they must not be used after this.
  void Close() {
    if (scene.IsValid()) Engine::SceneManager::UnloadScene(scene);
    scene = {};
    Engine::FrameLoop::Step(1.0f / 60.0f);
  }
};

// The real camera is moved to the pose of the "Overview" child and takes the shot from there.
// OpenBoard does not close itself, so each path after a successful Open has to reach Close, or the
// board would stand in the pictures of the next one.
void Boards(Studio& studio, Page& page) {
  for (const auto& theme : studio.store().GetAllThemes()) {
    OpenBoard open;
    if (!theme || !open.Open(studio, *theme)) continue;
    if (Engine::Transform* overview = open.cameras->Find("Overview")) {
      open.camera->SetPositionAndRotation(overview->position(), overview->rotation());
      page.shots.push_back(studio.Take(theme->UniqueId + " overview"));
    } else {
      studio.Problem("the board scene of " + theme->UniqueId + " has no Overview camera");
    }
    open.Close();
  }
}

// Each room of each board close up, as the board's camera sees it at a
// move (from the near side, looking down at about sixty degrees), roofs off:
// its floor, its furniture and its name.
void Rooms(Studio& studio, Page& page) {
  for (const auto& theme : studio.store().GetAllThemes()) {
    OpenBoard open;
    if (!theme || !open.Open(studio, *theme)) continue;
    for (int i = 0; i < open.board->transform()->childCount(); ++i) {
      Engine::Transform* room = open.board->transform()->GetChild(i);
      const std::string name = room->sceneObject()->name();
      Engine::Transform* props = room->Find("Props");
      // Rooms are known by their name's prefix, and one without props has nothing to frame. The
      // label below drops the prefix's five characters: "room_hall" becomes "hall".
      if (name.rfind("room_", 0) != 0 || !props || props->childCount() == 0) continue;
      // Started the wrong way round, so the first prop sets both corners. At least one prop is
      // certain after the check above.
      Vector3 low(1e9f), high(-1e9f);
      for (int p = 0; p < props->childCount(); ++p) {
        low = glm::min(low, props->GetChild(p)->position());
        high = glm::max(high, props->GetChild(p)->position());
      }
      const Vector3 centre = (low + high) * 0.5f;
      // The positions are the props' origins, not their outlines, hence the 2 units added. Props
      // spread 6 by 3 give a span of 8, so the camera goes 8.8 above the centre and 5.2 to its
      // near side, looking down at about 59 degrees. A single prop gives 2, which is raised to 4.
      const float span = std::max(4.0f, std::max(high.x - low.x, high.z - low.z) + 2.0f);
      // The studio's shot, not the virtual cameras'.
      if (auto* brain = open.camera->sceneObject()->GetComponent<Engine::CameraBrain>()) brain->SetEnabled(false);
      if (auto* camera = open.camera->sceneObject()->GetComponent<Engine::Camera>()) camera->SetFieldOfView(40.0f);
      open.camera->SetPosition(centre + Vector3(0.0f, 1.1f * span, -0.65f * span));
      open.camera->LookAt(centre);
      page.shots.push_back(studio.Take(theme->UniqueId + " " + name.substr(5)));
    }
    open.Close();
  }
}

// The first door of each board's first room with one, closed and then swung
// open by its own clip, from the corridor outside it, looking in.
void Doors(Studio& studio, Page& page) {
  for (const auto& theme : studio.store().GetAllThemes()) {
    OpenBoard open;
    if (!theme || !open.Open(studio, *theme)) continue;
    Engine::Transform* door = nullptr;
    std::string room;
    // The test of door ends the loop right after the child that has one, so room still holds that
    // child's name.
    for (int i = 0; i < open.board->transform()->childCount() && !door; ++i) {
      door = open.board->transform()->GetChild(i)->Find("Doors/Door_0");
      room = open.board->transform()->GetChild(i)->sceneObject()->name();
    }
    Engine::Transform* inner = door ? door->Find("Detectors/InnerDetector") : nullptr;
    Engine::Transform* model = door ? door->Find("Model") : nullptr;
    auto* swing = model ? model->sceneObject()->GetComponent<Engine::ClipPlayer>() : nullptr;
    // The default state is needed as well as the player, because the swing is posed through it
    // below.
    if (!inner || !swing || !swing->defaultState()) {
      studio.Problem("the board scene of " + theme->UniqueId + " has no door with its detectors and swing");
      open.Close();
      continue;
    }
    Vector3 in = inner->position() - door->position();
    // Flattened, so that the camera's distance is measured along the floor. If the detector is
    // straight above or at the door, nothing is left to normalise, and +Z is used in its place.
    in.y = 0.0f;
    in = glm::length(in) > 0.0f ? glm::normalize(in) : Vector3(0.0f, 0.0f, 1.0f);
    const Vector3 at = door->position();
    // The studio's shot, not the virtual cameras' (whose brain would take the camera back).
    if (auto* brain = open.camera->sceneObject()->GetComponent<Engine::CameraBrain>()) brain->SetEnabled(false);
    // Stands on the side away from the inner detector. For a door at (3, 0, 5) with its room
    // towards +Z, the eye is at (3, 1.5, 2.9) and looks at (3, 0, 5.5).
    open.camera->SetPosition(at - in * 2.1f + Vector3(0.0f, 1.5f, 0.0f));
    open.camera->LookAt(at + in * 0.5f);
    if (auto* camera = open.camera->sceneObject()->GetComponent<Engine::Camera>()) camera->SetFieldOfView(45.0f);
    for (float t : {0.0f, 1.0f}) {
      // The time is set first and then sampled, so that the door has its new pose before Take
      // draws.
      swing->defaultState()->SetNormalizedTime(t);
      swing->Sample();
      page.shots.push_back(studio.Take(theme->UniqueId + " " + room + " door " + (t == 0.0f ? "closed" : "open")));
    }
    open.Close();
  }
}

// The theme's six suspects' tokens, one row a variation, each in a token
// view as the board makes them: the model under the view's first child,
// which the view's animator moves.
std::vector<SceneObject*> PlaceTokens(Studio& studio, const std::string& themeId) {
  const auto suspects = studio.store().GetSuspectsForTheme(themeId);
  const auto matcap = View::ThemeMatcapToApply(themeId, studio.store(), nullptr);
  // Holds only the tokens that loaded, so its indices do not tell suspect or variation.
  std::vector<SceneObject*> views;
  for (std::size_t i = 0; i < suspects.size(); ++i)
    for (int v = 0; v < 3; ++v) {
      const char* variation = Vesko::ContentBuild::TokenModelWriter::kVariations[v];
      const auto model =
          ResourceManager::TryLoadGameAssetResource<Engine::TemplateAsset>(*suspects[i], "", "ingame", {variation});
      SceneObject* token = model ? model->Instantiate() : nullptr;
      if (!token) {
        studio.Problem(suspects[i]->UniqueId + " has no " + variation);
        continue;
      }
      SceneObject* holder = studio.Keep(SceneObject::Create(std::string("TokenView ") + variation));
      // Places follow from i and v, so a missing token leaves a gap and the others stay put. Six
      // suspects stand from x = -1.25 to 1.25, and the three variations at z = 0, 0.8 and 1.6.
      holder->transform()->SetPosition({-1.25f + 0.5f * static_cast<float>(i), 0.0f, 0.8f * static_cast<float>(v)});
      SceneObject::Create(View::TokenAnimations::kModelHolder, holder);
      auto* animator = holder->AddComponent<Engine::Animator>();
      animator->SetController(View::TokenAnimations::Controller());
      animator->speed = 0.0f;  // held at the time each frame sets
      auto* view = holder->AddComponent<View::PlayerView>();
      view->SetUpTokenModel(*token, suspects[i]->Colour, matcap, themeId, nullptr);
      // Done after the view has taken the token, so that the token sits at its parent's origin
      // whatever offset it came with.
      token->transform()->SetLocalPosition({0, 0, 0});
      view->SetVisibility(true);
      views.push_back(holder);
    }
  return views;
}

// Turned a quarter a frame, then each of the token animator's states at
// normalised times 0, 0.5 and 1, a row a state.
void Tokens(Studio& studio, const std::string& themeId, Page& page) {
  const std::vector<SceneObject*> views = PlaceTokens(studio, themeId);
  studio.Light({0.0f, 2.0f, -1.9f}, {0.0f, 0.1f, 0.75f}, 44.0f);
  for (float yaw : kYaws) {
    for (SceneObject* m : views) m->transform()->SetRotation(Engine::Quat::Euler(0.0f, yaw, 0.0f));
    page.shots.push_back(studio.Take(themeId + " tokens " + std::to_string(static_cast<int>(yaw))));
  }
  // Four turns already fill a row of four, so this break adds nothing now; it keeps the states on
  // a new row if the number of turns or columns changes. The breaks after each state do count, as
  // three shots leave the fourth cell empty.
  page.shots.push_back({});
  for (const char* state : kTokenStates) {
    for (float t : kTimes) {
      for (SceneObject* m : views) {
        // Replaces the last quarter turn with a slight one, the same for each state and time.
        m->transform()->SetRotation(Engine::Quat::Euler(0.0f, 20.0f, 0.0f));
        if (auto* animator = m->GetComponent<Engine::Animator>()) {
          animator->Play(Engine::AnimationHash(state), 0, t);
          // Applies the pose at t without letting time pass. The animator's speed of 0 then holds
          // it through the two frames that Take steps.
          animator->Evaluate(0.0f);
        }
      }
      page.shots.push_back(studio.Take(std::string(state) + " " + Number(t)));
    }
    page.shots.push_back({});
  }
  studio.Clear();
}

// Each weapon alone in the middle, turned a quarter a frame: a row a weapon.
void Weapons(Studio& studio, const std::string& themeId, Page& page) {
  const auto weapons = studio.store().GetWeaponsForTheme(themeId);
  const auto matcap = View::ThemeMatcapToApply(themeId, studio.store(), nullptr);
  for (const auto& record : weapons) {
    const auto model = ResourceManager::TryLoadGameAssetResource<Engine::TemplateAsset>(*record, "", "ingame");
    SceneObject* weapon = model ? studio.Keep(model->Instantiate()) : nullptr;
    if (!weapon) {
      studio.Problem(record->UniqueId + " has no model");
      // A weapon that does not load adds no shots at all. Since four turns fill the page's four
      // columns, the rows of the others stay aligned without breaks.
      continue;
    }
    weapon->transform()->SetPosition({0.0f, 0.3f, 0.0f});
    if (auto* view = weapon->GetComponent<View::ModelWeaponView>()) view->FEEDBACK_SetMatCap(matcap);
    // Framed by its length (its look-at target sits halfway along it), so a
    // hatpin fills its shot as an oar does.
    const Engine::Transform* target = weapon->transform()->Find("LookAtTarget");
    // Twice the target's distance along z, never below 0.15, and 0.4 without a target. A target at
    // z = 0.3 gives a length of 0.6 and a distance of 1.15, so the camera stands at a height of
    // about 0.7 and at z = -1.15.
    const float length = std::max(0.15f, target ? 2.0f * target->localPosition().z : 0.4f);
    const float away = 1.5f * length + 0.25f;
    studio.Light({0.0f, 0.3f + 0.35f * away, -away}, {0.0f, 0.3f, 0.0f}, 40.0f);
    for (float yaw : kYaws) {
      weapon->transform()->SetRotation(Engine::Quat::Euler(0.0f, yaw, 0.0f));
      page.shots.push_back(studio.Take(record->UniqueId + " " + std::to_string(static_cast<int>(yaw))));
    }
    // Cleared for each weapon, camera included, so the next one is alone in its shots.
    studio.Clear();
  }
}

// The dice are found by walking the content folder on disk, then loaded by path through the
// resource system. All of them share each picture, which is taken once for each quarter turn.
void Dice(Studio& studio, const std::string& contentFolder, Page& page) {
  std::vector<std::string> paths;  // every die template of the dice bundle
  const fs::path folder = fs::path(contentFolder) / "pc" / "dice";
  std::error_code ec;
  // The error code form does not throw: if the folder is missing or a step fails, the walk ends
  // and the page shows the dice found so far, perhaps none.
  for (auto it = fs::recursive_directory_iterator(folder / "GameAssets" / "3D" / "Dice", ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::string suffix = ".template.json";
    // Only names longer than the suffix count. The path kept is relative to the bundle's folder
    // and has no suffix, so "a/b.template.json" is loaded as "a/b".
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      paths.push_back(fs::relative(it->path(), folder).string().substr(0, fs::relative(it->path(), folder).string().size() - suffix.size()));
  }
  // A directory walk has no fixed order. Sorting gives each die the same place on every run and
  // puts the files of one folder side by side.
  std::sort(paths.begin(), paths.end());
  std::vector<SceneObject*> dice;
  const int perRow = 3;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const auto die = Qzt::ResourceSystem::ResourceSystem::Load<Engine::TemplateAsset>(paths[i], "dice", "dice");
    SceneObject* object = die ? studio.Keep(die->Instantiate()) : nullptr;
    if (!object) {
      studio.Problem("the die " + paths[i] + " does not load");
      continue;
    }
    // Column and row come from the index in paths, so a die that fails to load leaves its place
    // empty. Index 4 is column 1 of row 1, at x = 0 and z = 1.6.
    const float col = static_cast<float>(static_cast<int>(i) % perRow), row = static_cast<float>(static_cast<int>(i) / perRow);
    object->transform()->SetPosition({(col - 1.0f) * 1.6f, 0.5f, row * 1.6f});
    dice.push_back(object);
  }
  // The division rounds up: 7 dice make 3 rows and a depth of 4.8, so the camera looks at about z
  // = 1.6, a third of the way in.
  const float depth = static_cast<float>((paths.size() + perRow - 1) / perRow) * 1.6f;
  studio.Light({0.0f, 3.6f, -2.8f}, {0.0f, 0.3f, depth * 0.33f}, 46.0f);
  for (float yaw : kYaws) {
    for (SceneObject* d : dice) d->transform()->SetRotation(Engine::Quat::Euler(20.0f, yaw + 30.0f, 0.0f));
    page.shots.push_back(studio.Take("dice " + std::to_string(static_cast<int>(yaw))));
  }
  studio.Clear();
}

// The suspects in a row, each turned by yaw, in a state at a normalised time,
// holding a weapon in a weapon state.
void Figures(Studio& studio, const std::string& themeId, Page& page) {
  const auto& store = studio.store();
  const auto suspects = store.GetSuspectsForTheme(themeId);
  const auto weapons = store.GetWeaponsForTheme(themeId);
  const auto matcap = View::ThemeMatcapToApply(themeId, store, nullptr);
  // Makes the whole row anew on each call, so no pose or weapon carries over from the shot before.
  // The caller must Clear after its picture, or the next row would stand in the same places.
  auto pose = [&](const std::string& state, float time, float yaw, bool armed) {
    for (std::size_t i = 0; i < suspects.size(); ++i) {
      const auto model = ResourceManager::TryLoadGameAssetResource<Engine::TemplateAsset>(*suspects[i], "", "ingame");
      SceneObject* figure = model ? studio.Keep(model->Instantiate()) : nullptr;
      if (!figure) {
        // Noted on each call, so one missing model gives 34 entries: 4 turns and 10 states at 3
        // times.
        studio.Problem(suspects[i]->UniqueId + " has no figure");
        continue;
      }
      // Six suspects stand one unit apart, from x = -2.5 to 2.5.
      figure->transform()->SetPositionAndRotation({-2.5f + 1.0f * static_cast<float>(i), 0.0f, 0.0f},
                                                  Engine::Quat::Euler(0.0f, yaw, 0.0f));
      auto* view = figure->GetComponent<View::ModelSuspectView>();
      if (view) view->FEEDBACK_SetMatCap(matcap);
      // Suspect i holds weapon i. If a theme has more suspects than weapons, the rest stay
      // empty-handed.
      if (armed && view && view->WeaponLocator() && i < weapons.size()) {
        const auto weapon = ResourceManager::TryLoadGameAssetResource<Engine::TemplateAsset>(*weapons[i], "", "ingame");
        // Made as a child of the locator, so it follows the figure's pose. It is not given to
        // Keep, which holds the figure itself.
        if (SceneObject* held = weapon ? weapon->Instantiate(view->WeaponLocator()->sceneObject(), false) : nullptr) {
          held->transform()->SetLocalPosition(Vector3(0.0f));
          if (auto* w = held->GetComponent<View::ModelWeaponView>()) w->FEEDBACK_SetMatCap(matcap);
        }
      }
      if (auto* animator = figure->GetComponent<Engine::Animator>()) {
        // The fade-in plays on the effects layer over its own time; the other
        // states on the base layer over the motion time, faded fully in.
        const bool effect = state == kFadeIn;
        if (effect) animator->Play(Engine::AnimationHash(state), kEffectsLayer, time);
        else animator->Play(Engine::AnimationHash(state), 0, time);
        // For the fade-in at 0.5 the two values are 1 and 0.5, for any other state at 0.5 they are
        // 0.5 and 1. Both are set before Evaluate, which poses the figure from them.
        animator->SetFloat("MotionTime", effect ? 1.0f : time);
        animator->SetFloat("MotionTimeEffects", effect ? time : 1.0f);
        animator->Evaluate(0.0f);
      }
    }
  };
  // Needed before each shot and not once for the page, because Clear takes the camera and the sun
  // away as well.
  auto frame = [&]() { studio.Light({0.0f, 1.4f, 5.2f}, {0.0f, 0.95f, 0.0f}, 40.0f); };
  for (float yaw : kYaws) {
    frame();
    pose("suspect_weapon_idle", 0.0f, yaw, false);  // the figures face +Z, the camera
    page.shots.push_back(studio.Take(themeId + " turned " + std::to_string(static_cast<int>(yaw))));
    studio.Clear();
  }
  for (const char* state : kSuspectStates) {
    // The prefix picks out six of the ten states; in the other four the figures hold nothing.
    const bool armed = std::string(state).rfind("suspect_weapon_", 0) == 0;
    for (float t : kTimes) {
      frame();
      pose(state, t, 20.0f, armed);
      page.shots.push_back(studio.Take(std::string(state) + " " + Number(t)));
      studio.Clear();
    }
    page.shots.push_back({});  // each state on a row of its own
  }
  const auto theme = store.GetThemeById(themeId);
  for (float t : kTimes) {
    frame();
    // The victim belongs to the theme's own record, not to a suspect, and is looked up under the
    // theme's id in lower case: "Manor" gives "manor_3d". An unknown theme gives a null model and
    // is reported below as having no victim.
    const auto model = theme ? ResourceManager::TryLoadGameAssetResource<Engine::TemplateAsset>(
                                   *theme, Vesko::ContentBuild::ToLower(themeId) + "_3d", "ingame", {"Victim"})
                             : nullptr;
    SceneObject* victim = model ? studio.Keep(model->Instantiate()) : nullptr;
    if (!victim) {
      studio.Problem(themeId + " has no victim");
    } else {
      victim->transform()->SetRotation(Engine::Quat::Euler(0.0f, -30.0f, 0.0f));
      if (auto* view = victim->GetComponent<View::ModelSuspectView>()) view->FEEDBACK_SetMatCap(matcap);
      if (auto* animator = victim->GetComponent<Engine::Animator>()) {
        animator->Play(Engine::AnimationHash("victim_sitting"), 0, t);
        animator->SetFloat("MotionTime", t);
        animator->Evaluate(0.0f);
      }
    }
    // Taken even when there is no victim, so the row keeps its three cells and the gap can be
    // seen.
    page.shots.push_back(studio.Take("victim_sitting " + Number(t)));
    studio.Clear();
  }
}

// [SECTION] Pages

// The page as PNG bytes: the title, then the shots in rows of columns (an
// empty shot ends its row), each labelled beneath.
std::string Compose(const Page& page) {
  const int w = ReviewPages::kFrameWidth, h = ReviewPages::kFrameHeight;
  // Runs parallel to page.shots. A row break gets -1, so both lists can be walked with the same
  // index below.
  std::vector<std::pair<int, int>> at;  // cell of each shot
  int column = 0, row = 0;
  for (const Shot& shot : page.shots) {
    if (shot.rgba.empty()) {
      // A break at the start of a row does nothing, so a full row followed by a break leaves no
      // blank row.
      if (column > 0) column = 0, ++row;
      at.push_back({-1, -1});
      continue;
    }
    at.push_back({column, row});
    if (++column == page.columns) column = 0, ++row;
  }
  // row counts the finished rows, and a row begun but not filled adds one. With 4 columns, four
  // shots, a break and three shots give 1 + 1 = 2 rows.
  const int rows = row + (column > 0 ? 1 : 0);
  // At least one row is allowed for, so a page without shots still comes out as a titled sheet.
  Canvas canvas(kGap + page.columns * (w + kGap), kTitle + std::max(rows, 1) * (h + kLabel + kGap));
  canvas.Fill(RgbaColour{0.93f, 0.92f, 0.89f, 1.0f});
  const RgbaColour ink{0.12f, 0.11f, 0.1f, 1.0f};
  canvas.Text(Upper(page.title), canvas.width() / 2, 8, 2, ink);
  for (std::size_t i = 0; i < page.shots.size(); ++i) {
    // A break has no pixels, so it must not reach Image.
    if (at[i].first < 0) continue;
    const int x = kGap + at[i].first * (w + kGap), y = kTitle + at[i].second * (h + kLabel + kGap);
    canvas.Image(page.shots[i].rgba, w, h, x, y);
    canvas.Text(page.shots[i].label, x + w / 2, y + h + 4, 1, ink);
  }
  return canvas.EncodePng();
}

}  // namespace

ReviewPages::Result ReviewPages::Run(const std::string& contentFolder, const std::string& outFolder) {
  Result result;
  // Has to come before the graphics start, as SDL picks its video driver then. A driver already
  // set in the environment is kept.
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Engine::GraphicsSettings settings;
  settings.window.title = "Vesko review pages";
  // The window must have exactly the size of a frame, because Take refuses a picture of any other
  // size.
  settings.window.width = kFrameWidth;
  settings.window.height = kFrameHeight;
  settings.window.hidden = true;
  settings.window.resizable = false;
  Engine::Graphics::Initialize(settings);
  // The pictures need a real OpenGL context. Any other backend ends the run here, before content
  // is loaded or a page is written.
  if (Engine::Graphics::backend() != Engine::RendererBackend::OpenGL) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    result.why = std::string("no OpenGL context with SDL's ") + (driver ? driver : "default") + " video driver";
    return result;
  }

  QztLogger::M::Init();
  Engine::Application::SetStreamingAssetsPath(contentFolder);
  // Set up ahead of the subjects, which load their models through the resource system from this
  // content folder.
  Qzt::ResourceSystem::ResourceSystem::Init(std::make_shared<Qzt::ResourceSystem::AssetBundleResourceLoadHandler>(
      "pc", std::make_shared<Qzt::ResourceSystem::DefaultAssetBundleLoader>(contentFolder)));
  View::BoardSceneEngineComponents::Register();
  BoardSceneLoader::InstallModelResolver();
  AppRoot::NameLayers();
  DataStore::VeskoDataStore store(std::make_shared<DataStore::FolderContentSource>(contentFolder + "/pc/datastore"));
  // Everything below asks the store for themes, suspects and weapons, so a store that does not
  // load ends the run.
  if (!store.TryLoad()) {
    result.why = "the built content does not load from " + contentFolder + "/pc/datastore";
    return result;
  }

  Studio studio(store, result);
  std::vector<Page> pages;
  // Each subject gets a reference to the last page and must be done with it before the next
  // push_back, which may move all the pages in memory.
  pages.push_back({"review_boards.png", "Each board from its Overview camera, roofs off", 2, {}});
  Boards(studio, pages.back());
  pages.push_back({"review_rooms.png", "Each room close up from the near side, roofs off", 3, {}});
  Rooms(studio, pages.back());
  pages.push_back({"review_doors.png", "A door of each board, closed and open, from the corridor", 4, {}});
  Doors(studio, pages.back());
  for (const auto& theme : store.GetAllThemes()) {
    // A theme without suspects gets no token, weapon or figure page. Its board is still tried on
    // the three pages above.
    if (!theme || store.GetSuspectsForTheme(theme->UniqueId).empty()) continue;
    const std::string id = theme->UniqueId;
    pages.push_back({"review_tokens_" + id + ".png",
                     id + " tokens: Token, TokenAlt, TokenElite (rows), turned, then each move state at 0, 0.5 and 1",
                     4,
                     {}});
    Tokens(studio, id, pages.back());
    pages.push_back({"review_weapons_" + id + ".png", id + " weapons, turned", 4, {}});
    Weapons(studio, id, pages.back());
    pages.push_back({"review_figures_" + id + ".png", id + " figures: turned, then each state at 0, 0.5 and 1", 4, {}});
    Figures(studio, id, pages.back());
  }
  pages.push_back({"review_dice.png", "Every die, turned: a row a style, a column a skin", 4, {}});
  Dice(studio, contentFolder, pages.back());

  std::error_code ec;
  // The error code is not looked at here: if the folder cannot be made, each file fails to open
  // below and is noted there.
  fs::create_directories(outFolder, ec);
  for (const Page& page : pages) {
    const std::string path = outFolder + "/" + page.file;
    std::ofstream out(path, std::ios::binary);
    out << Compose(page);
    // One test after the write covers both a file that did not open and a write that failed. Such
    // a page is left out of result.pages, and the others are still written.
    if (!out) {
      result.problems.push_back("cannot write " + path);
      continue;
    }
    result.pages.push_back(path);
  }
  Engine::SceneManager::ResetForTests();
  // Says that the run reached its end, not that all went well: a caller has to look at problems
  // too.
  result.drawn = true;
  return result;
}

}  // namespace Vesko::Review
