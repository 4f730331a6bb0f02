#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "Engine/Core/Content.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Parallel.h"
#include "Engine/Core/Variables.h"
#include "Engine/Scene/Blueprint.h"

namespace Engine {
namespace {

/// What a template field's value expands: a name stands for an object that uses that template.
Value DefinitionOf(const Value& from) {
  return from.IsMap() ? from : Value(Value::Map{{"use", from}}).At(from.GetOrigin());
}

/// Whether two values hold the same data written in the same places, and so expand alike, errors and all.
bool Identical(const Value& a, const Value& b) {
  const Origin first = a.GetOrigin(), second = b.GetOrigin();
  if (first.file != second.file || first.line != second.line || a.GetKind() != b.GetKind()) return false;
  if (a.IsList()) return std::ranges::equal(a.Items(), b.Items(), Identical);
  if (a.IsMap()) {
    return std::ranges::equal(a.Entries(), b.Entries(), [](const auto& one, const auto& other) {
      return one.first == other.first && Identical(one.second, other.second);
    });
  }
  return a == b;
}

/// The template fields' blueprints that a `Blueprint::Ahead` works out on its threads while the build that asks for
/// them goes on. Each value is worked out once: by a thread of the `Ahead`, or by the build itself when it asks for one
/// that no thread has begun.
class Prepared {
 public:
  /// Whether `from` is new, and so is to be worked out. Safe on any thread.
  bool Claim(const Value& from) {
    const std::scoped_lock locked(lock_);
    std::vector<Entry>& alike = entries_[Blueprint::KeyOf(from)];
    if (std::ranges::any_of(alike, [&](const Entry& entry) { return Matches(entry, from); })) return false;
    alike.push_back({from, State::Waiting});
    return true;
  }

  /// Whether a thread is to work out a claimed value, which it is unless the build took it over meanwhile.
  bool Begin(const Value& from) {
    const std::scoped_lock locked(lock_);
    Entry* entry = Find(from);
    if (entry == nullptr || entry->state != State::Waiting) return false;
    entry->state = State::Working;
    return true;
  }

  /// What a begun value expands to, or nothing when it is in error.
  void Finish(const Value& from, std::optional<Blueprint> blueprint) {
    {
      const std::scoped_lock locked(lock_);
      Entry* entry = Find(from);
      entry->state = blueprint ? State::Ready : State::Taken;
      entry->blueprint = std::move(blueprint);
    }
    finished_.notify_all();
  }

  /// For the build: what a thread worked out, waiting for it if it is under way. With nothing, the build works it out
  /// itself, and no thread begins it afterwards.
  std::optional<Blueprint> Take(const Value& from) {
    std::unique_lock locked(lock_);
    if (!open_ || version_ != Variables::GlobalsVersion()) return std::nullopt;
    if (Find(from) == nullptr) entries_[Blueprint::KeyOf(from)].push_back({from, State::Taken});
    // Found again after each wait, as the entries move when more are added.
    finished_.wait(locked, [&] { return Find(from)->state != State::Working; });
    Entry& entry = *Find(from);
    std::optional<Blueprint> blueprint = std::move(entry.blueprint);
    entry.blueprint.reset();
    entry.state = State::Taken;
    // A name's object is placed where the name is written.
    if (blueprint) blueprint->origin = from.GetOrigin();
    return blueprint;
  }

  /// Starts afresh, and with `open` takes what is worked out from now on. What is worked out holds only while the
  /// globals stay as they are now.
  void Reset(bool open) {
    const std::scoped_lock locked(lock_);
    entries_.clear();
    open_ = open;
    version_ = Variables::GlobalsVersion();
  }

 private:
  enum class State { Waiting, Working, Ready, Taken };

  struct Entry {
    Value from;
    State state;
    std::optional<Blueprint> blueprint;
  };

  // What a name expands to depends on the name alone, but for where the object is placed; what an object written in
  // place expands to depends on where each of its values was written as well, which errors tell.
  static bool Matches(const Entry& entry, const Value& from) {
    if (entry.from.IsMap() != from.IsMap()) return false;
    return from.IsMap() ? Identical(entry.from, from) : entry.from == from;
  }

  Entry* Find(const Value& from) {
    const auto alike = entries_.find(Blueprint::KeyOf(from));
    if (alike == entries_.end()) return nullptr;
    const auto found = std::ranges::find_if(alike->second, [&](const Entry& entry) { return Matches(entry, from); });
    return found == alike->second.end() ? nullptr : &*found;
  }

  std::mutex lock_;
  std::condition_variable finished_;
  std::unordered_map<std::string, std::vector<Entry>> entries_;
  bool open_ = false;
  int version_ = 0;
};

Prepared& ThePrepared() {
  static Prepared prepared;
  return prepared;
}

/// Whether an `Ahead` is shown this blueprint for the first time. A later load of a scene that is kept expanded finds
/// every template that it names built, and looking through it again would take longer than building it.
bool FirstTimeThrough(const std::shared_ptr<const Blueprint>& blueprint) {
  // Compared by owner, which stays unique while a weak pointer holds it, however the memory is used again.
  static std::vector<std::weak_ptr<const Blueprint>> seen;
  std::erase_if(seen, [](const auto& earlier) { return earlier.expired(); });
  const auto same = [&](const auto& earlier) {
    return !earlier.owner_before(blueprint) && !blueprint.owner_before(earlier);
  };
  if (std::ranges::any_of(seen, same)) return false;
  seen.push_back(blueprint);
  return true;
}

/// Finds the values that could be a template field's: a text that names a template, or a map that uses one.
class TemplateValues {
 public:
  TemplateValues() : names_(TemplateNames()) {}

  void In(const Blueprint& blueprint, std::vector<Value>& found) const {
    for (const Blueprint::Part& part : blueprint.components) In(part.fields, found);
    for (const Blueprint& child : blueprint.children) In(child, found);
  }

 private:
  void In(const Value& written, std::vector<Value>& found) const {
    if (written.IsText()) {
      const std::string text = written.AsText();
      if (Names(text)) {
        found.push_back(written);
      } else if (const size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
        // A bound call, `Class.Operation(argument)`, may be given a template.
        const std::string argument = text.substr(open + 1, text.size() - open - 2);
        if (Names(argument)) found.push_back(Value(argument).At(written.GetOrigin()));
      }
    } else if (written.IsList()) {
      for (const Value& item : written.Items()) In(item, found);
    } else if (written.IsMap()) {
      if (const Value* use = written.Find("use"); use && use->IsText()) found.push_back(written);
      for (const auto& entry : written.Entries()) In(entry.second, found);
    }
  }

  bool Names(const std::string& text) const { return std::ranges::binary_search(names_, text); }

  // Listed once in the process, rather than a file looked for on disk for each text. A template added later is only
  // not worked out ahead, and one taken away fails to expand, so either is built as it would be without.
  static const std::vector<std::string>& TemplateNames() {
    static const std::vector<std::string> names = Content::List("templates", ".yaml");
    return names;
  }

  const std::vector<std::string>& names_;
};

}  // namespace

std::string Blueprint::KeyOf(const Value& from) { return from.IsMap() ? ToJson(from) : from.AsText(); }

Blueprint Blueprint::OfTemplate(const Value& from) {
  if (std::optional<Blueprint> ready = ThePrepared().Take(from)) return std::move(*ready);
  return Of(DefinitionOf(from));
}

/// The threads of an `Ahead`, and what they share.
struct Blueprint::Ahead::Work {
  Work(std::shared_ptr<const Blueprint> blueprint, std::function<bool(const Value&)> wanted)
      : blueprint(std::move(blueprint)), wanted(std::move(wanted)) {}

  std::shared_ptr<const Blueprint> blueprint;
  std::function<bool(const Value&)> wanted;
  std::atomic<bool> stopping = false;
  std::jthread runner;

  /// The values in `found` that no thread has claimed, claimed before they are handed on, so that one found on two
  /// threads at once is worked out once.
  std::vector<Value> NewValues(const TemplateValues& templateValues, const Blueprint& found) const {
    std::vector<Value> values;
    templateValues.In(found, values);
    std::erase_if(values, [&](const Value& value) { return !wanted(value) || !ThePrepared().Claim(value); });
    return values;
  }

  void Run() {
    std::optional<TemplateValues> templateValues;
    std::vector<Value> first;
    try {
      // Listing the templates fails on a folder that cannot be read, and nothing must escape this thread.
      templateValues.emplace();
      first = NewValues(*templateValues, *blueprint);
    } catch (...) {
      // The build works out each itself.
      return;
    }
    WorkThrough(std::move(first), [&](const Value& from, const auto& add) {
      if (stopping || !ThePrepared().Begin(from)) return;
      std::optional<Blueprint> expanded;
      try {
        expanded = Of(DefinitionOf(from));
        for (Value& next : NewValues(*templateValues, *expanded)) add(std::move(next));
      } catch (...) {
        // Worked out again when it is asked for, on the thread that reports it.
        expanded.reset();
      }
      ThePrepared().Finish(from, std::move(expanded));
    });
  }
};

Blueprint::Ahead::Ahead(const std::shared_ptr<const Blueprint>& blueprint, std::function<bool(const Value&)> wanted) {
  const bool firstTime = FirstTimeThrough(blueprint);
  ThePrepared().Reset(firstTime);
  if (!firstTime) return;
  work_ = std::make_unique<Work>(blueprint, std::move(wanted));
  work_->runner = std::jthread([work = work_.get()] { work->Run(); });
}

Blueprint::Ahead::~Ahead() {
  if (work_) {
    work_->stopping = true;
    work_->runner.join();
  }
  ThePrepared().Reset(false);
}

}  // namespace Engine
