#pragma once
// The object tree of the viri-card widget, built in code and registered
// under kTemplateName: the card widget's tree (SuggestionCardViewTemplate)
// with a ViriCardView at its root and, in addition,
//
//   Front/Magnifier    a round badge in the theme's colour near the top, a
//                      magnifying glass cut out of it
//   Front/Description  the card's text over the middle of the front
//   Back/BackMagnifier the back's viri-card icon in the middle
//
// and a ViriCardViewMaker that makes the widgets with the view factory.

#include <memory>

#include "views/match/viricard/IViriCardView.h"

namespace Engine {
class SceneObject;
class Sprite;
}  // namespace Engine

namespace Vesko::View {

class ViriCardViewTemplate {
public:
  static constexpr const char* kTemplateName = "ViriCardView";

  // A new tree (outside any scene); the caller owns it.
  static Engine::SceneObject* Build();
  // The badge's picture: a coin with a magnifying glass cut out of it.
  static std::shared_ptr<Engine::Sprite> MagnifierBadge();
  // Registers Build under kTemplateName (again: replaces it).
  static void Register();
};

// Makes viri-card widgets from the in-game templates (ViewFactory).
class ViriCardViewMaker : public IViriCardViewMaker {
public:
  IViriCardView* CreateViriCardView(Logic::GameContext& gameContext, Engine::Transform* parent) override;
};

}  // namespace Vesko::View
