#pragma once
// The record kinds of the content database. Each member name is also the
// class name of its records and the collection type of their collections.

#include "engine/json/EnumInfo.h"

namespace Vesko::DataStore {

enum class EVeskoDataType {
  Board = 0,
  CardDeck = 1,
  ViriCard = 2,
  ViriSheetAssistantMode = 3,
  ViriSheetNote = 4,
  DiceConfig = 5,
  DieFace = 6,
  AIConfig = 7,
  AIThinkingTimes = 8,
  Theme = 9,
  Suspect = 10,
  Weapon = 11,
  Room = 12,
  MatCap = 14,
  CaseFileTask = 15,
  VanityItem = 16,
  VanityPack = 17,
  Score = 18,
  Audio = 19,
  Token = 20,
  GameDifficulty = 21,
  CrossPromo = 22,
  Achievement = 23,
  AchievementStat = 24,
  Status = 25,
  StatusParameter = 26,
  AOC = 27,
  BotsConfig = 29,
  PlaystationTrophyGroup = 30,
  AgeRating = 31,
  ExtraCaseFile = 32,
  AssetBundleConfig = 33,
};

ENGINE_ENUM(EVeskoDataType, ByName, "Vesko.DataStore.EVeskoDataType, Vesko", Board, CardDeck, ViriCard,
            ViriSheetAssistantMode, ViriSheetNote, DiceConfig, DieFace, AIConfig, AIThinkingTimes, Theme, Suspect,
            Weapon, Room, MatCap, CaseFileTask, VanityItem, VanityPack, Score, Audio, Token, GameDifficulty,
            CrossPromo, Achievement, AchievementStat, Status, StatusParameter, AOC, BotsConfig,
            PlaystationTrophyGroup, AgeRating, ExtraCaseFile, AssetBundleConfig)

}  // namespace Vesko::DataStore
