/*
 * Turns scene and template text into live objects and checks what comes out. Each test hands its
 * YAML to AddFile or LoadSceneText, lets the engine build it and then reads the result from the
 * named objects and their Probe components. Covered are template arguments and overrides, repeated
 * entries, references, copies, templates held in fields and the errors for broken text.
 */
#include "Support/EngineTest.h"
#include "Support/Probe.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

class ContentTest : public EngineTest {
 protected:
  // Dereferences both lookups, so it suits only an object that exists and carries a Probe; absence
  // is checked on Named itself.
  static Probe& ProbeOn(const std::string& path) { return *Named(path)->Get<Probe>(); }
};

TEST_F(ContentTest, ATemplateTakesArgumentsAndOverrides) {
  AddFile("templates/Ship.yaml", R"(
params: {hull: 10, label: "hull $hull", mood: , cargo: }
Probe: {number: $hull, text: $label, mood: $mood}
children:
  - {name: Gun, Probe: $(hull * 2 + 1)}
  - {name: Flag}
  - $cargo
)");
  LoadSceneText(R"(
children:
  - use: Ship
  - use: Ship
    name: Big
    hull: 30
    mood: Angry
    cargo: [{use: Ship, name: Boat}]
    Probe: {text: flagship}
    with: {Gun: {position: [0, 2], Probe: {text: twin}}}
    without: [Flag]
)");
  EXPECT_EQ(ProbeOn("Ship").text, "hull 10");
  // The parameter has an empty default, which leaves the field as the component made it instead of
  // being an error.
  EXPECT_EQ(ProbeOn("Ship").mood, Probe::Mood::Calm);
  EXPECT_EQ(ProbeOn("Big").number, 30);
  EXPECT_EQ(ProbeOn("Big").text, "flagship");
  EXPECT_EQ(ProbeOn("Big").mood, Probe::Mood::Angry);
  // Big passes hull 30, so the expression in the template gives 30 * 2 + 1 = 61. The entry under
  // with writes only a position and a text, so the number survives the merge.
  EXPECT_EQ(ProbeOn("Big/Gun").number, 61);
  EXPECT_EQ(ProbeOn("Big/Gun").text, "twin");
  EXPECT_FALSE(Named("Big/Flag"));
  // The without list strikes the Flag of Big alone. Boat comes in through cargo as a Ship of its
  // own and keeps its Flag.
  EXPECT_TRUE(Named("Big/Boat/Flag"));
}

TEST_F(ContentTest, ListsRepeatOverRangesAndRows) {
  LoadSceneText(R"(
children:
  - name: Map
    Probe: {objects: [{each: 1..3, unless: $(item == 2), yield: Node$item}]}
    children:
      - {each: 1..3, as: level, name: Node$level, position: [$(index * 10), 0]}
      - {each: [{id: Red, hp: 4}, {id: Blue, hp: 0}], if: $hp, name: $id, Probe: $hp}
)");
  // Three nodes and one row: Blue has hp 0, which counts as false, so its condition drops it.
  EXPECT_EQ(Named("Map")->ChildCount(), 4);
  EXPECT_EQ(ProbeOn("Red").number, 4);
  EXPECT_THAT(ProbeOn("Map").objects, ElementsAre(Named("Node1"), Named("Node3")));
  // The index counts from 0 while level counts from 1, so Node3 has index 2 and stands at 2 * 10 =
  // 20.
  EXPECT_EQ(Named("Node3")->Position().x, 20);
}

TEST_F(ContentTest, AReferenceFindsTheClosestRelative) {
  LoadSceneText(R"(
children:
  - {each: [Left, Right], name: $item, children: [{name: Gun, Probe: {buddy: Sight}}, {name: Sight, Probe: }]}
  - {name: Base, Probe: {buddy: Right/Sight, objects: [., /Left/Gun, ../Left]}}
)");
  // Two objects are called Sight. The gun gets the one beside it, not the one under Left, which
  // comes first in the scene.
  EXPECT_EQ(ProbeOn("Right/Gun").buddy, &ProbeOn("Right/Sight"));
  EXPECT_EQ(ProbeOn("Base").buddy, &ProbeOn("Right/Sight"));
  // A dot is the object itself, a leading slash starts at the top of the scene and two dots start
  // one level up.
  EXPECT_THAT(ProbeOn("Base").objects, ElementsAre(Named("Base"), Named("Left/Gun"), Named("Left")));
}

TEST_F(ContentTest, ACopyPointsItsReferencesAndBindingsAtItself) {
  LoadSceneText(R"(
children:
  - {name: Outside, Probe: }
  - name: Ship
    Probe:
      buddy: Gun
      objects: [Outside]
      fired: [Gun:Probe.Add(5), Gun:Probe.Befriend(.), Gun:SetActive(false)]
      counted: Gun:Probe.Add
    children: [{name: Gun, Probe: }]
)");
  ProbeOn("Ship").fired.Subscribe(kForever, [] { FAIL() << "a subscriber was copied"; });
  const Ref<Probe> copy = Instantiate(Named("Ship"), {.position = Vec2(3, 4)})->Get<Probe>();
  // The bindings written in the scene do not count as subscribers: they outlast this call and
  // still run in the Raise below.
  copy->fired.ClearSubscribers();
  copy->fired.Raise();
  copy->counted.Raise(2);
  // The fired event adds 5, then counted hands its own argument, 2, to Add, which works although
  // the gun is inactive by then: 5 + 2 = 7.
  EXPECT_EQ(copy->buddy->number, 7);
  EXPECT_EQ(copy->buddy->buddy, copy);
  EXPECT_FALSE(copy->buddy->Owner().IsActive());
  // Outside is not in the copied tree, so the copy keeps pointing at the same object, while its
  // buddy became its own Gun.
  EXPECT_EQ(copy->objects[0], Named("Outside"));
  EXPECT_EQ(ProbeOn("Ship").buddy->number, 0);
}

TEST_F(ContentTest, ATemplateFieldCanNameItsOwnTemplateOrWriteAVariant) {
  AddFile("templates/Cell.yaml", "Probe: {number: 1, spawn: Cell}");
  LoadSceneText("children: [{name: Dish, Probe: {spawn: {use: Cell, Probe: 2}}}]");
  const Ref<Probe> variant = ProbeOn("Dish").spawn->Get<Probe>();
  EXPECT_EQ(variant->number, 2);
  // The variant changes only the number. Its spawn is still the plain Cell, whose own spawn leads
  // back to Cell.
  EXPECT_EQ(variant->spawn->Get<Probe>()->spawn, Template::Load("Cell"));
  // Templates hold components too, but none of those wakes, so the journal has entries for Dish
  // alone.
  EXPECT_THAT(Probe::TakeJournal(), ElementsAre("Dish wake", "Dish enable", "Dish start"));
}

TEST_F(ContentTest, ABrokenFileGivesItsLineAndWhatIsWrong) {
  AddFile("templates/Loop.yaml", "children: [{use: Loop}]");
  AddFile("templates/Needy.yaml", "params: {hull: required}");
  const std::pair<std::string, std::string> cases[] = {
      {"{name: A]", ".yaml:3: illegal flow end"},
      {"{Prob: }", ".yaml:3: unknown class 'Prob'"},
      {"{Probe: {numbr: 1}}", ".yaml:3: Probe: unknown field 'numbr'"},
      {"{Probe: {number: many}}", ".yaml:3: Probe.number: expected a whole number, found 'many'"},
      {"{Probe: {mood: Sad}}", ".yaml:3: Probe.mood: expected one of Calm, Angry"},
      {"{Probe: {buddy: First}}", ".yaml:3: Probe.buddy: 'First' names no object with a Probe"},
      {"{Probe: {objects: [Twin]}, children: [{name: Twin}, {name: Twin}]}", "'Twin' could be"},
      {"{Probe: {fired: Probe.Fly}}", ".yaml:3: Probe.fired: Object (Probe) has no operation 'Fly'"},
      {"{Probe: {fired: Probe.Add}}", "'Add' needs an argument"},
      {"{use: Nowhere}", ".yaml:3: unknown template 'Nowhere'"},
      {"{use: Loop}", "Loop.yaml:1: the template 'Loop' uses itself"},
      {"{use: Needy}", ".yaml:3: the argument 'hull' is required"},
      {"{use: Needy, hull: 1, hul: 2}", ".yaml:3: 'Needy' has no parameter 'hul'"},
      {"{name: $who}", ".yaml:3: unknown variable 'who'"},
      {"{angle: $(1 +)}", ".yaml:3: cannot work out"},
      {"just a text", ".yaml:3: expected a map"},
      {"&self {children: [*self]}", "nested too deeply"},
  };
  int count = 0;
  for (const auto& [line, message] : cases) {
    const std::string name = "Broken" + std::to_string(++count);
    AddFile("scenes/" + name + ".yaml", "children:\n  - name: First\n  - " + line + "\n");
    EXPECT_THAT([&] { Scenes::Build(name); }, testing::ThrowsMessage<DataError>(HasSubstr(message))) << line;
  }
}

}  // namespace
