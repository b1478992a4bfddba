/*
 * Shows a skill's conditions as rows of a check box and a label. SkillRequest starts with one row
 * and, for a skill with several conditions, adds copies of it as needed; SkillRequest::SetData
 * picks the rows to show and passes each its state and text. Rows are switched off rather than
 * destroyed, so a later skill uses them again.
 */
#include "ui/widgets/SkillRequest.h"

#include "platform/ui/Layout.h"
#include "state/characters/SkillContent.h"

namespace Orvane {

using platform::engine::GameObject;

namespace {
constexpr platform::engine::Vector2 kRowSize{860, 64};
constexpr float kBox = 48;
}  // namespace

SkillRequestContent* SkillRequestContent::Create(GameObject* parent, std::string achieveCheckBoxSprite,
                                                 std::string notAchieveCheckBoxSprite) {
  GameObject* go = GameObject::Create("SkillRequestContent", parent);
  go->AddComponent<platform::ui::RectTransform>()->SetSizeDelta(kRowSize);
  auto* box = GameObject::Create("CheckBox", go)->AddComponent<platform::ui::Image>();
  auto& boxRect = box->GetRectTransform();
  boxRect.SetSizeDelta({kBox, kBox});
  boxRect.SetAnchorMin({0, 0.5f});
  boxRect.SetAnchorMax({0, 0.5f});
  boxRect.SetAnchoredPosition({kBox / 2 + 4, 0});
  box->SetRaycastTarget(false);
  auto* tick = GameObject::Create("AchieveCheck", &box->GetGameObject())->AddComponent<platform::ui::Image>();
  tick->GetRectTransform().SetSizeDelta({kBox * 0.6f, kBox * 0.6f});
  tick->SetColor({0.1f, 0.55f, 0.15f, 1});
  tick->SetSprite("UI/AchieveCheck");
  tick->SetRaycastTarget(false);
  auto* label = GameObject::Create("SkillText", go)->AddComponent<Orvane::SkillText>();
  auto& labelRect = label->LabelRect();
  labelRect.SetAnchorMin({0, 0});
  labelRect.SetAnchorMax({1, 1});
  // The label stretches with the row but leaves 68 units for the box: a row 860 wide gives it 792,
  // and the shift by half of 68 puts the whole gap on the left.
  labelRect.SetSizeDelta({-(kBox + 20), 0});
  labelRect.SetAnchoredPosition({(kBox + 20) / 2, 0});
  label->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::MiddleLeft);
  label->SetFontSize(32);
  label->SetColor({0.95f, 0.95f, 0.95f, 1});

  auto* row = go->AddComponent<SkillRequestContent>();
  row->checkBoxImage_ = box;
  row->achieveCheckImage_ = tick;
  row->skillText_ = label;
  row->achieveCheckBoxSprite_ = std::move(achieveCheckBoxSprite);
  row->notAchieveCheckBoxSprite_ = std::move(notAchieveCheckBoxSprite);
  return row;
}

// Builds a fresh row through Create and then carries over the size, font size, text colour and
// opener. Other changes made to the source row are not copied.
SkillRequestContent* SkillRequestContent::CopyUnder(GameObject* parent) const {
  SkillRequestContent* copy = Create(parent, achieveCheckBoxSprite_, notAchieveCheckBoxSprite_);
  auto* from = const_cast<SkillRequestContent*>(this)->GetGameObject().GetComponent<platform::ui::RectTransform>();
  auto* to = copy->GetGameObject().GetComponent<platform::ui::RectTransform>();
  if (from && to) to->SetSizeDelta(from->SizeDelta());
  if (Orvane::SkillText* mine = skillText_.Get())
    if (Orvane::SkillText* theirs = copy->skillText_.Get()) {
      theirs->SetFontSize(mine->FontSize());
      theirs->SetColor(mine->Color());
      if (SkillDetailOpener* owner = mine->GetSkillDetailDialog()) theirs->SetSkillDetailDialog(owner);
    }
  return copy;
}

// The state shows in three places that must agree: the tick, the box's sprite and its colour.
// Absent parts are skipped.
void SkillRequestContent::SetData(bool isActive, const std::string& requestText) {
  if (platform::ui::Image* tick = achieveCheckImage_.Get()) tick->GetGameObject().SetActive(isActive);
  if (Orvane::SkillText* label = skillText_.Get()) label->SetRichText(requestText);
  if (platform::ui::Image* box = checkBoxImage_.Get()) {
    box->SetSprite(isActive ? achieveCheckBoxSprite_ : notAchieveCheckBoxSprite_);
    box->SetColor(isActive ? AchieveColor : NotAchieveColor);
  }
}

SkillRequest* SkillRequest::Create(GameObject* parent, std::string achieveCheckBoxSprite,
                                   std::string notAchieveCheckBoxSprite) {
  GameObject* go = GameObject::Create("SkillRequest", parent);
  go->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({kRowSize.x, kRowSize.y * 4});
  auto* layout = go->AddComponent<platform::ui::VerticalLayoutGroup>();
  layout->SetSpacing(8);
  layout->SetChildAlignment(platform::ui::TextAnchor::UpperLeft);
  SkillRequestContent* first = SkillRequestContent::Create(go, std::move(achieveCheckBoxSprite), std::move(notAchieveCheckBoxSprite));
  auto* view = go->AddComponent<SkillRequest>();
  // SetData needs this row, as it copies the front row when it runs short.
  view->SetSkillRequestContentList({first});
  return view;
}

// Replaces the list only; rows dropped from it are neither hidden nor destroyed.
void SkillRequest::SetSkillRequestContentList(std::vector<SkillRequestContent*> rows) {
  skillRequestContentList_.clear();
  for (SkillRequestContent* row : rows) skillRequestContentList_.emplace_back(row);
}

// Leaves out rows whose handle is empty, so a position here can differ from the one in the stored
// list.
std::vector<SkillRequestContent*> SkillRequest::SkillRequestContentList() const {
  std::vector<SkillRequestContent*> rows;
  for (const auto& row : skillRequestContentList_)
    if (SkillRequestContent* r = row.Get()) rows.push_back(r);
  return rows;
}

// The content must have skill data, as the pointer is used without a test. A skill without
// conditions hides the whole view.
void SkillRequest::SetData(const SkillContent& skillContent) {
  const SkillData& line = *skillContent.GetSkillData();
  const auto& requests = line.RequestTextList();
  if (requests.empty()) {
    GetGameObject().SetActive(false);
    return;
  }
  GetGameObject().SetActive(true);
  std::vector<SkillRequestContent*> rows = SkillRequestContentList();
  if (rows.empty()) return;
  // All rows go off first: after a skill with three conditions, one with two would otherwise leave
  // the third row showing.
  for (SkillRequestContent* row : rows) row->GetGameObject().SetActive(false);
  if (const auto* multi = dynamic_cast<const MultiRequestSkillContent*>(&skillContent)) {
    for (size_t i = 0; i < requests.size(); ++i) {
      // Rows are added one at a time, so the copy's place in rows is i. It also joins the stored
      // list, where the next call finds it.
      if (rows.size() <= i) {
        SkillRequestContent* copy = rows.front()->CopyUnder(rows.front()->GetGameObject().Parent());
        skillRequestContentList_.emplace_back(copy);
        rows.push_back(copy);
      }
      rows[i]->GetGameObject().SetActive(true);
      // A condition is matched to its sub-content by id and the first match decides; without a
      // match it counts as not met.
      bool holds = false;
      for (const auto& sub : multi->SkillContentList())
        if (sub && sub->Id == requests[i].first) {
          holds = sub->IsContentValidity();
          break;
        }
      rows[i]->SetData(holds, requests[i].second);
    }
    return;
  }
  // Other skills use one row, with the joint text and the validity of the skill as a whole,
  // however many requests are listed.
  rows.front()->GetGameObject().SetActive(true);
  rows.front()->SetData(skillContent.IsContentValidity(), line.RequestText());
}

}  // namespace Orvane
