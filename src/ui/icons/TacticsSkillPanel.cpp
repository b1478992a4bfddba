/*
 * Builds one skill row and fills it from a tactic's data. Create assembles the child objects and
 * passes them to SetParts, and SetData then writes a row's content into them. Two separate
 * questions shape the result: whether the tactic's level opens the row, which drives the lock, and
 * whether the row is in force, which the caller decides and which drives the arrows, star and
 * frame.
 */
#include "ui/icons/TacticsSkillPanel.h"

#include "core/Define.h"
#include "shell/TextEx.h"
#include "state/characters/SkillContent.h"
#include "ui/widgets/SkillRequest.h"
#include "ui/widgets/SkillText.h"
#include "state/characters/TacticsStatusController.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

using platform::engine::GameObject;

namespace {

// Raycasts are off so that the row's pictures do not take pointer events.
platform::ui::Image* Picture(GameObject* parent, const std::string& name, platform::engine::Vector2 size,
                             platform::engine::Vector2 at) {
  auto* image = GameObject::Create(name, parent)->AddComponent<platform::ui::Image>();
  image->GetRectTransform().SetSizeDelta(size);
  image->GetRectTransform().SetAnchoredPosition(at);
  image->SetRaycastTarget(false);
  return image;
}

}  // namespace

TacticsSkillPanel* TacticsSkillPanel::Create(const std::string& name, GameObject* parent) {
  GameObject* root = GameObject::Create(name, parent);
  root->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({900, 160});
  Parts parts;
  parts.skillFrameImage = Picture(root, "SkillFrame", {900, 160}, {});
  parts.frontArrow = Picture(root, "FrontArrow", {24, 40}, {-430, 90});
  parts.selfArrow = Picture(root, "SelfArrow", {24, 40}, {-430, 0});
  GameObject* star = &Picture(root, "Star", {48, 48}, {-380, 0})->GetGameObject();
  // A child of the star at the same size, so showing it covers the star completely.
  parts.starCover = Picture(star, "StarCover", {48, 48}, {0, 0});
  parts.skillRequest = SkillRequest::Create(root, "Box/On", "Box/Off");
  auto* text = GameObject::Create("SkillText", root)->AddComponent<SkillText>();
  text->LabelRect().SetSizeDelta({640, 120});
  text->LabelRect().SetAnchoredPosition({60, 0});
  parts.skillText = text;
  auto* lock = Picture(root, "LockOverlap", {900, 160}, {});
  lock->SetColor({0, 0, 0, 0.6f});
  parts.lockOverlap = &lock->GetGameObject();
  GameObject* position = GameObject::Create("LevelOpenTextPosition", root);
  // The level label hangs under this object, so switching the object off hides the label too.
  parts.levelOpenTextPosition = position->AddComponent<platform::ui::RectTransform>();
  parts.levelOpenTextPosition->SetSizeDelta({200, 60});
  auto* level = GameObject::Create("LevelOpenText", position)->AddComponent<TextEx>();
  level->LabelRect().SetSizeDelta({200, 60});
  parts.levelOpenText = level;
  auto* panel = root->AddComponent<TacticsSkillPanel>();
  // SetParts overwrites the sprite names as well, so the component's defaults are copied into the
  // parts first; otherwise empty names would replace them.
  parts.activeSkillFrameSprite = panel->activeSkillFrameSprite_;
  parts.inactiveSkillFrameSprite = panel->inactiveSkillFrameSprite_;
  panel->SetParts(parts);
  return panel;
}

void TacticsSkillPanel::SetParts(const Parts& parts) {
  skillRequest_ = parts.skillRequest;
  skillText_ = parts.skillText;
  lockOverlap_ = parts.lockOverlap;
  levelOpenTextPosition_ = parts.levelOpenTextPosition;
  levelOpenText_ = parts.levelOpenText;
  frontArrow_ = parts.frontArrow;
  selfArrow_ = parts.selfArrow;
  starCover_ = parts.starCover;
  skillFrameImage_ = parts.skillFrameImage;
  activeSkillFrameSprite_ = parts.activeSkillFrameSprite;
  inactiveSkillFrameSprite_ = parts.inactiveSkillFrameSprite;
}

// For level 30 the sized label is followed directly by "30", with no space. The result contains
// markup, which is why SetData passes it to SetRichText.
std::string TacticsSkillPanel::LevelOpenText(int openLevel) {
  return Define::SizeHtmlText(ScriptLocalization::Common::Lv(), 10) + std::to_string(openLevel);
}

// Safe to call again for another row, since lock, cover, colours and frame are set both ways each
// time.
void TacticsSkillPanel::SetData(int level, const TacticsStatusData& tactics, int number, bool isFrontValidity,
                                bool isValidity) {
  const int openLevel = tactics.GetTacticsRequestOpenLevel(number);
  if (SkillRequest* request = skillRequest_.Get())
    if (std::shared_ptr<SkillContent> content = tactics.GetSkillContent(number)) request->SetData(*content);
  if (SkillText* text = skillText_.Get()) text->SetRichText(tactics.GetSkillText(number));
  // The opening level itself counts as open: with openLevel 3, level 2 is locked and level 3 is
  // not.
  const bool locked = level < openLevel;
  if (GameObject* lock = lockOverlap_.Get()) lock->SetActive(locked);
  if (platform::ui::RectTransform* position = levelOpenTextPosition_.Get()) position->GetGameObject().SetActive(locked);
  if (platform::ui::Image* cover = starCover_.Get()) cover->GetGameObject().SetActive(!isValidity);
  // The two arrows can differ. When the earlier rows are in force but this one is not, the front
  // arrow is active, the self arrow inactive and the star covered.
  if (platform::ui::Image* arrow = frontArrow_.Get()) arrow->SetColor(isFrontValidity ? ActiveColor : InactiveColor);
  if (platform::ui::Image* arrow = selfArrow_.Get()) arrow->SetColor(isValidity ? ActiveColor : InactiveColor);
  if (TextEx* text = levelOpenText_.Get()) text->SetRichText(LevelOpenText(openLevel));
  if (platform::ui::Image* frame = skillFrameImage_.Get()) {
    // Sprite and tint change together, so a row that loses its force also loses the active tint.
    frame->SetSprite(isValidity ? activeSkillFrameSprite_ : inactiveSkillFrameSprite_);
    frame->SetColor(isValidity ? ActiveSkillFrameColor : platform::engine::Color{1, 1, 1, 1});
  }
}

}  // namespace Orvane
