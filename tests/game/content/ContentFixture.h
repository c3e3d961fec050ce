#pragma once
// A small, complete set of content files as the content build writes them:
// one JSON file per collection in a "datastore" bundle folder, beside the
// platform's manifest bundle.
//
// Themes: Gildhaven (a purchase, first), Harrowmere (the default), Brackwater.
// Boards: Board_Harrowmere and Board_Brackwater_Night.

#include <map>
#include <string>

namespace ContentFixture {

// File name (relative to the datastore folder) -> text.
const std::map<std::string, std::string>& Files();

// Writes <base>/pc/pc/AssetBundleManifest.json and <base>/pc/datastore/...;
// returns the datastore folder.
std::string WriteBundles(const std::string& base);

}  // namespace ContentFixture
