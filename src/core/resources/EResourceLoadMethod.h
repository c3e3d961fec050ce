/*
 * Defines the three resource load methods with fixed numbers 0 to 2 and registers them by name
 * with the engine's enum support.
 */
#pragma once

#include "engine/json/EnumInfo.h"

namespace Qzt::ResourceSystem {

// How the editor loads resources.
enum class EResourceLoadMethod { AssetBundles = 0, AssetDatabaseWithAssetBundleVerification = 1, AssetDatabase = 2 };
ENGINE_ENUM(EResourceLoadMethod, ByName, "Qzt.ResourceSystem.EResourceLoadMethod, Qzt.ResourceSystem", AssetBundles,
            AssetDatabaseWithAssetBundleVerification, AssetDatabase)

}  // namespace Qzt::ResourceSystem
