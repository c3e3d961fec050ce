#pragma once
// The post-game phase (sheets handed in and compared): its actions go to
// the post-game history and are autosaved. Presentation plays alongside:
// seat states and network input run every frame.

#include "game/logic/GamePhaseLogic.h"

namespace Vesko::Logic {

class PostGameAnalysisPhaseLogic : public GamePhaseLogic {
public:
  Data::EPhase GetPhaseType() const override { return Data::EPhase::PostGameAnalysis; }
  void Update(GameContext& context) override;

protected:
  ActionHistory& _History(Data::GameData& gameData) const override;
  std::unique_ptr<MasterClientPhaseLogic> _CreateMasterClientLogic() override;
};

}  // namespace Vesko::Logic
