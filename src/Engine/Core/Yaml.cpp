#include "Engine/Core/Yaml.h"

#include <algorithm>

#include <yaml-cpp/yaml.h>

namespace Engine {
namespace {

// An alias can make a document contain itself.
constexpr int kDeepest = 100;
// Written out, a value takes at least a byte or two of the text. Only aliases of aliases make a document hold many
// times more values than it has bytes, and a few hundred bytes of them would fill the memory.
constexpr size_t kValuesAByte = 4;
constexpr size_t kValuesOfAnEmptyText = 16;

/// Turns the parsed nodes into values, within a number of values that the text could hold without aliases.
class Converter {
 public:
  explicit Converter(size_t textSize) : left_(kValuesAByte * textSize + kValuesOfAnEmptyText) {}

  Value Convert(const YAML::Node& node, Origin origin, int depth);

 private:
  Value::Map ConvertEntries(const YAML::Node& node, Origin origin, int depth);

  size_t left_;
};

Value::Map Converter::ConvertEntries(const YAML::Node& node, Origin origin, int depth) {
  Value::Map entries;
  for (const auto& entry : node) {
    origin.line = entry.first.Mark().line + 1;
    if (!entry.first.IsScalar()) throw DataError(origin, "a key must be a plain text");
    const std::string& key = entry.first.Scalar();
    if (std::ranges::find(entries, key, &Value::Map::value_type::first) != entries.end()) {
      throw DataError(origin, "'" + key + "' is given twice");
    }
    entries.emplace_back(key, Convert(entry.second, origin, depth + 1));
  }
  return entries;
}

// A value is placed on the line of its key, which is where a reader looks for it.
Value Converter::Convert(const YAML::Node& node, Origin origin, int depth) {
  if (depth > kDeepest) throw DataError(origin, "nested too deeply");
  if (left_ == 0)
    throw DataError(origin, "aliases repeat too much: this would hold far more values than it spells out");
  --left_;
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
