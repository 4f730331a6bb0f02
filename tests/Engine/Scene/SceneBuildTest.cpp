#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "Engine/Core/Variables.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Template.h"
#include "Support/EngineTest.h"
#include "Support/Probe.h"

namespace {

using namespace Engine;
using testing::HasSubstr;

struct Lamp : Component {};
struct RedLamp : Lamp {};

struct LightSwitch : Component {
  static void Describe(Schema<LightSwitch>& schema) { schema.Field("lamp", &LightSwitch::lamp); }

  Ref<Lamp> lamp;
};

REGISTER_COMPONENT(Lamp);
REGISTER_COMPONENT(RedLamp);
REGISTER_COMPONENT(LightSwitch);

/// A folder that this thread, and the threads that it starts, cannot list while this lives, even as root.
class UnreadableFolder {
 public:
  explicit UnreadableFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    std::filesystem::permissions(folder_, std::filesystem::perms::none);
    // Root reads any folder through these two rights; a thread's rights pass to the threads that it starts.
    syscall(SYS_capget, &header_, saved_);
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH);
    syscall(SYS_capset, &header_, lowered);
  }
  UnreadableFolder(const UnreadableFolder&) = delete;
  UnreadableFolder& operator=(const UnreadableFolder&) = delete;
  ~UnreadableFolder() {
    syscall(SYS_capset, &header_, saved_);
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
  }

 private:
  std::filesystem::path folder_;
  __user_cap_header_struct header_ = {_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2] = {};
};

class SceneBuildTest : public EngineTest {
 protected:
  static std::string TextOf(const std::string& path) { return Named(path)->Get<Probe>()->text; }
};

TEST_F(SceneBuildTest, ASceneLoadedAgainFollowsTheGlobalsOfTheMoment) {
  Variables::DefineGlobal("flavour", "sweet");
  AddFile("templates/Cake.yaml", "Probe: {text: $flavour}");
  AddFile("scenes/Bakery.yaml", "children: [{use: Cake}, {name: Sign, Probe: {text: $flavour shop}}]");
  LoadSceneText("children: [{name: Street}]", "Street");

  LoadScene("Bakery");
  EXPECT_EQ(TextOf("Cake"), "sweet");
  LoadScene("Street");
  LoadScene("Bakery");
  EXPECT_EQ(TextOf("Sign"), "sweet shop");

  Variables::DefineGlobal("flavour", "sour");
  LoadScene("Bakery");
  EXPECT_EQ(TextOf("Cake"), "sour");
  EXPECT_EQ(TextOf("Sign"), "sour shop");
}

TEST_F(SceneBuildTest, EachLoadBuildsObjectsOfItsOwn) {
  LoadSceneText("children: [{name: Counter, Probe: {number: 1, buddy: Counter}}]", "Shop");
  Named("Counter")->Get<Probe>()->number = 5;
  Named("Counter")->SetName("Till");
  LoadScene("Shop");
  const Ref<Probe> counter = Named("Counter")->Get<Probe>();
  EXPECT_EQ(counter->number, 1);
  EXPECT_EQ(counter->buddy, counter);
  EXPECT_FALSE(Named("Till"));
}

// Which classes a component is of is remembered for each pair of classes, so a base, a subclass and an unrelated class
// must each get their own answer for the same component.
TEST_F(SceneBuildTest, AReferenceToABaseClassFindsTheClosestOfItsSubclasses) {
  LoadSceneText(R"(
children:
  - name: Room
    children:
      - {name: Switch, LightSwitch: {lamp: nearest}}
      - {name: Bulb, RedLamp: }
  - {name: Hall, Lamp: , LightSwitch: {lamp: nearest}}
)");
  const Ref<Object> bulb = Named("Bulb"), hall = Named("Hall");
  EXPECT_EQ(Named("Switch")->Get<LightSwitch>()->lamp, bulb->Get<Lamp>());
  EXPECT_EQ(hall->Get<LightSwitch>()->lamp, hall->Get<Lamp>());
  EXPECT_TRUE(bulb->Get<RedLamp>());
  EXPECT_FALSE(hall->Get<RedLamp>());
  EXPECT_FALSE(bulb->Get<LightSwitch>());
  EXPECT_FALSE(bulb->Get<Probe>());
}

TEST_F(SceneBuildTest, TwoLampsAsCloseAsEachOtherAreAnError) {
  AddFile("scenes/Porch.yaml", R"(
children:
  - {name: Switch, LightSwitch: {lamp: nearest}}
  - {name: Left, Lamp: }
  - {name: Right, RedLamp: }
)");
  EXPECT_THAT([] { Scenes::Build("Porch"); },
              testing::ThrowsMessage<DataError>(HasSubstr("could be 'Left' or 'Right'")));
}

// The templates that fields name are worked out ahead on other threads, in another order than the build asks for them.
// Each must still come out as if it was worked out where the build first asks for it: a name's object is placed there,
// and an object written in place, alike elsewhere, reports the place that was built. The build comes to that place
// after many objects and a chain of templates, by which time the other threads have long begun on the one written
// straight in the scene.
TEST_F(SceneBuildTest, ATemplateWorkedOutAheadComesOutAsWhereItIsFirstAskedFor) {
  const auto scene = [&](const std::string& name, const std::string& last) {
    constexpr int kLinks = 20;
    for (int link = 0; link < kLinks; ++link) {
      const std::string next = link + 1 < kLinks ? name + std::to_string(link + 1) : last;
      AddFile("templates/" + name + std::to_string(link) + ".yaml", "Probe: {spawn: " + next + "}");
    }
    return "children:\n  - {each: 1..500, name: Crate$item, Probe: $item}\n  - {name: A, Probe: {spawn: " + name +
           "0}}\n  - {name: B, Probe: {spawn: " + last + "}}\n";
  };
  // All written before the first load, as the templates are listed once.
  AddFile("templates/Cake.yaml", "Probe: {text: cake}");
  AddFile("templates/Jet.yaml", "Probe: {text: jet}");
  AddFile("templates/Bad.yaml", "params: {n: }\nProbe: {number: $n}");
  AddFile("scenes/Hangar.yaml", scene("Link", "Jet"));
  AddFile("scenes/Depot.yaml", scene("Shelf", "{use: Bad, n: many}"));
  // The first load lists the templates, which takes longer than the build of the others.
  LoadSceneText("children: [{name: Yard, Probe: {spawn: Cake}}]");
  LoadScene("Hangar");
  EXPECT_THAT(Template::Load("Jet")->WrittenAt().ToString(), testing::EndsWith("Link19.yaml:1"));
  EXPECT_EQ(Named("B")->Get<Probe>()->spawn, Template::Load("Jet"));
  EXPECT_EQ(Template::Load("Jet")->Get<Probe>()->text, "jet");
  EXPECT_THAT([] { Scenes::Build("Depot"); }, testing::ThrowsMessage<DataError>(HasSubstr("Shelf19.yaml:1:")));
}

// A tree of templates, each naming the two below it, so that the build asks for some that the other threads have yet to
// begin, some that are under way and some that are ready. Each comes out whole and placed where it was first named.
TEST_F(SceneBuildTest, ATreeOfTemplatesWorkedOutAheadIsBuiltWhole) {
  constexpr int kTemplates = 127;
  const auto name = [](int index) { return "Tree" + std::to_string(index); };
  for (int index = 0; index < kTemplates; ++index) {
    const int left = 2 * index + 1, right = 2 * index + 2;
    std::string text = "Probe: {text: " + name(index);
    if (right < kTemplates) {
      text += ", spawn: " + name(left) + "}\nchildren: [{name: Kid, Probe: {spawn: " + name(right) + "}}]";
    } else {
      text += "}";
    }
    AddFile("templates/" + name(index) + ".yaml", text);
  }
  // The first load lists the templates, which takes longer than building the whole tree. The build of the second comes
  // to the tree after many objects, so that the other threads have begun on it.
  LoadSceneText("children: [{name: Yard}]");
  LoadSceneText(
      "children:\n  - {each: 1..500, name: Crate$item, Probe: $item}\n  - {name: Root, Probe: {spawn: Tree0}}");
  for (int index = 0; index < kTemplates; ++index) {
    const Template tree = Template::Load(name(index));
    EXPECT_EQ(tree->Get<Probe>()->text, name(index));
    if (index == 0) continue;
    const std::string parent = name((index - 1) / 2);
    EXPECT_THAT(tree->WrittenAt().ToString(), testing::EndsWith(parent + ".yaml:" + (index % 2 ? "1" : "2")));
    const Template& named = index % 2 ? Template::Load(parent)->Get<Probe>()->spawn
                                      : Template::Load(parent)->Find("Kid")->Get<Probe>()->spawn;
    EXPECT_EQ(named, tree) << name(index);
  }
}

// The templates are listed on the thread that works them out ahead, as the first scene loads. A folder among them that
// cannot be listed leaves each template to the build, which looks for the one file that it needs.
TEST_F(SceneBuildTest, TemplatesThatCannotBeListedAreLeftToTheBuild) {
  const UnreadableFolder locked(TempFolder() / "content/templates/locked");
  AddFile("templates/Cake.yaml", "Probe: {text: cake}");
  LoadSceneText("children: [{name: Yard, Probe: {spawn: Cake}}]");
  EXPECT_EQ(Named("Yard")->Get<Probe>()->spawn->Get<Probe>()->text, "cake");
}

}  // namespace
