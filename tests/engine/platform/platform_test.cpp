/*
 * Checks how Platform maps locale names to languages and that it uses, and creates, a user data
 * folder given to it.
 */
#include <gtest/gtest.h>

#include "engine/platform/platform.h"
#include "support/temp_dir.h"

namespace rw {
namespace {

// For Chinese the region decides the script, and a bare zh stays plain Chinese. The encoding
// suffix may be absent, and pt_BR shows the Unknown result.
TEST(Platform, LanguageOfLocale) {
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified}, {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh_HK", SystemLanguage::ChineseTraditional},      {"zh", SystemLanguage::Chinese},
      {"ja_JP.UTF-8", SystemLanguage::Japanese},           {"en_US.UTF-8", SystemLanguage::English},
      {"pt_BR", SystemLanguage::Unknown},
  };
  for (auto [locale, expected] : cases) EXPECT_EQ(Platform::LanguageOfLocale(locale), expected) << locale;
}

TEST(Platform, UserDataFolderHonoursTheOverride) {
  test::TempDir temp;
  // Neither level exists yet, so the parent has to be created too.
  const auto dir = temp / "save" / "nested";
  EXPECT_EQ(Platform::UserDataFolder(dir), dir);
  EXPECT_TRUE(std::filesystem::is_directory(dir));
}

}  // namespace
}  // namespace rw
