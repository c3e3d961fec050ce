#pragma once
// Named saves of one record type T: a static facade per T over one
// installed handler, and the base of the handlers (files, PersistentStorage
// keys, preference keys).
//
// Failures to load (a missing file, bytes or JSON the reader rejects) are
// logged and thrown on to the caller, which decides; a refused name is
// logged, and thrown as std::invalid_argument from LoadGame only.
//
// A save that did not load whole (it failed to load, or its reader left
// part of it out) is kept: before the next SaveGame or DeleteGame of that
// name in this process, its stored bytes are copied beside it (the file
// handler: <save path>backup, replacing an older copy). When that copy
// cannot be made, the save is not written over either.

#include <exception>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/storage/savegame/SaveGameNames.h"
#include "core/storage/serializers/Serializer.h"

namespace Qzt::Storage::SaveGameSystem {

template <class T>
class SaveGameSystem {
public:
  explicit SaveGameSystem(std::shared_ptr<Serializers::Serializer<T>> serializer) : m_Serializer(std::move(serializer)) {}
  virtual ~SaveGameSystem() = default;

  // --- facade -----------------------------------------------------------------
  // Installs the handler for T (replacing an earlier one) and initialises it.
  // Saves marked to be kept belonged to the old handler and are forgotten.
  static void Init(std::shared_ptr<SaveGameSystem<T>> saveGameSystemHandler) {
    s_KeepBeforeWritingOver.clear();
    s_SaveGameSystemHandler = std::move(saveGameSystemHandler);
    if (s_SaveGameSystemHandler) s_SaveGameSystemHandler->_Init();
  }
  static SaveGameSystem<T>* Handler() { return s_SaveGameSystemHandler.get(); }

  // An empty name saves under the current local time, "yyyy-MM-dd.HH-mm-ss".
  static void SaveGame(const T& gameData, const std::string& name) {
    if (auto problem = SaveGameNames::Problem(name)) {
      SaveGameNames::LogRefused("SaveGame", name, *problem);
      return;
    }
    _KeepIfAsked(name);
    Required()._SaveGame(gameData, name);
  }
  // Null when the bytes hold no record (an empty save).
  static std::shared_ptr<T> LoadGame(const std::string& name) {
    if (auto problem = SaveGameNames::Problem(name))
      throw std::invalid_argument(SaveGameNames::LogRefused("LoadGame", name, *problem));
    try {
      return Required()._LoadGame(name);
    } catch (const std::exception& e) {
      // Logged here as well, so a damaged save is on record even where the
      // caller only shows a message; the save itself is left untouched.
      SaveGameNames::LogLoadFailed(name, e.what());
      KeepBeforeWritingOver(name);
      throw;
    }
  }
  static void DeleteGame(const std::string& name) {
    if (auto problem = SaveGameNames::Problem(name)) {
      SaveGameNames::LogRefused("DeleteGame", name, *problem);
      return;
    }
    _KeepIfAsked(name);
    Required()._DeleteGame(name);
  }
  static bool SaveExists(const std::string& name) {
    if (auto problem = SaveGameNames::Problem(name)) {
      SaveGameNames::LogRefused("SaveExists", name, *problem);
      return false;
    }
    return Required()._SaveExists(name);
  }
  static std::vector<std::string> GetSaveNames() { return Required()._GetSaveNames(); }

  // The save of that name did not load whole: keep its stored bytes beside
  // it before anything writes over it or deletes it.
  static void KeepBeforeWritingOver(const std::string& name) {
    if (!name.empty()) s_KeepBeforeWritingOver.insert(name);
  }
  static bool KeepsBeforeWritingOver(const std::string& name) { return s_KeepBeforeWritingOver.count(name) > 0; }

protected:
  // --- handler steps ----------------------------------------------------------
  virtual void _Init() = 0;
  virtual void _SaveGame(const T& gameData, const std::string& name) = 0;
  virtual std::shared_ptr<T> _LoadGame(const std::string& name) = 0;
  virtual void _DeleteGame(const std::string& name) = 0;
  virtual bool _SaveExists(const std::string& name) = 0;
  virtual std::vector<std::string> _GetSaveNames() = 0;
  // Copies the stored save beside itself, replacing an older copy; where it
  // went, or empty when there is no such save.
  virtual std::string _KeepCopy(const std::string& name) = 0;

  static std::string NameOrDefault(const std::string& name) {
    return name.empty() ? SaveGameNames::DefaultName() : name;
  }

  std::shared_ptr<Serializers::Serializer<T>> m_Serializer;

private:
  static SaveGameSystem<T>& Required() {
    // Touching saves before the platform layer installs a handler is a
    // start-up ordering fault.
    if (!s_SaveGameSystemHandler)
      throw std::logic_error("SaveGameSystem: no handler installed for this record type; Init must run first");
    return *s_SaveGameSystemHandler;
  }

  static void _KeepIfAsked(const std::string& name) {
    if (!KeepsBeforeWritingOver(name)) return;
    try {
      const std::string kept = Required()._KeepCopy(name);
      if (!kept.empty()) SaveGameNames::LogKept(name, kept);
    } catch (const std::exception& e) {
      // The mark stays: the save is written over only once its copy exists.
      SaveGameNames::LogKeepFailed(name, e.what());
      throw;
    }
    s_KeepBeforeWritingOver.erase(name);
  }

  static inline std::shared_ptr<SaveGameSystem<T>> s_SaveGameSystemHandler;
  static inline std::set<std::string> s_KeepBeforeWritingOver;
};

}  // namespace Qzt::Storage::SaveGameSystem
