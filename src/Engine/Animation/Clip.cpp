/*
 * Reads clips from content and samples their key frames. A set comes from a map written in place
 * or from a named file; each entry becomes a clip, and each key that is no clip option becomes a
 * channel with its keys sorted by time. Links between clips are checked once the whole set is
 * built, so a clip may name one written after it. Finished clips are shared as const, which lets
 * copies of a set point at the same ones.
 */
#include "Engine/Animation/Clip.h"

#include "Engine/Core/Codec.h"
#include "Engine/Core/Content.h"
#include "Engine/Core/ContentCheck.h"
#include "Engine/Core/Strings.h"

namespace Engine {
namespace {

using Property = Channel::Property;

const ContentCheck kAnimationFiles([] {
  for (const std::string& name : Content::List("animations", ".yaml"))
    ContentCheck::Try([&] { ClipSet::FromValue(name); });
});

bool IsStepped(Property property) { return property == Property::Sprite || property == Property::Active; }

// The property alone decides which alternative the sample holds, so all keys of one channel hold
// the same type. Channel::At relies on that when it blends two of them.
Channel::Sample ReadSample(Property property, const Value& written) {
  switch (property) {
    case Property::Angle:
    case Property::Alpha:
      return written.AsFloat();
    case Property::Color:
      return FromValue<Color>(written);
    case Property::Sprite:
      return FromValue<Sprite>(written);
    case Property::Active:
      return written.AsBool();
    default:
      return FromValue<Vec2>(written);
  }
}

// The key is plain text, so it borrows the origin of its entry to let a bad number be reported at
// the right place.
float ReadTime(const std::string& key, const Value& entry) { return Value(key).At(entry.GetOrigin()).AsFloat(); }

/// A map from times, a list that is spread over `length`, or one value.
std::vector<Channel::Key> ReadKeys(Property property, const Value& written, float length) {
  std::vector<Channel::Key> keys;
  if (written.IsMap()) {
    for (const auto& [time, value] : written.Entries())
      keys.push_back({ReadTime(time, value), ReadSample(property, value)});
    // Channel::At searches by halves and LastTimeIn reads the last key, so both need the keys in
    // order of time.
    std::ranges::sort(keys, {}, &Channel::Key::time);
  } else if (written.IsList()) {
    if (length <= 0) written.Fail("a list of keys needs the clip's 'length'");
    // The last picture of a flip book is shown as long as the others.
    const auto spans = static_cast<float>(std::max<size_t>(written.Items().size() - !IsStepped(property), 1));
    // The number of keys so far gives the next time. With length 1, four sprites start at 0, 0.25,
    // 0.5 and 0.75, while five numbers land on 0, 0.25, 0.5, 0.75 and 1, so that a blend arrives
    // exactly at the end.
    for (const Value& value : written.Items())
      keys.push_back({length * static_cast<float>(keys.size()) / spans, ReadSample(property, value)});
  } else {
    keys.push_back({0, ReadSample(property, written)});
  }
  // An empty map or list ends here, which keeps the rule that a channel has at least one key.
  if (keys.empty()) written.FailExpecting("key frames");
  return keys;
}

Channel ReadChannel(const std::string& name, const Value& written, float length) {
  static const std::map<std::string, Property> kProperties = {
      {"position", Property::Position}, {"offset", Property::Offset}, {"angle", Property::Angle},
      {"scale", Property::Scale},       {"color", Property::Color},   {"alpha", Property::Alpha},
      {"sprite", Property::Sprite},     {"active", Property::Active}};

  // Splits at the last dot: "Hull/Rotor.angle" gives the path "Hull/Rotor" and the property angle.
  // Without a dot the path is empty and the whole name is the property.
  const size_t dot = name.rfind('.');
  const std::string path = dot == name.npos ? "" : name.substr(0, dot);
  const auto known = kProperties.find(dot == name.npos ? name : name.substr(dot + 1));
  if (known == kProperties.end())
    written.Fail(
        "'" + name +
        "' is no option of a clip, and does not end in position, offset, angle, scale, color, alpha, sprite or active");
  if (known->second == Property::Active && path.empty()) written.Fail("a clip can only hide children; use an event");
  return {name, path, known->second, ReadKeys(known->second, written, length)};
}

std::vector<Clip::Cue> ReadEvents(const Value& written) {
  std::vector<Clip::Cue> events;
  for (const auto& [time, name] : written.Entries()) events.push_back({ReadTime(time, name), name.AsText()});
  std::ranges::sort(events, {}, &Clip::Cue::time);
  return events;
}

std::map<std::string, float> ReadConditions(const Value& written) {
  std::map<std::string, float> conditions;
  // What does not parse as a number is read as a switch and stored as 1 or 0, the same values that
  // Animator::SetBool stores.
  for (const auto& [parameter, value] : written.Entries())
    conditions[parameter] = ParseReal(value.AsText()) ? value.AsFloat() : static_cast<float>(value.AsBool());
  return conditions;
}

float LastTimeIn(const Clip& clip) {
  float last = clip.events.empty() ? 0 : clip.events.back().time;
  for (const Channel& channel : clip.channels) last = std::max(last, channel.keys.back().time);
  return last;
}

Clip ReadClip(const std::string& name, const Value& written) {
  // A clip answers to its own name as a trigger unless the content gives another. A null entry is
  // a valid clip of length 0 without channels.
  Clip clip{.name = name, .trigger = name};
  if (written.IsNull()) return clip;
  // Read ahead of the other options, because lists of keys are spread over the length wherever it
  // is written.
  if (const Value* length = written.Find("length")) clip.length = length->AsFloat();
  // clang-format off
  for (const auto& [key, value] : written.Entries()) {
    if (key == "loop") clip.loop = value.AsBool();
    else if (key == "ease") clip.ease = FromValue<Ease>(value);
    else if (key == "events") clip.events = ReadEvents(value);
    else if (key == "trigger") clip.trigger = value.AsText();
    else if (key == "when") clip.when = ReadConditions(value);
    else if (key == "from") clip.from = FromValue<std::vector<std::string>>(value);
    else if (key == "next") clip.next = value.AsText();
    else if (key == "by") clip.by = value.AsText();
    else if (key != "length") clip.channels.push_back(ReadChannel(key, value, clip.length));
  }
  // clang-format on
  clip.length = std::max(clip.length, LastTimeIn(clip));
  return clip;
}

void CheckLinks(const ClipSet& set, const Value& written) {
  for (const SharedClip& clip : set.All()) {
    const auto check = [&](const std::string& name) {
      if (!set.Find(name)) written[clip->name].Fail("there is no clip '" + name + "'");
    };
    if (!clip->next.empty()) check(clip->next);
    std::ranges::for_each(clip->from, check);
  }
}

}  // namespace

Channel::Sample Channel::At(float time, Ease ease) const {
  // Finds the first key later than the given time, so a time that falls exactly on a key already
  // gets that key's value. Before the first key and after the last, the nearest one holds.
  const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (after == keys.begin()) return after->value;
  const Key& before = *(after - 1);
  if (after == keys.end()) return before.value;

  // The later key lies strictly after the earlier one, so the divisor is never zero. With keys at
  // 0 and 2 and a time of 0.5, the linear progress is 0.25, and values of 10 and 20 give 12.5.
  const float progress = Eased(ease, (time - before.time) / (after->time - before.time));
  const auto blend = [&]<class T>(const T& from) -> Sample {
    if constexpr (std::is_same_v<T, Sprite> || std::is_same_v<T, bool>) {
      return from;
    } else {
      return Lerp(from, std::get<T>(after->value), progress);
    }
  };
  return std::visit(blend, before.value);
}

bool Clip::Drives(const Channel& channel) const {
  return std::ranges::find(channels, channel.name, &Channel::name) != channels.end();
}

ClipSet ClipSet::FromValue(const Value& from) {
  ClipSet set;
  // Keeps the form that was written, so a set read from a file goes back to content as the file's
  // name, not as its clips.
  set.written_ = from;
  if (from.IsNull()) return set;

  const std::string file = from.IsText() ? "animations/" + from.AsText() + ".yaml" : "";
  if (from.IsText() && !Content::Exists(file)) from.Fail("there is no " + file);
  const Value& written = from.IsText() ? Content::Document(file) : from;

  std::vector<SharedClip> clips;
  for (const auto& [name, clip] : written.Entries()) clips.push_back(std::make_shared<Clip>(ReadClip(name, clip)));
  set.clips_ = std::make_shared<std::vector<SharedClip>>(std::move(clips));
  // Has to follow the assignment of clips_, because the check looks names up through the set
  // itself.
  CheckLinks(set, written);
  return set;
}

const std::vector<SharedClip>& ClipSet::All() const {
  // Gives a set without clips something lasting to return a reference to, so callers can loop
  // without a null check.
  static const std::vector<SharedClip> kNone;
  return clips_ ? *clips_ : kNone;
}

SharedClip ClipSet::Find(std::string_view name) const {
  const auto found = std::ranges::find(All(), name, &Clip::name);
  return found == All().end() ? nullptr : *found;
}

SharedClip ClipSet::First() const { return All().empty() ? nullptr : All().front(); }

}  // namespace Engine
