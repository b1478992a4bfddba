/*
 * Builds the sub-status screen on the channel canvas and hands tests its manager and contents.
 * SetUp runs the base first, as the player and the canvas come from there, and initializes the
 * manager before it switches the object off, so a test starts with a ready but closed screen.
 * Prepare brings a collection and its members to given levels.
 */
#pragma once
// The sub-status channel built over a real game state on the channel bed's canvas.
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "screens/hero/substatus/UICollectionContent.h"
#include "screens/hero/substatus/UIHeroStatusContent.h"
#include "screens/hero/substatus/UIHeroSubStatusManager.h"
#include "shell/ChangeDialogButton.h"
#include "state/characters/CollectionDataController.h"
#include "state/characters/LevelUpItemStatusData.h"
#include "ui/channels/ChannelFixture.h"

namespace substatus_test {

class SubStatusFixture : public channel_test::ChannelFixture {
 protected:
  void SetUp() override {
    ChannelFixture::SetUp();
    platform::engine::Screen::SetSize(1080, 1920);
    auto* go = platform::engine::GameObject::Create("HeroSubStatus", canvas);
    screen = go->AddComponent<Orvane::UIHeroSubStatusManager>();
    screen->Initialize(player.get());
    go->SetActive(false);
    Step();
  }
  Orvane::UIHeroStatusContent& Sheet() const { return *screen->GetUIStatusContent(); }
  Orvane::UICollectionContent& Collections() const { return *screen->GetUICollectionContent(); }
  // Every member owned at `memberLevel`, the collection at `level`.
  static void Prepare(Orvane::CollectionData& data, int32_t level, int32_t memberLevel) {
    for (Orvane::LevelUpItemStatusData* member : data.LevelUpItemStatusDataList()) {
      // Only members without a copy get one; larger quantities stay as they are.
      if (member->SaveData().Quantity() <= 0) member->SaveData().SetQuantity(1);
      member->SaveData().SetLevel(memberLevel);
    }
    data.SetLevel(level);
    // Both checks run after the levels are written, so their results fit the new levels.
    data.CheckMaxLevel();
    data.CheckPossibleLevelUp();
  }

  Orvane::UIHeroSubStatusManager* screen = nullptr;
};

}  // namespace substatus_test
