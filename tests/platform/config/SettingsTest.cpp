#include "platform/config/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using platform::config::Schema;
using platform::config::Settings;

namespace {
const char* kText = R"({"server": {"api_url": "http://127.0.0.1:1", "timeout_seconds": 30},
                        "secrets": {"save_password": "hunter2"}, "flag": true})";
}

TEST(Settings, FlattensNestedObjectsToDottedKeys) {
  Settings s;
  std::string error;
  ASSERT_TRUE(s.LoadText(kText, &error)) << error;
  EXPECT_EQ(s.GetString("server.api_url"), "http://127.0.0.1:1");
  EXPECT_EQ(s.GetInt("server.timeout_seconds", 0), 30);
  EXPECT_TRUE(s.GetBool("flag", false));
  EXPECT_EQ(s.GetInt("server.api_url", -1), -1);  // not a number: the fallback
  EXPECT_FALSE(s.Get("missing").has_value());
}

TEST(Settings, EnvironmentAndCommandLineOverride) {
  Settings s;
  ASSERT_TRUE(s.LoadText(kText, nullptr));
  ::setenv("ORVANE_SERVER_API_URL", "http://127.0.0.1:2", 1);
  s.ApplyEnvironment();
  ::unsetenv("ORVANE_SERVER_API_URL");
  EXPECT_EQ(s.GetString("server.api_url"), "http://127.0.0.1:2");

  std::string error;
  EXPECT_TRUE(s.ApplyOverride("server.api_url=http://127.0.0.1:3", &error));
  EXPECT_EQ(s.GetString("server.api_url"), "http://127.0.0.1:3");
  EXPECT_FALSE(s.ApplyOverride("no-equals-sign", &error));
  EXPECT_FALSE(error.empty());
}

TEST(Settings, SecretsNeverDescribedInTheClear) {
  Settings s;
  ASSERT_TRUE(s.LoadText(kText, nullptr));
  EXPECT_EQ(s.GetString("secrets.save_password"), "hunter2");
  const std::string shown = s.Describe("secrets.save_password");
  EXPECT_EQ(shown.find("hunter2"), std::string::npos);
  EXPECT_NE(s.Describe("server.api_url").find("127.0.0.1"), std::string::npos);
}

TEST(Settings, BrokenFileIsRefusedAndKeepsOldValues) {
  Settings s;
  ASSERT_TRUE(s.LoadText(kText, nullptr));
  std::string error;
  EXPECT_FALSE(s.LoadText("{not json", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(s.GetString("server.api_url"), "http://127.0.0.1:1");
  EXPECT_FALSE(s.LoadFile("/nonexistent/settings.json", &error));
}

TEST(Settings, RepositoryFileMeetsTheProgramSchema) {
  Settings s(&Schema::Program());
  std::string error;
  ASSERT_TRUE(s.LoadFile(platform::config::DefaultSettingsPath(), &error)) << error;
  EXPECT_FALSE(s.GetString("server.api_url").empty());
  EXPECT_TRUE(s.MissingRequired().empty());
  EXPECT_TRUE(s.Unset().empty());
}

// Each bad source is refused with the key, the value (never a secret's) and where it
// came from; what was loaded before stays.
TEST(Settings, SchemaRefusesUnknownKeysWrongTypesAndValuesOutOfRange) {
  struct Case {
    const char* text;
    std::vector<const char*> expected;  // parts of the message
  };
  const Case cases[] = {
      {R"({"app": {"target_frame_rate": "60"}})", {"app.target_frame_rate", "\"60\"", "in test.json", "whole number from 1 to 1000"}},
      {R"({"app": {"target_frame_rate": 0}})", {"app.target_frame_rate", "\"0\"", "whole number from 1 to 1000"}},
      {R"({"app": {"target_frame_rate": 60.5}})", {"app.target_frame_rate = 60.5"}},
      {R"({"app": {"fixed_step_seconds": -1}})", {"app.fixed_step_seconds", "number from 0.001 to 1"}},
      {R"({"app": {"fixed_step_seconds": null}})", {"app.fixed_step_seconds = null"}},
      {R"({"server": {"api_url": "127.0.0.1:18600"}})", {"server.api_url", "an address"}},
      {R"({"server": {"nosuch": 1}})", {"unknown setting server.nosuch (in test.json)"}},
      {R"({"app": {"target_frame_rate": 0}, "nosuch": 1})", {"app.target_frame_rate", "\n", "unknown setting nosuch"}},
      {R"({"secrets": {"stamp_word": ""}})", {"secrets.stamp_word = <hidden>", "not empty"}},
      {R"({"secrets": {"stamp_word": 12345}})", {"secrets.stamp_word = <hidden>"}},
      {"{\n  \"app\": {\n    \"version\": \"1\",,\n", {"test.json: parse error at line 3, column 20"}},
      {R"([1, 2])", {"not a JSON object"}},
  };
  for (const auto& c : cases) {
    Settings s(&Schema::Program());
    ASSERT_TRUE(s.LoadText(R"({"app": {"version": "1"}})", nullptr));
    std::string error;
    EXPECT_FALSE(s.LoadText(c.text, &error, "test.json")) << c.text;
    for (const char* part : c.expected) EXPECT_NE(error.find(part), std::string::npos) << c.text << " gave: " << error;
    EXPECT_EQ(error.find("12345"), std::string::npos) << error;
    EXPECT_EQ(s.GetString("app.version"), "1") << c.text;
  }
}

TEST(Settings, ASyntaxErrorNeverQuotesTheText) {
  Settings s(&Schema::Program());
  std::string error;
  EXPECT_FALSE(s.LoadText(R"({"secrets": {"save_data_password": "hunter2\q"}})", &error, "test.json"));
  EXPECT_NE(error.find("line 1, column"), std::string::npos) << error;
  EXPECT_EQ(error.find("hunter2"), std::string::npos) << error;
}

TEST(Settings, OverridesAndEnvironmentAreCheckedLikeTheFile) {
  struct Case {
    const char* assignment;
    const char* expected;
  };
  const Case cases[] = {
      {"app.target_frame_rate=abc", "app.target_frame_rate = \"abc\" (from --set): expected a whole number from 1 to 1000"},
      {"app.target_frame_rate=99999999999999999999", "expected a whole number"},
      {"app.fixed_step_seconds=-1", "app.fixed_step_seconds = \"-1\" (from --set)"},
      {"app.fixed_step_seconds=0", "number from 0.001 to 1"},
      {"app.fixed_step_seconds=nan", "number from 0.001 to 1"},
      {"app.fixed_step_seconds=inf", "number from 0.001 to 1"},
      {"nosuch.key=hunter2", "unknown setting nosuch.key (from --set)"},
      {"secrets.save_data_passwrd=hunter2", "unknown setting secrets.save_data_passwrd"},
      {"secrets.save_data_password=", "secrets.save_data_password = <hidden> (from --set)"},
      {"no-equals-sign", "expects key=value"},
      {"=hunter2", "expects key=value"},
  };
  Settings s(&Schema::Program());
  s.LoadDefaults();
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(s.ApplyOverride(c.assignment, &error)) << c.assignment;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.assignment << " gave: " << error;
    EXPECT_EQ(error.find("hunter2"), std::string::npos) << error;
  }
  EXPECT_EQ(s.GetInt("app.target_frame_rate", 0), 60);
  std::string error;
  EXPECT_TRUE(s.ApplyOverride("app.fixed_step_seconds=0.01", &error)) << error;
  EXPECT_DOUBLE_EQ(s.GetDouble("app.fixed_step_seconds", 0), 0.01);

  ::setenv("ORVANE_APP_TARGET_FRAME_RATE", "zzz", 1);
  ::setenv("ORVANE_SERVER_TIMEOUT_SECONDS", "45", 1);
  EXPECT_FALSE(s.ApplyEnvironment(&error));
  ::unsetenv("ORVANE_APP_TARGET_FRAME_RATE");
  EXPECT_NE(error.find("app.target_frame_rate = \"zzz\" (from environment variable ORVANE_APP_TARGET_FRAME_RATE)"),
            std::string::npos)
      << error;
  EXPECT_EQ(s.GetInt("app.target_frame_rate", 0), 60);
  EXPECT_TRUE(s.ApplyEnvironment(&error)) << error;
  ::unsetenv("ORVANE_SERVER_TIMEOUT_SECONDS");
  EXPECT_EQ(s.GetInt("server.timeout_seconds", 0), 45);
}

TEST(Settings, DefaultsLeaveTheSecretsAndAddressesMissing) {
  Settings s(&Schema::Program());
  s.LoadDefaults();
  EXPECT_EQ(s.GetInt("app.target_frame_rate", 0), 60);
  EXPECT_EQ(s.MissingRequired(), (std::vector<std::string>{"secrets.save_data_password", "secrets.stamp_word"}));
  const auto unset = s.Unset();
  EXPECT_NE(std::find(unset.begin(), unset.end(), "server.api_url"), unset.end());
  EXPECT_EQ(std::find(unset.begin(), unset.end(), "app.target_frame_rate"), unset.end());

  // A file without the secrets loads, and still misses them.
  std::string error;
  ASSERT_TRUE(s.LoadText(R"({"app": {"version": "2"}})", &error)) << error;
  EXPECT_EQ(s.MissingRequired().size(), 2u);
  EXPECT_EQ(s.GetString("app.version"), "2");
}
