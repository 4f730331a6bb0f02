#include "Engine/Core/Yaml.h"

#include <unordered_set>

#include <yaml-cpp/yaml.h>

namespace Engine {
namespace {

// An alias can make a document contain itself.
constexpr int kDeepest = 100;
// A document holds a share for each of its values and one for each byte of its texts and keys. Written out, a value
// takes at least a byte of the text and a text its own bytes, give or take an escape. Only aliases make a document
// hold many times more than it has bytes: aliases of aliases, or aliases of a long text, and a few hundred bytes of the
// one or a few dozen kilobytes of the other would fill the memory.
constexpr size_t kSharesAByte = 4;
// Whatever its aliases, a document may hold this much, which no memory notices. A document that contains itself is
// then stopped by its depth, which says more.
constexpr size_t kSharesOfAnyText = 4096;

/// Turns the parsed nodes into values, within what the text could hold without aliases.
class Converter {
 public:
  explicit Converter(size_t textSize) : left_(kSharesAByte * textSize + kSharesOfAnyText) {}

  Value Convert(const YAML::Node& node, Origin origin, int depth);

 private:
  Value::Map ConvertEntries(const YAML::Node& node, Origin origin, int depth);
  void Spend(size_t shares, const Origin& origin);

  size_t left_;
};

void Converter::Spend(size_t shares, const Origin& origin) {
  if (shares > left_)
    throw DataError(origin, "aliases repeat too much: this would hold far more values than it spells out");
  left_ -= shares;
}

Value::Map Converter::ConvertEntries(const YAML::Node& node, Origin origin, int depth) {
  Value::Map entries;
  std::unordered_set<std::string> keys;
  for (const auto& entry : node) {
    origin.line = entry.first.Mark().line + 1;
    if (!entry.first.IsScalar()) throw DataError(origin, "a key must be a plain text");
    const std::string& key = entry.first.Scalar();
    Spend(key.size(), origin);
    if (!keys.insert(key).second) throw DataError(origin, "'" + key + "' is given twice");
    entries.emplace_back(key, Convert(entry.second, origin, depth + 1));
  }
  return entries;
}

// A value is placed on the line of its key, which is where a reader looks for it.
Value Converter::Convert(const YAML::Node& node, Origin origin, int depth) {
  if (depth > kDeepest) throw DataError(origin, "nested too deeply");
  Spend(1 + (node.IsScalar() ? node.Scalar().size() : 0), origin);
  if (node.IsScalar()) return Value(node.Scalar()).At(origin);
  if (node.IsMap()) return Value(ConvertEntries(node, origin, depth)).At(origin);
  if (!node.IsSequence()) return Value().At(origin);
  Value::List items;
  for (const auto& item : node) items.push_back(Convert(item, {origin.file, item.Mark().line + 1}, depth + 1));
  return Value(std::move(items)).At(origin);
}

}  // namespace

Value ParseYaml(const std::string& text, const std::string& fileName) {
  try {
    return Converter(text.size()).Convert(YAML::Load(text), Origin::In(fileName, 1), 0);
  } catch (const YAML::Exception& error) {
    throw DataError(Origin::In(fileName, error.mark.line + 1), error.msg);
  }
}

}  // namespace Engine
