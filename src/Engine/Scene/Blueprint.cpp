#include "Engine/Scene/Blueprint.h"

#include <algorithm>
#include <cctype>
#include <list>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "Engine/Core/Codec.h"
#include "Engine/Core/Content.h"
#include "Engine/Core/Parallel.h"
#include "Engine/Core/Variables.h"

namespace Engine {
namespace {

constexpr std::string_view kObjectKeys[] = {"use",   "name",     "tag",  "active",  "position",
                                            "angle", "children", "with", "without", "scale"};

bool IsObjectKey(std::string_view key) { return std::ranges::count(kObjectKeys, key) > 0; }

bool IsComponentKey(std::string_view key) {
  if (key.empty()) return false;
  // A few classes are spelled in lower case.
  return std::isupper(static_cast<unsigned char>(key[0])) || ComponentClass::Find(key) != nullptr;
}

bool IsArgumentKey(std::string_view key) { return !IsObjectKey(key) && !IsComponentKey(key); }

std::string TemplateFile(std::string_view name) { return fmt::format("templates/{}.yaml", name); }

/// The templates that `written` names outright, leaving out those whose name is worked out from a variable.
void CollectTemplates(const Value& written, std::vector<std::string>& found) {
  if (written.IsList()) {
    for (const Value& item : written.Items()) CollectTemplates(item, found);
  } else if (written.IsMap()) {
    for (const auto& [key, value] : written.Entries()) {
      if (key == "use" && value.IsText() && value.AsText().find('$') == std::string::npos)
        found.push_back(value.AsText());
      CollectTemplates(value, found);
    }
  }
}

/// Parses the templates that a document uses, and those that they use in turn, on several threads: reading them one by
/// one as the expansion comes to each takes most of a large scene's first load.
void ReadTemplatesAhead(const Value& document) {
  std::mutex lock;
  std::set<std::string> seen;
  const auto newFiles = [&](const Value& written) {
    std::vector<std::string> names;
    CollectTemplates(written, names);
    const std::scoped_lock locked(lock);
    std::vector<std::string> files;
    for (const std::string& name : names) {
      if (seen.insert(name).second) files.push_back(TemplateFile(name));
    }
    return files;
  };
  WorkThrough(newFiles(document), [&](const std::string& file, const auto& add) {
    try {
      if (!Content::Exists(file)) return;
      for (std::string& next : newFiles(Content::Document(file))) add(std::move(next));
    } catch (const DataError&) {
      // The expansion reports it where the template is used.
    }
  });
}

bool IsRequired(const Value& parameterDefault) { return parameterDefault == Value("required"); }

const Value::Map& ParametersOf(const Value& document) {
  static const Value::Map none;
  return document["params"].IsNull() ? none : document["params"].Entries();
}

/// A parameter's default may use the parameters before it.
Variables BindParameters(const Value& document, const Value& use) {
  Variables variables;
  for (const auto& [name, fallback] : ParametersOf(document)) {
    if (!IsArgumentKey(name)) fallback.Fail(fmt::format("a parameter cannot be called '{}'", name));
    const Value* given = use.Find(name);
    if (given == nullptr && IsRequired(fallback)) use.Fail(fmt::format("the argument '{}' is required", name));
    variables.Define(name, given ? *given : variables.FillIn(fallback));
  }
  for (const auto& [key, argument] : use.Entries()) {
    if (!IsArgumentKey(key) || document["params"].Find(key)) continue;
    argument.Fail(fmt::format("'{}' has no parameter '{}'", use["use"].AsText(), key));
  }
  return variables;
}

Value WithoutParameters(const Value& document) {
  Value::Map body = document.Entries();
  std::erase_if(body, [](const auto& entry) { return entry.first == "params"; });
  return Value(std::move(body)).At(document.GetOrigin());
}

/// The descendant whose path ends with `path`, and its parent. The shallowest is taken; a tie is an error.
std::pair<Blueprint*, Blueprint*> FindDescendant(Blueprint& root, std::string_view path, const Value& written) {
  struct Visit {
    Blueprint *object, *parent;
    std::string path;
  };
  const std::string ending = fmt::format("/{}", path);
  for (std::vector<Visit> level{{&root, nullptr, ""}}; !level.empty();) {
    std::vector<Visit> below;
    for (const Visit& visit : level) {
      for (Blueprint& child : visit.object->children)
        below.push_back({&child, visit.object, visit.path + "/" + child.name});
    }
    const auto fits = [&](const Visit& visit) { return visit.path.ends_with(ending); };
    if (std::ranges::count_if(below, fits) > 1) written.Fail(fmt::format("more than one object is called '{}'", path));
    if (const auto found = std::ranges::find_if(below, fits); found != below.end())
      return {found->object, found->parent};
    level = std::move(below);
  }
  written.Fail(fmt::format("'{}' holds no object '{}'", root.name, path));
}

/// The class and label that a key such as "Gun#2" names; the class is null when unknown.
Blueprint::Part PartNamed(const std::string& key) {
  const size_t hash = std::min(key.find('#'), key.size());
  return {.type = ComponentClass::Find(std::string_view(key).substr(0, hash)), .label = key.substr(hash)};
}

auto FindPart(Blueprint& object, const Blueprint::Part& named) {
  return std::ranges::find_if(object.components, [&](const Blueprint::Part& part) {
    return part.type == named.type && part.label == named.label;
  });
}

/// A value that is not a map is short for the class's first field.
Value::Map FieldsGiven(const ComponentClass& type, const Value& written) {
  if (written.IsNull()) return {};
  const std::vector<FieldInfo>& fields = type.describe().Fields();
  if (written.IsMap() || fields.empty()) return written.Entries();
  return {{std::string(fields[0].name), written}};
}

void ApplyComponent(Blueprint& object, const std::string& key, const Value& written) {
  const Blueprint::Part named = PartNamed(key);
  if (named.type == nullptr) written.Fail(fmt::format("unknown class '{}'", key));
  if (named.type->create == nullptr) written.Fail(fmt::format("the class '{}' is abstract", key));
  const auto known = FindPart(object, named);
  Blueprint::Part& part = known == object.components.end() ? object.components.emplace_back(named) : *known;

  Value::Map fields = part.fields.IsNull() ? Value::Map() : part.fields.Entries();
  for (auto& field : FieldsGiven(*part.type, written)) {
    if (field.first == "enabled") {
      part.enabled = field.second.AsBool();
    } else {
      std::erase_if(fields, [&](const auto& earlier) { return earlier.first == field.first; });
      fields.push_back(std::move(field));
    }
  }
  part.fields = Value(std::move(fields)).At(written.GetOrigin());
}

void Remove(Blueprint& object, const Value& written) {
  const std::string name = written.AsText();
  if (const auto part = FindPart(object, PartNamed(name)); part != object.components.end()) {
    object.components.erase(part);
    return;
  }
  const auto [child, parent] = FindDescendant(object, name, written);
  parent->children.erase(parent->children.begin() + (child - parent->children.data()));
}

/// Works out definitions, and keeps track of the templates that it is inside.
class Expander {
 public:
  Blueprint Expand(const Value& definition) {
    const Value* use = definition.Find("use");
    Blueprint object = use ? ExpandTemplate(*use, definition) : Blueprint{.name = "Object"};
    object.origin = definition.GetOrigin();
    for (const auto& [key, value] : definition.Entries()) {
      if (key != "use" && !(use && IsArgumentKey(key))) Apply(object, key, value);
    }
    return object;
  }

  Blueprint ExpandDocument(const Value& document, const Value& use) {
    return Expand(BindParameters(document, use).FillIn(WithoutParameters(document)));
  }

 private:
  Blueprint ExpandTemplate(const Value& written, const Value& use) {
    const std::string name = written.AsText();
    const std::string file = TemplateFile(name);
    if (!Content::Exists(file)) written.Fail(fmt::format("unknown template '{}'", name));
    if (std::ranges::count(inside_, name) >= kMostNestings)
      written.Fail(fmt::format("the template '{}' uses itself", name));

    const Value& document = Content::Document(file);
    inside_.push_back(name);
    Blueprint object = ExpandDocument(document, use);
    inside_.pop_back();
    if (!document.Find("name")) object.name = name.substr(name.rfind('/') + 1);
    return object;
  }

  void Apply(Blueprint& object, const std::string& key, const Value& value) {
    if (IsComponentKey(key)) {
      ApplyComponent(object, key, value);
    } else if (key == "children") {
      AddChildren(object, value);
    } else if (key == "with") {
      for (const auto& [path, overrides] : value.Entries())
        Override(*FindDescendant(object, path, overrides).first, overrides);
    } else if (key == "without") {
      for (const Value& item : value.Items()) Remove(object, item);
    } else {
      ApplyProperty(object, key, value);
    }
  }

  static void ApplyProperty(Blueprint& object, const std::string& key, const Value& value) {
    if (key == "name") {
      object.name = value.AsText();
    } else if (key == "tag") {
      object.tag = FromValue<std::string>(value);
    } else if (key == "active") {
      object.active = value.AsBool();
    } else if (key == "position") {
      object.position = FromValue<Vec2>(value);
    } else if (key == "angle") {
      object.angle = value.AsFloat();
    } else if (key == "scale") {
      object.scale = FromValue<Vec2>(value);
    } else {
      value.Fail(fmt::format("unknown key '{}'", key));
    }
  }

  void Override(Blueprint& object, const Value& overrides) {
    for (const auto& [key, value] : overrides.Entries()) Apply(object, key, value);
  }

  void AddChildren(Blueprint& object, const Value& children) {
    if (children.IsList()) {
      for (const Value& child : children.Items()) AddChildren(object, child);
    } else if (!children.IsNull()) {
      object.children.push_back(Expand(children));
    }
  }

  // A template may turn up inside itself through an argument, as a panel within a panel does, but not without end.
  static constexpr int kMostNestings = 8;

  std::vector<std::string> inside_;
};

/// Files expanded lately, the last used first. An expansion depends on the documents, which never change once parsed,
/// and on the global variables; so the entries hold until a global is defined. Few are kept, because a level's
/// blueprint is large and the player goes back and forth between few scenes at a time.
class Expanded {
 public:
  std::shared_ptr<const Blueprint> Find(const std::string& file) {
    if (version_ != Variables::GlobalsVersion()) {
      entries_.clear();
      version_ = Variables::GlobalsVersion();
    }
    const auto found = std::ranges::find(entries_, file, &Entry::file);
    if (found == entries_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, found);
    return found->blueprint;
  }

  void Add(const std::string& file, std::shared_ptr<const Blueprint> blueprint) {
    entries_.push_front({file, std::move(blueprint)});
    if (entries_.size() > kMostKept) entries_.pop_back();
  }

 private:
  struct Entry {
    std::string file;
    std::shared_ptr<const Blueprint> blueprint;
  };

  // The menu, the loading screen, a level and the screens after it.
  static constexpr size_t kMostKept = 6;

  std::list<Entry> entries_;
  int version_ = 0;
};

}  // namespace

std::shared_ptr<const Blueprint> Blueprint::OfFile(const std::string& file) {
  static Expanded expanded;
  if (auto known = expanded.Find(file)) return known;
  const Value& document = Content::Document(file);
  // Parsed on other threads while the expansion goes on, which waits only for a template that is being parsed.
  const std::jthread reader([&] { ReadTemplatesAhead(document); });
  auto blueprint = std::make_shared<const Blueprint>(
      Expander().ExpandDocument(document, Value(Value::Map()).At(document.GetOrigin())));
  expanded.Add(file, blueprint);
  return blueprint;
}

Blueprint Blueprint::Of(const Value& definition) { return Expander().Expand(definition); }

bool Blueprint::NeedsArguments(const std::string& file) {
  return std::ranges::any_of(ParametersOf(Content::Document(file)),
                             [](const auto& parameter) { return IsRequired(parameter.second); });
}

}  // namespace Engine
