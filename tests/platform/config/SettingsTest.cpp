#include "platform/config/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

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

TEST(Settings, RepositoryFileLoads) {
  Settings s;
  std::string error;
  ASSERT_TRUE(s.LoadFile(platform::config::DefaultSettingsPath(), &error)) << error;
  EXPECT_FALSE(s.GetString("server.api_url").empty());
}
