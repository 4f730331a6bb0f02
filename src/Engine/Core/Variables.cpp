/*
 * Fills in templates: it replaces `$name` and `$(expression)` throughout a value tree and expands
 * list items that splice, repeat or depend on a condition. FillIn walks the tree, handing texts to
 * FillInText, maps to FillInEntries and list items to AppendItem, which call back into it for what
 * is nested. Names are sought from the innermost scope outwards and last among the globals. The
 * value as written travels along, so that errors and results can carry its place in the file.
 */
#include "Engine/Core/Variables.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "Engine/Core/Arithmetic.h"
#include "Engine/Core/Strings.h"

namespace Engine {
namespace {

constexpr std::string_view kSplice = "...";
constexpr std::string_view kItemKeys[] = {"each", "as", "if", "unless"};
constexpr int64_t kLongestRange = 100'000;

Variables& Globals() {
  static Variables globals;
  return globals;
}

int globalsVersion = 0;

/// The length of the `name` or `(expression)` that `text` starts with; 0 when it starts with neither.
size_t ReferenceLength(std::string_view text) {
  if (!text.starts_with('(')) return NameLength(text);
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // The parentheses count towards the length: "(a+(b))c" gives 7. If they never close, the
    // reference takes all the remaining text.
    depth += (text[i] == '(') - (text[i] == ')');
    if (depth == 0) return i + 1;
  }
  return text.size();
}

bool IsTrue(const Value& value) {
  // A map is true even when empty, unlike an empty list or text.
  if (value.IsNull() || value.IsMap()) return value.IsMap();
  if (value.IsList()) return !value.Items().empty();
  const std::string text = value.AsText();
  return !text.empty() && text != "false" && text != "0";
}

/// A list, or a range such as "1..50" with both ends included.
Value::List RowsOf(const Value& each) {
  if (each.IsNull()) return {};
  if (each.IsList()) return each.Items();
  const std::string text = each.AsText();
  const size_t dots = text.find("..");
  const auto first = ParseInteger(text.substr(0, dots));
  const auto last = dots == text.npos ? std::nullopt : ParseInteger(text.substr(dots + 2));
  // The limits keep a range to 200,001 rows at most. A reversed one such as 5..1 is accepted and
  // gives no rows.
  if (!first || !last || *first < -kLongestRange || *last > kLongestRange)
    each.FailExpecting("a list or a range like 1..5");
  Value::List rows;
  for (int64_t number = *first; number <= *last; ++number) rows.push_back(Value(number).At(each.GetOrigin()));
  return rows;
}

}  // namespace

void Variables::DefineGlobal(std::string name, Value value) {
  Globals().Define(std::move(name), std::move(value));
  ++globalsVersion;
}

int Variables::GlobalsVersion() { return globalsVersion; }

void Variables::Define(std::string name, Value value) {
  // Lookup takes the first match, so putting the new entry in front lets it hide an earlier one of
  // the same name.
  values_.emplace(values_.begin(), std::move(name), std::move(value));
}

Value Variables::FillIn(const Value& written) const {
  if (written.IsText()) return FillInText(written);
  if (written.IsMap()) return Value(FillInEntries(written)).At(written.GetOrigin());
  if (!written.IsList()) return written;
  Value::List items;
  for (const Value& item : written.Items()) AppendItem(items, item);
  return Value(std::move(items)).At(written.GetOrigin());
}

const Value& Variables::Lookup(std::string_view name, const Value& written) const {
  const auto found = std::ranges::find(values_, name, &Value::Map::value_type::first);
  if (found != values_.end()) return found->second;
  // The globals are the last scope asked; failing here also ends the recursion.
  if (this == &Globals()) written.Fail(fmt::format("unknown variable '{}'", name));
  return (outer_ ? *outer_ : Globals()).Lookup(name, written);
}

Value Variables::Evaluate(std::string_view expression, const Value& written) const {
  if (expression.starts_with('(') && expression.ends_with(')'))
    expression = expression.substr(1, expression.size() - 2);
  // A lone name returns its value whole, whatever its kind, while anything else is calculated as a
  // double. A value from no file takes the place of the text that refers to it.
  if (NameLength(expression) == expression.size()) {
    const Value& value = Lookup(expression, written);
    return value.GetOrigin().file ? value : value.At(written.GetOrigin());
  }
  const auto number = Calculate(expression, [&](std::string_view name) { return Lookup(name, written).AsDouble(); });
  if (!number) written.Fail(fmt::format("cannot work out '{}'", expression));
  return Value(*number).At(written.GetOrigin());
}

Value Variables::FillInText(const Value& written) const {
  const std::string text = written.AsText();
  if (text.find('$') == text.npos) return written;

  std::string filled;
  for (std::string_view rest = text; !rest.empty();) {
    const size_t length = rest[0] == '$' ? ReferenceLength(rest.substr(1)) : 0;
    if (length == 0) {
      filled += rest[0];
      // A `$` that starts no reference is kept, and "$$" is written as one: "$$5" gives "$5".
      rest.remove_prefix(rest.starts_with("$$") ? 2 : 1);
      continue;
    }
    Value value = Evaluate(rest.substr(1, length), written);
    // Standing alone, a variable can be a list, a map or nothing.
    if (length + 1 == text.size()) return value;
    // Amid other text, null adds nothing, and a list or map fails in AsText.
    if (!value.IsNull()) filled += value.AsText();
    rest.remove_prefix(length + 1);
  }
  return Value(std::move(filled)).At(written.GetOrigin());
}

Value::Map Variables::FillInEntries(const Value& written) const {
  Value::Map entries;
  for (const auto& [key, value] : written.Entries()) {
    Value filled = FillIn(value);
    // An entry whose variable holds nothing is left out, which is how a template passes on an optional argument.
    if (filled.IsNull() && !value.IsNull()) continue;
    const bool plainKey = key.find('$') == key.npos;
    // A key has no origin of its own, so errors in it are reported at its value's place.
    entries.emplace_back(plainKey ? key : FillInText(Value(key).At(value.GetOrigin())).AsText(), std::move(filled));
  }
  return entries;
}

void Variables::AppendItem(Value::List& items, const Value& written) const {
  // The `$` must follow the dots directly. "...$rows" adds the items of a list one by one, as they
  // are, without filling them in again; null adds nothing, and another value becomes one item.
  if (written.IsText() && written.AsText().starts_with(kSplice) && written.AsText().find('$') == kSplice.size()) {
    const Value spliced = FillInText(Value(written.AsText().substr(kSplice.size())).At(written.GetOrigin()));
    if (spliced.IsList()) {
      items.insert(items.end(), spliced.Items().begin(), spliced.Items().end());
    } else if (!spliced.IsNull()) {
      items.push_back(spliced);
    }
  } else if (written.Find("each")) {
    // Tested before the conditions, which are then judged once per row and can use that row's
    // variables.
    AppendRepeated(items, written);
  } else if (written.Find("if") || written.Find("unless")) {
    AppendIfWanted(items, written);
  } else {
    items.push_back(FillIn(written));
  }
}

void Variables::AppendRepeated(Value::List& items, const Value& written) const {
  int index = 0;
  for (const Value& row : RowsOf(FillIn(written["each"]))) {
    Variables inner(this);
    inner.Define("index", index++);
    inner.Define(written.Find("as") ? written["as"].AsText() : "item", row);
    // Defined last, a row's entries hide the names set above: a row with its own "index" replaces
    // the counter. With `as` they are reached only through the named row.
    if (row.IsMap() && !written.Find("as")) {
      for (const auto& [name, value] : row.Entries()) inner.Define(name, value);
    }
    inner.AppendIfWanted(items, written);
  }
}

void Variables::AppendIfWanted(Value::List& items, const Value& written) const {
  // A missing `unless` reads as null and so as false, which keeps the item. A missing `if` would
  // read as false too and drop it, hence the Find.
  if ((written.Find("if") && !IsTrue(FillIn(written["if"]))) || IsTrue(FillIn(written["unless"]))) return;
  // Going through AppendItem lets the yielded value splice or repeat in turn, so one item can add
  // several.
  if (const Value* yielded = written.Find("yield")) return AppendItem(items, *yielded);
  Value::Map body = written.Entries();
  // The control keys are removed before filling in, so they neither reach the result nor get
  // evaluated again.
  std::erase_if(body, [](const auto& entry) { return std::ranges::count(kItemKeys, entry.first) > 0; });
  items.push_back(FillIn(Value(std::move(body)).At(written.GetOrigin())));
}

}  // namespace Engine
