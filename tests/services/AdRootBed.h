#pragma once
// The app root with its ad manager over the SDK stand-ins. Every frame follows the
// stand-ins' answers to what they were asked, so a flow steps frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/sdk/Consent.h"
#include "platform/sdk/Offerwall.h"
#include "platform/sdk/RewardedAds.h"
#include "services/AdManager.h"
#include "shell/DialogManager.h"
#include "shell/Dialogs.h"
#include "shell/Director.h"
#include "shell/SoundManager.h"
#include "shell/TextEx.h"
#include "support/TestBed.h"

namespace orvane_test {

class AdRootBed : public TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    platform::engine::Scenes::Register("Splash", [](platform::engine::Scene&) {});
    Orvane::Director::OnBeforeSceneLoadRuntimeMethod();
    ads = Orvane::Director::I()->Ad();
    ASSERT_NE(ads, nullptr);
  }
  void TearDown() override {
    Pump(2);
    TestBed::TearDown();
  }
  static void Flush() {
    platform::sdk::ConsentFlush();
    platform::sdk::RewardedAdsFlush();
    platform::sdk::OfferwallFlush();
  }
  void Pump(int frames) {
    for (int i = 0; i < frames; ++i) {
      Flush();
      Step();
    }
  }
  template <typename T>
  bool PumpUntilDone(const T& task, int frames = 60) {
    for (int i = 0; i < frames && !task.IsCompleted(); ++i) Pump(1);
    return task.IsCompleted();
  }
  // The texts of the standard dialogs open now.
  static std::vector<std::string> DialogBodies() {
    std::vector<std::string> bodies;
    for (Orvane::BaseDialog* d : Orvane::Director::I()->Dialog()->DialogList())
      if (auto* standard = dynamic_cast<Orvane::StandardCommonDialog*>(d); standard && standard->ContentText())
        bodies.push_back(standard->ContentText()->Text());
    return bodies;
  }
  // Audible volumes, so that giving them back after a showing shows.
  static void SetVolumes() {
    Orvane::SoundManager& sound = *Orvane::Director::I()->Sound();
    sound.SetBgmVolume(0.7f);
    sound.SetBattleSeVolume(0.5f);
    sound.SetUISeVolume(0.3f);
  }
  static void ExpectVolumesBack() {
    Orvane::SoundManager& sound = *Orvane::Director::I()->Sound();
    EXPECT_FLOAT_EQ(sound.BgmVolume(), 0.7f);
    EXPECT_FLOAT_EQ(sound.BattleSeVolume(), 0.5f);
    EXPECT_FLOAT_EQ(sound.OtherSeVolume(), 0.3f);
  }
  Orvane::AdManager* ads = nullptr;
};

}  // namespace orvane_test
