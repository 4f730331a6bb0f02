#include <filesystem>
#include <fstream>
#include <regex>

#include "Engine/Core/Content.h"
#include "Engine/Core/Format.h"
#include "Engine/UI/Localization.h"
#include "Game/Foundation/Localization/ScriptLocalization.h"
#include "Support/EngineTest.h"

using ScriptLocalizationTest = EngineTest;

TEST_F(ScriptLocalizationTest, AnAccessorFollowsTheLanguage) {
  EXPECT_EQ(ScriptLocalization::des_join_group_community(), "Join the pilots' group");
  Engine::Localization::SetLanguage("es");
  EXPECT_EQ(ScriptLocalization::des_join_group_community(), "Únete al grupo de pilotos");
  EXPECT_EQ(Engine::Format(ScriptLocalization::reset_container(), 1, 2, 3), "Nuevos cofres en 01:02:03");
}

TEST_F(ScriptLocalizationTest, ATranslationTakesAsManyValuesAsTheEnglish) {
  for (const auto& [term, texts] : Engine::Content::Document("terms/game.yaml").Entries()) {
    EXPECT_EQ(std::ranges::count(texts["es"].AsText(), '{'), std::ranges::count(texts["en"].AsText(), '{')) << term;
  }
}

// Code shows the term's name where a term is missing; the content check only sees the terms that content names.
TEST_F(ScriptLocalizationTest, EveryTermThatCodeNamesIsInTheContent) {
  // A name that is only the start of one, such as "quest_name_" + number, is left out.
  const std::regex named(R"re((?:Term|SetTerm|Localization::Get)\("([^"]+)"\s*[,)])re");
  int found = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator("src/Game")) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path());
    const std::string code{std::istreambuf_iterator<char>(file), {}};
    for (auto match = std::sregex_iterator(code.begin(), code.end(), named); match != std::sregex_iterator(); ++match) {
      ++found;
      EXPECT_TRUE(Engine::Localization::Has((*match)[1].str())) << (*match)[1] << " in " << entry.path();
    }
  }
  EXPECT_GT(found, 50);
}
