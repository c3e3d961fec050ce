#pragma once
// The personal score sheet as the in-game scene builds it, and a
// photographer that publishes pictures when told.

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "ui/controls/VeskoButton.h"
#include "views/board/PhotographerController.h"
#include "views/match/score/MurderCardView.h"
#include "views/match/score/PlayerScoreContentView.h"
#include "views/match/score/PlayerScoreView.h"
#include "views/match/score/PlayerScoreViewTemplate.h"

namespace ScoreTesting {

class FakePhotographer : public Vesko::View::PhotographerController {
public:
  void Init(Vesko::Logic::GameContext&) override {}
  void TakeTheShot() override { OnPhotographTaken().Invoke(picture); }
  Engine::TextureRef picture;
};

// The shipped tree of the sheet, with its parts at hand.
struct ScoreSheet {
  explicit ScoreSheet(Engine::SceneObject* parent = nullptr) {
    view = Vesko::View::PlayerScoreViewTemplate::BuildInto(parent);
    root = view->sceneObject();
    content = view->m_InstantiatedContent.get();
    shadow = view->m_Shadow.get();
    exit = view->m_ExitButton.get();
    next = view->m_ContinueButton.get();
    back = view->m_LocalPlayBackButton.get();
  }
  ~ScoreSheet() {
    if (view && view->GameContext()) view->Cleanup();
    Engine::DestroyImmediate(root);
  }
  ScoreSheet(const ScoreSheet&) = delete;
  ScoreSheet& operator=(const ScoreSheet&) = delete;

  // "T" for a tick, "X" for a cross, "-" for neither, per solution card.
  std::string Marks() const {
    std::string marks;
    for (const auto& card : content->m_MurderCardViews)
      marks += card->TickShown() ? "T" : card->CrossShown() ? "X" : "-";
    return marks;
  }

  FakePhotographer photographer;
  Engine::SceneObject* root = nullptr;
  Vesko::View::PlayerScoreContentView* content = nullptr;
  Engine::UI::Image* shadow = nullptr;
  Vesko::UI::VeskoButton* exit = nullptr;
  Vesko::UI::VeskoButton* next = nullptr;
  Vesko::UI::VeskoButton* back = nullptr;
  Vesko::View::PlayerScoreView* view = nullptr;
};

}  // namespace ScoreTesting
