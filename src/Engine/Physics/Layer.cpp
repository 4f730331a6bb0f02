/*
 * Reads the layer file once into a table of names and partner masks, from which all conversions
 * and `Meets` are answered. A layer's index is the place of its name among the file's entries, and
 * the same number picks its bit in a mask.
 */
#include "Engine/Physics/Layer.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "Engine/Core/Content.h"
#include "Engine/Core/ContentCheck.h"

namespace Engine {
namespace {

constexpr std::string_view kFile = "layers.yaml";

struct LayerTable {
  Layer Find(const Value& name) const {
    const auto found = std::ranges::find(names, name.AsText());
    if (found == names.end()) {
      name.Fail(fmt::format("unknown layer '{}' (there are: {})", name.AsText(), fmt::join(names, ", ")));
    }
    return {static_cast<int>(found - names.begin())};
  }

  std::vector<std::string> names;
  std::array<LayerMask, Layer::kMost> partners;
};

// Lets null, a single name and a list be walked alike; null gives no names.
Value::List OneOrMany(const Value& from) {
  if (from.IsNull()) return {};
  return from.IsList() ? from.Items() : Value::List{from};
}

LayerTable ReadTable() {
  const Value& document = Content::Document(kFile);
  if (document.Entries().size() > Layer::kMost) document.Fail(fmt::format("more than {} layers", Layer::kMost));

  LayerTable table;
  // All names go in first, because an entry may list a partner that stands further down.
  for (const auto& entry : document.Entries()) table.names.push_back(entry.first);
  for (const auto& [name, partners] : document.Entries()) {
    const Layer layer = table.Find(name);
    for (const Value& partnerName : OneOrMany(partners)) {
      const Layer partner = table.Find(partnerName);
      // Meeting is mutual, though one side's entry is enough. If entry 0 lists entry 2, mask 0
      // gains bit 2 and mask 2 gains bit 0.
      table.partners[layer.index].Add(partner);
      table.partners[partner.index].Add(layer);
    }
  }
  return table;
}

const LayerTable& Table() {
  // Read on first use. If reading throws, the next call tries again.
  static const LayerTable table = ReadTable();
  return table;
}

const ContentCheck check([] {
  if (Content::Exists(kFile)) Table();
});

}  // namespace

Layer Layer::FromValue(const Value& from) { return Table().Find(from); }

Value Layer::ToValue() const { return Table().names.at(index); }

bool Layer::Meets(Layer other) const { return Table().partners[index].Has(other); }

LayerMask LayerMask::FromValue(const Value& from) {
  LayerMask mask;
  for (const Value& name : OneOrMany(from)) mask.Add(Layer::FromValue(name));
  return mask;
}

Value LayerMask::ToValue() const {
  Value::List names;
  // Stops at the last named layer, so a full mask writes just the names in the file.
  for (Layer layer; layer.index < std::ssize(Table().names); ++layer.index) {
    if (Has(layer)) names.push_back(layer.ToValue());
  }
  return names;
}

}  // namespace Engine
