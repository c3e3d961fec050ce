#pragma once
// The errors of the content data store. Content ships with the application,
// so each of these is a content or programming error; they carry fixed texts
// so that a failed load names what was wrong.

#include <stdexcept>
#include <string>

namespace Qzt::DataStore {

class DataStoreException : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A text that is no member name of an enumeration (a collection type, a
// record class's short name).
class EnumParseException : public DataStoreException {
public:
  EnumParseException(const std::string& text, const std::string& enumName)
      : DataStoreException("Requested value '" + text + "' was not found in " + enumName + "."), m_Text(text) {}
  const std::string& Text() const { return m_Text; }

private:
  std::string m_Text;
};

// A key added twice to one of the store's maps.
class DuplicateKeyException : public DataStoreException {
public:
  explicit DuplicateKeyException(const std::string& key)
      : DataStoreException("An item with the same key has already been added. Key: " + key), m_Key(key) {}
  const std::string& Key() const { return m_Key; }

private:
  std::string m_Key;
};

// A record or collection that is not of the class it is looked up as.
class InvalidCastException : public DataStoreException {
public:
  InvalidCastException(const std::string& fromType, const std::string& toType)
      : DataStoreException("Unable to cast object of type '" + fromType + "' to type '" + toType + "'.") {}
};

// An argument error with a message and the name of the offending parameter.
class ArgumentException : public DataStoreException {
public:
  ArgumentException(const std::string& message, const std::string& paramName)
      : DataStoreException(message + " (Parameter '" + paramName + "')"), m_Message(message), m_ParamName(paramName) {}
  const std::string& Message() const { return m_Message; }
  const std::string& ParamName() const { return m_ParamName; }

private:
  std::string m_Message;
  std::string m_ParamName;
};

}  // namespace Qzt::DataStore
