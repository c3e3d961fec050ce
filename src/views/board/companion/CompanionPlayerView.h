#pragma once
// A seat's token on the companion's 2D board: an image in the suspect's
// colour on the square the seat stands on. It forwards the seat's
// potential moves to the board's highlight, and answers the match's
// ShowPlayerPotencialMoves presentation for its own seat.

#include <memory>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"
#include "views/board/IPlayerView.h"

namespace Engine::UI {
class Image;
}
namespace Vesko::Data {
class PlayerData;
}
namespace Vesko::Events {
class EventDispatcherRegistry;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {

class CompanionBoardView;

class CompanionPlayerView : public Engine::Cloneable<CompanionPlayerView>, public IPlayerView {
public:
  CompanionPlayerView() = default;
  // A copy keeps its image; it is initialised afresh.
  CompanionPlayerView(const CompanionPlayerView& other);
  ~CompanionPlayerView() override;

  // Colours the image with the seat suspect's colour (white for an unknown
  // suspect) and subscribes to the match's potential-moves presentation.
  void Init(Logic::GameContext& context, CompanionBoardView& boardView, std::shared_ptr<Data::PlayerData> player);
  void SetRepresentation(Engine::UI::Image* image);
  // The token image: the one set, else the one on the same object.
  Engine::UI::Image* Representation() const;
  const std::shared_ptr<Data::PlayerData>& PlayerData() const { return m_PlayerData; }
  // Lets go of the match's event registry (the board's clean-up, before the
  // match goes): a token left on the board then holds nothing of it.
  void Release();

  // [SECTION] IPlayerView
  void SetVisibility(bool visible) override;
  // On the square's point (its parent's transform of its local position),
  // at z 0.
  void SetBoardPosition(Utils::Coord coord, IBoardView& boardView) override;
  void ShowPlayerPotentialMoves(const ReachableSpaces& reachableSpaces) override;

  // A step for this seat's potential moves; null for another seat.
  std::shared_ptr<Feedback::IFeedback> OnShowPlayerPotencialMoves(const std::string& playerId,
                                                                  const ReachableSpaces& potentialMoves);

  std::string_view className() const override { return "CompanionPlayerView"; }

protected:
  void OnDestroy() override;

private:
  void _Unsubscribe();

  Engine::Ref<Engine::UI::Image> m_Representation;
  Engine::Ref<CompanionBoardView> m_BoardView;
  std::shared_ptr<Data::PlayerData> m_PlayerData;
  Events::EventDispatcherRegistry* m_EventDispatcher = nullptr;
};

}  // namespace Vesko::View
