/*
 * Turns a tap on a skill label into a popup. A click's screen point is resolved to a link id, the
 * id is looked up in the link table, and the entry's type decides which dialog the opener shows.
 * The opener is kept in a handle, set from outside or searched for when the label is enabled;
 * without an id, a table entry or an opener the tap does nothing.
 */
#include "ui/widgets/SkillText.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/ui/Graphics.h"
#include "ui/widgets/SkillDetailOpener.h"

namespace Orvane {

void SkillText::SetSkillDetailDialog(SkillDetailOpener* opener) { opener_ = opener; }
SkillDetailOpener* SkillText::GetSkillDetailDialog() const { return opener_.Get(); }

void SkillText::Awake() { GetTextLabelEx().SetRaycastTarget(true); }

void SkillText::OnEnable() {
  TextEx::OnEnable();
  if (opener_.Get()) return;
  if (auto* engine = platform::engine::Engine::Current())
    opener_ = engine->FindFirstObjectOfType<SkillDetailOpener>(true);
}

std::string SkillText::LinkAt(platform::engine::Vector2 screen) {
  using platform::ui::Canvas;
  const platform::ui::Camera* camera = nullptr;
  if (Canvas* canvas = Canvas::Of(GetGameObject())) {
    Canvas* root = canvas->RootCanvas();
    if (root && root->GetRenderMode() != Canvas::RenderMode::ScreenSpaceOverlay) camera = root->WorldCamera();
  }
  return GetTextLabelEx().FindIntersectingLink(screen, camera);
}

void SkillText::OnPointerClick(platform::ui::PointerEventData& e) {
  const std::string id = LinkAt(e.position);
  if (id.empty()) return;
  const LinkTable& table = FilledLinkNameList();
  const auto it = table.find(id);
  SkillDetailOpener* opener = opener_.Get();
  if (it == table.end() || !opener) return;
  const auto [type, number] = it->second;
  switch (type) {
    case LinkType::Status:
      opener->OpenDialog(number);
      break;
    case LinkType::SpecialMoveCategory:
      // The table gives a plain number whatever the type, so the cast is what picks the OpenDialog
      // overload; without it this would open the status popup.
      opener->OpenDialog(static_cast<SpecialMoveCategory>(number));
      break;
    case LinkType::KnowledgeType:
      opener->OpenDialog(static_cast<KnowledgeType>(number));
      break;
    case LinkType::ComradeType:
      opener->OpenDialog(static_cast<ComradeType>(number));
      break;
    case LinkType::SkillSpecialMove:
      opener->OpenDialogSkillSpecialMove();
      break;
  }
}

}  // namespace Orvane
