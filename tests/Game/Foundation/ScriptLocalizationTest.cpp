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
