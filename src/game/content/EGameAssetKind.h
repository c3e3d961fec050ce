#pragma once
// The kind of engine asset a content record's asset is asked for. The kind
// chooses the first portion of the asset's directory and bundle names.

#include "engine/json/EnumInfo.h"

namespace Vesko::DataStore {

enum class EGameAssetKind {
  UISprite = 0,             // "UI", bundle "ui"
  UITexture = 1,            // "UI", bundle "ui"
  SceneObjectTemplate = 2,  // an instantiable model: "3D", bundle "prefab"
  TemplateTransform = 3,    // the transform of such a template: "3D", bundle "prefab"
  ModelTexture = 4,         // a texture map used on models: "3D", no bundle portion
  // Kinds that game assets are not stored as.
  AudioClip = 5,
  TextAsset = 6,
  DataAsset = 7,
  SpriteSheet = 8,
};

ENGINE_ENUM(EGameAssetKind, ByName, "Vesko.DataStore.EGameAssetKind, Vesko", UISprite, UITexture,
            SceneObjectTemplate, TemplateTransform, ModelTexture, AudioClip, TextAsset, DataAsset, SpriteSheet)

}  // namespace Vesko::DataStore
