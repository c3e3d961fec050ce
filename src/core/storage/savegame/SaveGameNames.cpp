/*
 * Decides which save names are refused and words the log lines about saves. The checks return the
 * reason as text, which SaveGameSystem and KeyedSaveGameSystem hand to LogRefused. No state is
 * kept between calls.
 */
#include "core/storage/savegame/SaveGameNames.h"

#include "core/storage/QztPlugin.h"
#include "engine/core/Text.h"
#include "engine/time/DateTime.h"

namespace Qzt::Storage::SaveGameSystem {

namespace {

// A name or an error from a save's file (a name may be megabytes, hold
// newlines or drive a terminal) is shown as one bounded line.
std::string Printable(std::string_view text) { return Engine::Text::Excerpt(text); }

}  // namespace

std::optional<std::string> SaveGameNames::Problem(std::string_view name) {
  if (name.find('/') != std::string_view::npos) return "it holds a path separator '/'";
  if (name.find('\\') != std::string_view::npos) return "it holds a path separator '\\'";
  // A string_view carries its length, so a NUL inside the name is found here, whereas C-style file
  // calls would end the name at it.
  if (name.find('\0') != std::string_view::npos) return "it holds a NUL character";
  if (name == "." || name == "..") return "it names a folder";
  return std::nullopt;
}

// Keys obey the file rules as well. With '|' allowed, a save named "a|b" would come back from the
// joined list as two entries, the prefix plus "a", and "b".
std::optional<std::string> SaveGameNames::KeyProblem(std::string_view name) {
  if (auto p = Problem(name)) return p;
  if (name.find('|') != std::string_view::npos) return "it holds '|', the separator of the saves list";
  return std::nullopt;
}

// Gives, for example, "2024-05-01.14-03-09", which passes both checks. Two unnamed saves within
// one second get the same name, so the later replaces the earlier.
std::string SaveGameNames::DefaultName() { return Engine::DateTime::Now().Format("yyyy-MM-dd.HH-mm-ss"); }

// The logged text is also returned so that LoadGame can throw it as its exception message.
std::string SaveGameNames::LogRefused(std::string_view operation, std::string_view name, std::string_view problem) {
  std::string text = std::string(operation) + ": refused the save name '" + Printable(name) + "': " +
                     std::string(problem);
  QztPlugin::LogError("SaveGameSystem", text);
  return text;
}

void SaveGameNames::LogLoadFailed(std::string_view name, std::string_view error) {
  QztPlugin::LogError("SaveGameSystem",
                      "LoadGame: could not load the save '" + Printable(name) + "': " + Printable(error));
}

void SaveGameNames::LogKept(std::string_view name, std::string_view keptAt) {
  QztPlugin::LogWarning("SaveGameSystem", "The save '" + Printable(name) +
                                              "' did not load whole; its original was kept as " + std::string(keptAt) +
                                              " before it is written over");
}

void SaveGameNames::LogKeepFailed(std::string_view name, std::string_view error) {
  QztPlugin::LogError("SaveGameSystem", "The save '" + Printable(name) +
                                            "' did not load whole and its original could not be kept beside it (" +
                                            Printable(error) + "); it is not written over");
}

}  // namespace Qzt::Storage::SaveGameSystem
