// A room's highlight objects and label: lit, dark, hovered and neutral, and
// the pick marker's room name.

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "views/board/tokens/BoardRoomHighlight.h"
#include "views/board/tokens/RoomHighlight.h"

namespace {

using Engine::SceneObject;
using Vesko::View::RoomHighlight;

// Builds a room in two separate trees: the entry with its darkening, highlight and hover objects,
// and the label with its animation, sprite and two parts. The tests build the RoomHighlight
// themselves, so one of them can leave objects out.
class RoomHighlightTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    entry = SceneObject::Create("Boathouse");
    darken = SceneObject::Create("Darken", entry);
    highlight = SceneObject::Create("Highlight", entry);
    highlight->AddComponent<Engine::MeshRenderer>();
    hover = SceneObject::Create("Hover", entry);
    // The label is not a child of the entry, so switching the entry off does not reach it.
    label = SceneObject::Create("Label_Boathouse");
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->name = "label_pulse";
    clip->length = 1.0f;
    label->AddComponent<Engine::ClipPlayer>()->SetClip(clip);
    sprite = label->AddComponent<Engine::SpriteRenderer>();
    // The two label parts lie one level further down, so finding them takes a search beyond the
    // label's direct children.
    SceneObject* parts = SceneObject::Create("Parts", label);
    labelHighlight = SceneObject::Create("LabelHighlight", parts);
    labelHover = SceneObject::Create("LabelHover", parts);
  }
  void TearDown() override { Engine::FrameLoop::ResetForTests(); }

  // Reads the renderer's own switch, which is separate from whether the highlight object is
  // active. Hovering changes the first and leaves the second alone.
  bool HighlightMeshOn() const { return highlight->GetComponent<Engine::MeshRenderer>()->enabled(); }

  SceneObject* entry = nullptr;
  SceneObject* darken = nullptr;
  SceneObject* highlight = nullptr;
  SceneObject* hover = nullptr;
  SceneObject* label = nullptr;
  SceneObject* labelHighlight = nullptr;
  SceneObject* labelHover = nullptr;
  Engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(RoomHighlightTest, LitDarkAndNeutralLooks) {
  RoomHighlight room(highlight, darken, hover, label);
  // The label's parts are not passed in. The constructor has to find them below the label.
  EXPECT_EQ(room.LabelHighlight(), labelHighlight);
  EXPECT_EQ(room.LabelHover(), labelHover);
  ASSERT_NE(room.LabelAnimation(), nullptr);

  room.Reset();
  EXPECT_FALSE(room.IsHighlighted());
  // The neutral look has every object off, the darkening one included, which sets it apart from
  // the dark look.
  for (SceneObject* o : {highlight, darken, hover, label, labelHighlight, labelHover}) EXPECT_FALSE(o->activeSelf());

  room.ToggleHighlight(true);
  EXPECT_TRUE(room.IsHighlighted());
  EXPECT_FALSE(darken->activeSelf());
  EXPECT_TRUE(label->activeSelf());
  EXPECT_TRUE(labelHighlight->activeSelf());
  EXPECT_TRUE(room.LabelAnimation()->isPlaying());
  // The clip comes without a wrap mode from the set-up, so the looping has to be arranged by the
  // room highlight.
  EXPECT_EQ(room.LabelAnimation()->defaultState()->wrapMode, Engine::WrapMode::Loop);
  EXPECT_EQ(sprite->color(), Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));

  room.ToggleHighlight(false);
  EXPECT_FALSE(room.IsHighlighted());
  EXPECT_TRUE(darken->activeSelf());
  EXPECT_TRUE(label->activeSelf());  // the label stays, greyed and still
  EXPECT_FALSE(labelHighlight->activeSelf());
  EXPECT_FALSE(room.LabelAnimation()->isPlaying());
  EXPECT_EQ(sprite->color(), Engine::Color(0.5f, 0.5f, 0.5f, 1.0f));

  // Lit under an inactive parent is not lit.
  room.ToggleHighlight(true);
  // The highlight object keeps its own active flag here, so the answer has to take the parents
  // into account.
  entry->SetActive(false);
  EXPECT_FALSE(room.IsHighlighted());
  // The parent comes back on first, so that the false after the reset is owed to the reset and not
  // to an inactive entry.
  entry->SetActive(true);

  room.Reset();
  EXPECT_FALSE(room.IsHighlighted());
  EXPECT_FALSE(darken->activeSelf());
  EXPECT_FALSE(label->activeSelf());
  EXPECT_FALSE(room.LabelAnimation()->isPlaying());
}

// Hover and highlight exclude each other on screen: the mesh goes off on the room, and on the
// label one part is swapped for the other. Ending the hover undoes the swap on the mesh.
TEST_F(RoomHighlightTest, HoverReplacesTheHighlightMeshUntilItEnds) {
  RoomHighlight room(highlight, darken, hover, label);
  room.ToggleHighlight(true);
  room.ToggleHover(true);
  EXPECT_TRUE(hover->activeSelf());
  EXPECT_FALSE(HighlightMeshOn());
  EXPECT_TRUE(room.IsHighlighted());  // still lit: only its mesh is hidden
  EXPECT_TRUE(labelHover->activeSelf());
  EXPECT_FALSE(labelHighlight->activeSelf());
  room.ToggleHover(false);
  EXPECT_FALSE(hover->activeSelf());
  EXPECT_TRUE(HighlightMeshOn());
  EXPECT_FALSE(labelHover->activeSelf());
  // A reset while hovered leaves the mesh ready for the next highlight.
  room.ToggleHover(true);
  // Without turning the mesh back on, the next highlight would activate an object that draws
  // nothing.
  room.Reset();
  EXPECT_TRUE(HighlightMeshOn());
  EXPECT_FALSE(hover->activeSelf());
}

// "Exterior" and the like: only a darkening object, no label.
TEST_F(RoomHighlightTest, AnEntryWithOnlyADarkeningObjectDarkensAndResets) {
  // Any of the other three objects may be null, and each call below has to pass over what is not
  // there.
  RoomHighlight exterior(nullptr, darken, nullptr, nullptr);
  exterior.ToggleHighlight(false);
  EXPECT_TRUE(darken->activeSelf());
  exterior.ToggleHover(true);
  exterior.ToggleHighlight(true);
  EXPECT_FALSE(darken->activeSelf());
  // Lighting this entry only lifts the darkening. With no highlight object it can never count as
  // highlighted.
  EXPECT_FALSE(exterior.IsHighlighted());
  exterior.Reset();
  EXPECT_FALSE(darken->activeSelf());
  EXPECT_EQ(exterior.LabelAnimation(), nullptr);
}

// The marker sits on the highlight object and answers with the name of that object's parent, here
// the entry. An object without a parent gives an empty name.
TEST_F(RoomHighlightTest, ThePickMarkerNamesTheRoomOfItsEntry) {
  auto* marker = highlight->AddComponent<Vesko::BoardRoomHighlight>();
  EXPECT_EQ(marker->RoomName(), "Boathouse");
  auto* orphan = SceneObject::Create("Loose")->AddComponent<Vesko::BoardRoomHighlight>();
  EXPECT_EQ(orphan->RoomName(), "");
}

}  // namespace
