// The request view over hand-made lines and contents: hidden without conditions, rows
// copied from the first as a multi request needs and kept hidden for later skills,
// ticks from each condition whether or not the owner grants the skill, and the box's
// sprite and tint per state.
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Stretch.h"
#include "state/characters/SkillContent.h"
#include "state/characters/SkillFixture.h"
#include "ui/widgets/SkillRequest.h"

namespace skill_test {
namespace {

// A condition that holds or not as the test says.
class Fixed : public SkillContent {
 public:
  Fixed(const SkillData* line, int32_t id, bool holds) : SkillContent(line, id), holds_(holds) {}
  bool IsContentValidity() const override { return holds_; }

 private:
  bool holds_;
};

class SkillRequestViewTest : public SkillTest {
 protected:
  void SetUp() override {
    SkillTest::SetUp();
    std::vector<Row> rows = Rows();
    Row three = MakeRow(9, SkillRequestType::MultiRequest, 0);
    three.g = {1, 3, 7};
    rows.push_back(three);
    SetRows(rows);
    auto* canvas = platform::engine::GameObject::Create("Canvas");
    platform::ui::Stretch(*canvas->AddComponent<platform::ui::RectTransform>());
    canvas->AddComponent<platform::ui::Canvas>();
    view = SkillRequest::Create(canvas, "Box/On", "Box/Off");
  }
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (auto* row : view->SkillRequestContentList()) shown.push_back(row->GetGameObject().ActiveSelf());
    return shown;
  }
  SkillRequest* view = nullptr;
};

TEST_F(SkillRequestViewTest, ALineWithoutConditionsOrWithOnlyAPerCountOneHidesTheView) {
  Line none(1, 5);
  Line perCount(1, 5, 2);
  ASSERT_TRUE(perCount.RequestTextList().empty());
  for (const Line* line : {&none, &perCount}) {
    Line shown(1, 5, 1);
    view->SetData(Fixed(&shown, 1, true));
    ASSERT_TRUE(view->GetGameObject().ActiveSelf());
    view->SetData(Fixed(line, line->SkillRequestId(), true));
    EXPECT_FALSE(view->GetGameObject().ActiveSelf()) << line->SkillRequestId();
  }
}

TEST_F(SkillRequestViewTest, AMultiRequestCopiesRowsAndALaterSingleConditionShowsOnlyTheFirst) {
  // The owner does not grant the skill: the ticks still follow the conditions.
  Line line(1, 5, 9, /*validity=*/false);
  const auto& texts = line.RequestTextList();
  ASSERT_EQ(texts.size(), 3u);
  std::vector<std::shared_ptr<SkillContent>> subs{std::make_shared<Fixed>(&line, 3, false),
                                                  std::make_shared<Fixed>(&line, 1, true),
                                                  std::make_shared<Fixed>(&line, 7, true)};
  MultiRequestSkillContent multi(subs, &line, 9);
  view->SetData(multi);
  auto rows = view->SkillRequestContentList();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
  // Rows follow the map's order; each tick is the sub content with the entry's id.
  const bool holds[] = {true, false, true};  // ids 1, 3, 7
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i]->GetGameObject().Parent(), rows[0]->GetGameObject().Parent());
    EXPECT_EQ(rows[i]->GetSkillText()->RichText(), texts[i].second);
    EXPECT_EQ(rows[i]->AchieveCheckImage()->GetGameObject().ActiveSelf(), holds[i]);
    EXPECT_EQ(rows[i]->CheckBoxImage()->Sprite(), holds[i] ? "Box/On" : "Box/Off");
    const auto c = rows[i]->CheckBoxImage()->GetColor();
    if (holds[i]) {
      EXPECT_FLOAT_EQ(c.g, 234.0f / 255.0f);
      EXPECT_FLOAT_EQ(c.b, 0);
    } else {
      EXPECT_FLOAT_EQ(c.g, 1);
      EXPECT_FLOAT_EQ(c.b, 1);
    }
  }

  Line single(1, 5, 1);
  view->SetData(Fixed(&single, 1, false));
  EXPECT_EQ(view->SkillRequestContentList().size(), 3u);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(rows[0]->GetSkillText()->RichText(), single.RequestText());
  EXPECT_FALSE(rows[0]->AchieveCheckImage()->GetGameObject().ActiveSelf());
  EXPECT_EQ(rows[0]->CheckBoxImage()->Sprite(), "Box/Off");

  // The kept rows serve the next multi request; none are added.
  view->SetData(multi);
  EXPECT_EQ(view->SkillRequestContentList().size(), 3u);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
}

}  // namespace
}  // namespace skill_test
