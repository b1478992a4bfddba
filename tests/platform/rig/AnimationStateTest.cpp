// The animation state: notification order, loops of one long step, queued entries,
// per-entry completion, handlers that change the track, and attachment keys.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/rig/AnimationState.h"
#include "platform/rig/RigDataAsset.h"

namespace {

using namespace platform::rig;

std::shared_ptr<const RigData> Data() {
  std::string error;
  auto data = ReadSkeletonData(R"({"name": "T", "bones": [{"name": "root"}],
    "slots": [{"name": "Weapon", "bone": "root", "attachment": "Sword"}],
    "attachments": [{"name": "Sword"}, {"name": "Axe"}],
    "animations": [{"name": "Roop", "duration": 1,
                    "events": [{"name": "b", "time": 0.75}, {"name": "a", "time": 0.25}, {"name": "end", "time": 1}]},
                   {"name": "Attack", "duration": 0.5, "events": [{"name": "Attack", "time": 0.25, "int": 3}],
                    "attachments": [{"slot": "Weapon", "time": 0, "attachment": ""},
                                    {"slot": "Weapon", "time": 0.4, "attachment": "Axe"}]},
                   {"name": "Start", "duration": 0.5}, {"name": "Zero", "duration": 0}]})",
                               &error);
  EXPECT_TRUE(data) << error;
  return data;
}

class AnimationStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = Data();
    state = std::make_unique<AnimationState>(data);
    state->Start().Connect([this](TrackEntry& e) { log.push_back("start " + e.AnimationName()); });
    state->End().Connect([this](TrackEntry& e) { log.push_back("end " + e.AnimationName()); });
    state->Complete().Connect([this](TrackEntry& e) { log.push_back("complete " + e.AnimationName()); });
    state->Event().Connect([this](TrackEntry&, const EventData& ev) { log.push_back(ev.name); });
  }
  using Log = std::vector<std::string>;
  std::shared_ptr<const RigData> data;
  std::unique_ptr<AnimationState> state;
  Log log;
};

TEST_F(AnimationStateTest, OneLongStepReportsEveryLoopInOrder) {
  TrackEntry* e = state->SetAnimation(0, "Roop", true);
  ASSERT_NE(e, nullptr);
  state->Update(2.5f);
  EXPECT_EQ(log, (Log{"start Roop", "a", "b", "end", "complete Roop", "a", "b", "end", "complete Roop", "a"}));
  EXPECT_FLOAT_EQ(e->TrackTime(), 2.5f);
  EXPECT_FLOAT_EQ(e->AnimationTime(), 0.5f);
  EXPECT_FLOAT_EQ(e->AnimationEnd(), 1.0f);
  log.clear();
  state->Update(0.25f);  // up to 0.75: "b" is at the step's end, so the next step has it
  EXPECT_EQ(log, Log{});
  state->Update(0.01f);
  EXPECT_EQ(log, Log{"b"});
}

TEST_F(AnimationStateTest, OnceCompletesOnceThenTheQueuedEntryTakesOver) {
  state->SetAnimation(0, "Attack", false);
  state->AddAnimation(0, "Roop", true);
  state->Update(0.3f);
  state->Update(0.3f);
  state->Update(0.3f);
  EXPECT_EQ(log, (Log{"start Attack", "Attack", "complete Attack", "end Attack", "start Roop", "a"}));
  EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "Roop");
}

TEST_F(AnimationStateTest, SettingAndClearingReportEndThenStart) {
  state->SetAnimation(0, "Start", false);
  state->SetAnimation(0, "Roop", true);
  state->ClearTracks();
  EXPECT_EQ(log, (Log{"start Start", "end Start", "start Roop", "end Roop"}));
  EXPECT_EQ(state->GetCurrent(0), nullptr);
  EXPECT_EQ(state->SetAnimation(0, "Missing", true), nullptr);
}

TEST_F(AnimationStateTest, PerEntryCompletionLapsesWithItsEntry) {
  TrackEntry* first = state->SetAnimation(0, "Start", false);
  int firstCompletions = 0;
  first->Complete().Connect([&](TrackEntry&) { ++firstCompletions; });
  state->Update(0.6f);
  EXPECT_EQ(firstCompletions, 1);
  state->Update(0.6f);  // a finished once-entry completes once
  EXPECT_EQ(firstCompletions, 1);
  TrackEntry* second = state->SetAnimation(0, "Start", false);  // may reuse the old entry
  state->Update(0.6f);
  EXPECT_EQ(firstCompletions, 1);
  EXPECT_TRUE(second->IsComplete());
}

TEST_F(AnimationStateTest, AHandlerThatReplacesTheAnimationEndsTheStep) {
  state->SetAnimation(0, "Roop", true);
  state->Complete().Connect([this](TrackEntry& e) {
    if (e.AnimationName() == "Roop") state->SetAnimation(0, "Attack", false);
  });
  state->Update(3.0f);
  EXPECT_EQ(log, (Log{"start Roop", "a", "b", "end", "complete Roop", "end Roop", "start Attack"}));
  EXPECT_FLOAT_EQ(state->GetCurrent(0)->TrackTime(), 0);
}

TEST_F(AnimationStateTest, ZeroLengthAnimationAndTimeScales) {
  state->SetAnimation(0, "Zero", false);
  state->Update(0.1f);
  state->Update(0.1f);
  EXPECT_EQ(log, (Log{"start Zero", "complete Zero"}));
  TrackEntry* e = state->SetAnimation(1, "Roop", true);
  state->SetTimeScale(2);
  e->SetTimeScale(0.5f);
  state->Update(0.3f);
  EXPECT_FLOAT_EQ(e->TrackTime(), 0.3f);
  state->SetTimeScale(0);
  state->Update(5);
  EXPECT_FLOAT_EQ(e->TrackTime(), 0.3f);
}

// An entry comes back for other animations: each time it fires its new animation's
// events and no others, at the window's edges as a full walk of the list would.
TEST_F(AnimationStateTest, AReusedEntryFiresItsOwnAnimationsEvents) {
  struct Case {
    const char* before;  // played first, its entry then freed for the next
    const char* animation;
    bool loop;
    std::vector<float> steps;
    Log events;
  };
  const Case cases[] = {
      {"Start", "Attack", true, {0.2f, 0.1f}, {"Attack"}},
      {"Start", "Attack", true, {0.25f, 0.01f}, {"Attack"}},  // at a step's end: the next step has it
      {"Attack", "Roop", true, {0.25f, 0.5f, 0.25f}, {"a", "b", "end"}},
      {"Roop", "Start", true, {0.3f, 0.3f, 0.3f}, {}},
      {"Roop", "Zero", true, {0.1f}, {}},
      {"Zero", "Roop", true, {1.0f, 0.3f}, {"a", "b", "end", "a"}},
  };
  for (const Case& c : cases) {
    SetUp();
    state->SetAnimation(0, c.before, true);
    state->Update(0.1f);
    state->SetAnimation(0, c.before, true);
    state->SetAnimation(0, c.animation, c.loop);  // takes the entry the first one had
    log.clear();
    for (float step : c.steps) state->Update(step);
    Log events;
    for (const std::string& line : log)
      if (line.rfind("complete ", 0) != 0) events.push_back(line);
    EXPECT_EQ(events, c.events) << c.before << " then " << c.animation;
  }
}

// Many tracks and a long queue: the entries past the first few and the tracks past the
// first four behave as the first ones.
TEST_F(AnimationStateTest, ManyTracksAndALongQueue) {
  for (int t = 0; t < 7; ++t) ASSERT_NE(state->SetAnimation(t, "Start", false), nullptr);
  for (int i = 0; i < 4; ++i) ASSERT_NE(state->AddAnimation(6, i % 2 ? "Start" : "Attack", false), nullptr);
  state->Update(0.5f);
  for (int t = 0; t < 6; ++t) EXPECT_TRUE(state->GetCurrent(t)->IsComplete()) << t;
  EXPECT_EQ(state->GetCurrent(6)->AnimationName(), "Attack");
  log.clear();
  for (int i = 0; i < 4; ++i) state->Update(0.5f);
  EXPECT_EQ(log, (Log{"Attack", "complete Attack", "end Attack", "start Start", "complete Start", "end Start",
                      "start Attack", "Attack", "complete Attack", "end Attack", "start Start", "complete Start"}));
  state->ClearTracks();
  for (int t = 0; t < 7; ++t) EXPECT_EQ(state->GetCurrent(t), nullptr);
}

TEST_F(AnimationStateTest, ApplyPutsKeyedAttachmentsOnTheSkeleton) {
  Skeleton skeleton(data);
  Slot* weapon = skeleton.FindSlot("Weapon");
  EXPECT_EQ(weapon->GetAttachment()->Name(), "Sword");
  state->SetAnimation(0, "Attack", false);
  state->Update(0.1f);
  state->Apply(skeleton);
  EXPECT_EQ(weapon->GetAttachment(), nullptr);
  state->Update(0.35f);
  state->Apply(skeleton);
  ASSERT_NE(weapon->GetAttachment(), nullptr);
  EXPECT_EQ(weapon->GetAttachment()->Name(), "Axe");
  skeleton.SetToSetupPose();
  EXPECT_EQ(weapon->GetAttachment()->Name(), "Sword");
}

// Small steps, as the frames take them: each step reports exactly the events in
// [time before, time after) (across a loop's end: up to the end, then from 0), after a
// jump back in time, after the entry was reused for another animation, and a queued
// entry takes over in the step that reaches its delay.
TEST_F(AnimationStateTest, SmallStepsReportTheEventsTheirSpanHolds) {
  auto rig = std::make_shared<RigData>();
  rig->name = "Steps";
  AnimationData sorted{"Sorted", 1, {}, {}};
  for (auto [name, time] : std::vector<std::pair<const char*, float>>{{"a", 0.25f}, {"m1", 0.5f}, {"m2", 0.5f}, {"c", 0.75f}})
    sorted.events.push_back({name, time, 0, 0, ""});
  AnimationData late{"Late", 1, {{"y", 0.05f, 0, 0, ""}, {"z", 0.9f, 0, 0, ""}}, {}};
  rig->animations = {sorted, late, {"Next", 1, {{"n", 0.1f, 0, 0, ""}}, {}}};
  state = std::make_unique<AnimationState>(rig);
  Log heard;
  int completes = 0;
  state->Event().Connect([&](TrackEntry&, const EventData& ev) { heard.push_back(ev.name); });
  state->Complete().Connect([&](TrackEntry&) { ++completes; });
  auto expected = [&](float from, float to, bool wrapped) {
    Log names;
    auto add = [&](float lo, float hi, bool inclusive) {
      for (const EventData& e : rig->animations[0].events)
        if (e.time >= lo && (e.time < hi || (inclusive && e.time == hi))) names.push_back(e.name);
    };
    if (wrapped) {
      add(from, 1, true);
      add(0, to, false);
    } else {
      add(from, to, false);
    }
    return names;
  };
  // A Late entry that found nothing between 0.1 and 0.9, freed and taken by Sorted:
  // Sorted's own "a" at 0.25 is in that span.
  state->SetAnimation(0, "Late", true);
  for (int i = 0; i < 5; ++i) state->Update(0.1f);
  ASSERT_EQ(heard, Log{"y"});
  state->SetAnimation(0, "Late", true);
  TrackEntry* e = state->SetAnimation(0, "Sorted", true);
  e->SetTrackTime(0.2f);
  heard.clear();
  state->Update(0.1f);
  EXPECT_EQ(heard, Log{"a"});

  uint32_t seed = 7;
  auto step = [&] {
    seed = seed * 1664525u + 1013904223u;
    return 0.001f + static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 0.09f;
  };
  int reported = 0;
  for (int i = 0; i < 400; ++i) {
    if (i == 150) e->SetTrackTime(0.1f);  // back before "a", which must come again
    if (i == 250) e->SetTrackTime(0.5f);  // onto "m1" and "m2": the next step has both
    const float from = e->AnimationTime();
    heard.clear();
    completes = 0;
    state->Update(step());
    EXPECT_EQ(heard, expected(from, e->AnimationTime(), completes > 0)) << "step " << i << " from " << from;
    reported += static_cast<int>(heard.size());
  }
  EXPECT_GT(reported, 60);

  // A queued entry starts in the step whose track time reaches its delay.
  state->SetAnimation(0, "Sorted", true);
  TrackEntry* next = state->AddAnimation(0, "Next", true, 0.4f);
  for (int i = 0; i < 10 && state->GetCurrent(0) != next; ++i) {
    TrackEntry* current = state->GetCurrent(0);
    const float before = current->TrackTime();
    state->Update(0.05f);
    EXPECT_EQ(state->GetCurrent(0) == next, before + 0.05f >= 0.4f) << before;
  }
  EXPECT_EQ(state->GetCurrent(0), next);
}

TEST(RigDataReadTest, AnimationsWithSortedEventsAndClampedTimes) {
  auto data = ReadSkeletonData(R"({"bones": [], "animations": [{"name": "A", "duration": 1,
      "events": [{"name": "late", "time": 5}, {"name": "early", "time": -1, "string": "s", "float": 0.5}]}]})");
  ASSERT_TRUE(data);
  const AnimationData* a = data->FindAnimation("A");
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->events.size(), 2u);
  EXPECT_EQ(a->events[0].name, "early");
  EXPECT_EQ(a->events[0].time, 0);
  EXPECT_EQ(a->events[0].stringValue, "s");
  EXPECT_EQ(a->events[1].time, 1);
  EXPECT_EQ(data->FindAnimation("B"), nullptr);
}

}  // namespace
