/*
 * Fills the shared JSON type registry with the game's content classes, after the core data store
 * has registered its own. All the work sits in the initialiser of one static, so the first call
 * does it and later calls find it done. A new content class needs its header among the includes
 * and a Register line in the matching group.
 */
#include "game/content/ContentTypes.h"

#include "core/datastore/MetadataCollectionFile.h"
#include "engine/json/TypeRegistry.h"
#include "game/content/AIComponentVocabulary.h"
#include "game/content/AIConfig.h"
#include "game/content/AIThinkingTimes.h"
#include "game/content/AOC.h"
#include "game/content/Achievement.h"
#include "game/content/AchievementStat.h"
#include "game/content/AgeRating.h"
#include "game/content/AssetBundleConfig.h"
#include "game/content/Audio.h"
#include "game/content/Board.h"
#include "game/content/BotsConfig.h"
#include "game/content/CardDeck.h"
#include "game/content/CaseFileTask.h"
#include "game/content/CrossPromo.h"
#include "game/content/DiceConfig.h"
#include "game/content/DieFace.h"
#include "game/content/ExtraCaseFile.h"
#include "game/content/GameDifficulty.h"
#include "game/content/ImportVocabularies.h"
#include "game/content/MatCap.h"
#include "game/content/PlaystationTrophyGroup.h"
#include "game/content/Room.h"
#include "game/content/Score.h"
#include "game/content/Status.h"
#include "game/content/StatusCollection.h"
#include "game/content/StatusParameter.h"
#include "game/content/Suspect.h"
#include "game/content/Theme.h"
#include "game/content/Token.h"
#include "game/content/UserNames.h"
#include "game/content/VanityItem.h"
#include "game/content/VanityPack.h"
#include "game/content/ViriCard.h"
#include "game/content/ViriSheetAssistantMode.h"
#include "game/content/ViriSheetNote.h"
#include "game/content/Weapon.h"

namespace Vesko::DataStore {

void RegisterContentTypes() {
  // A local static is initialised once even if several threads arrive together; the others wait
  // for the first. If the lambda throws, the static stays uninitialised and the next call runs the
  // whole list again. Nothing called from the lambda may call RegisterContentTypes, since entering
  // the same initialiser again is undefined behaviour.
  static const bool registered = [] {
    // Callers get the core types through this call too and need no separate step for them.
    Qzt::DataStore::RegisterDataStoreTypes();
    auto& r = Engine::Json::TypeRegistry::Instance();
    // Boards, cards and rules.
    r.Register<Board>();
    r.Register<CardDeck>();
    r.Register<ViriCard>();
    r.Register<ViriSheetAssistantMode>();
    r.Register<ViriSheetNote>();
    r.Register<DiceConfig>();
    r.Register<DieFace>();
    r.Register<Theme>();
    // Suspect, Weapon and Room are listed but their base Card is not: its constructor is
    // protected, so no plain Card can be created.
    r.Register<Suspect>();
    r.Register<Weapon>();
    r.Register<Room>();
    r.Register<Token>();
    r.Register<GameDifficulty>();
    r.Register<Score>();
    r.Register<MatCap>();
    // Computer players.
    r.Register<AIConfig>();
    r.Register<AIThinkingTimes>();
    r.Register<BotsConfig>();
    // This and the next eight types have no header of their own name among the includes.
    r.Register<AIDeductionStrategiesData>();
    r.Register<AIUtilityEvaluatorsData>();
    r.Register<AIOutcomeEstimatorsData>();
    r.Register<AIReachabilityEstimatorsData>();
    r.Register<AISuggestionEvaluatorsData>();
    r.Register<AISuggestionPickerData>();
    r.Register<AIResponsePickerData>();
    r.Register<AILocationPickerData>();
    r.Register<AIAccusationAnalysisData>();
    // Progression, presence, sound and platform.
    r.Register<Achievement>();
    r.Register<AchievementStat>();
    r.Register<PlaystationTrophyGroup>();
    r.Register<CaseFileTask>();
    r.Register<ExtraCaseFile>();
    r.Register<Status>();
    r.Register<StatusParameter>();
    r.Register<StatusCollection>();
    r.Register<Audio>();
    r.Register<CrossPromo>();
    r.Register<AgeRating>();
    r.Register<AOC>();
    r.Register<AssetBundleConfig>();
    // Not to be confused with AnalyticsEventNames, which only holds constants and is not
    // registered.
    r.Register<AnalyticsEvents>();
    r.Register<LocalizationKeys>();
    r.Register<Enums>();
    r.Register<UserNames>();
    // Cosmetics.
    r.Register<Data::VanityItem>();
    r.Register<Data::VanityPack>();
    // The value has no meaning of its own; it gives the static something to be initialised with.
    return true;
  }();
  (void)registered;
}

}  // namespace Vesko::DataStore
