/*
 * Turns the custom tags of translated skill texts into rich-text links and, on a tap, opens the
 * popup that belongs to the tapped link. Both halves meet in the link id: the text builders write
 * a prefix plus a number, and a process-wide table maps that same string back to a kind and a
 * number. The table starts empty and is filled by the first tap that hits a link. A tap goes from
 * a screen point to a link id, through the table, to one of the dialog manager's calls; without a
 * manager or a table entry it does nothing.
 */
#include "state/characters/SkillText.h"

#include <regex>

#include "core/Localization.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/l10n/Format.h"
#include "platform/ui/Graphics.h"
#include "screens/hero/SkillDetailDialogManager.h"
#include "state/characters/SkillData.h"
#include "state/player/PlayerDataManager.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

namespace {

std::string Prefixed(std::string_view prefix, int32_t number) { return std::string(prefix) + std::to_string(number); }

// If the link format cannot be applied, the plain label comes back, so the text stays readable and
// loses just that link.
std::string LinkOf(const std::string& linkId, const std::string& label) {
  try {
    return platform::l10n::Format(SkillData::ValueLinkFormat, linkId, SkillData::ValueColor, label);
  } catch (const platform::l10n::FormatError&) {
    return label;
  }
}

std::string WithoutTags(const std::string& text) {
  static const std::regex tag("<.*?>");
  return std::regex_replace(text, tag, "");
}

// Replaces the first match of `pattern` until none is left. The search goes on after
// each replacement, so a label that itself holds a tag cannot make it run forever.
template <class Replace>
void ReplaceAll(std::string& text, const std::regex& pattern, Replace replace) {
  std::size_t from = 0;
  std::smatch match;
  while (from <= text.size() &&
         std::regex_search(text.cbegin() + static_cast<std::ptrdiff_t>(from), text.cend(), match, pattern)) {
    // The replacement, position and length are all read before `text` changes, because `match`
    // holds iterators into it that the replace invalidates.
    const std::string replacement = replace(match);
    // The match position counts from where the search began, so `from` is added: a match at 3 in a
    // search begun at 10 lies at 13.
    const std::size_t at = from + static_cast<std::size_t>(match.position(0));
    text.replace(at, static_cast<std::size_t>(match.length(0)), replacement);
    from = at + replacement.size();
  }
}

SkillText::LinkTable& Table() {
  static SkillText::LinkTable table;
  // Runs once, on the first call. Once this callback has emptied the table, the next tap on a link
  // fills it again.
  static const bool registered = platform::engine::ProcessState::Register("state.skill_link_table", [] { table.clear(); });
  (void)registered;
  return table;
}

}  // namespace

std::string SkillText::GetStatusLinkText(int32_t id) { return Prefixed(StatusLink, id); }
std::string SkillText::GetSpecialMoveCategoryLinkText(SpecialMoveCategory category) {
  return Prefixed(SpecialMoveCategoryLink, static_cast<int32_t>(category));
}
std::string SkillText::GetKnowledgeLinkText(KnowledgeType knowledge) {
  return Prefixed(KnowledgeTypeLink, static_cast<int32_t>(knowledge));
}
std::string SkillText::GetComradeLinkText(ComradeType comrade) {
  return Prefixed(ComradeTypeLink, static_cast<int32_t>(comrade));
}

// Three passes in a fixed order: status, category, granted moves. The status and granted passes
// strip the tags inside their own span to get the label, so a category tag within a status span is
// gone before the category pass looks for it. A status tag with 123 around the word Slash becomes
// link id Status_123 with label Slash.
std::string SkillText::GetLinkText(std::string_view input) {
  static const std::regex status("<Status=.*/Status>");
  static const std::regex statusTag("<Status=.*?>");
  static const std::regex nonDigit("[^0-9]");
  static const std::regex category("<SpecialMoveCategory=([0-9])>");
  static const std::regex granted("<SkillSpecialMove.*/SkillSpecialMove>");
  std::string text(input);
  ReplaceAll(text, status, [](const std::smatch& m) {
    const std::string whole = m.str(0);
    std::smatch tag;
    std::string digits;
    if (std::regex_search(whole, tag, statusTag)) digits = std::regex_replace(tag.str(0), nonDigit, "");
    // Digits beyond an int's range name no item; read them as 0 rather than fail.
    int32_t id = 0;
    // Nine digits reach 999999999 at most, which fits an int32_t, so std::stoi cannot throw here.
    // Any ten-digit number reads as 0, even 1000000000, which would fit.
    if (!digits.empty() && digits.size() <= 9) id = std::stoi(digits);
    return LinkOf(GetStatusLinkText(id), WithoutTags(whole));
  });
  ReplaceAll(text, category, [](const std::smatch& m) {
    // The pattern captures exactly one digit, so subtracting '0' gives its value: '3' becomes 3.
    const int32_t number = m.str(1)[0] - '0';
    return LinkOf(Prefixed(SpecialMoveCategoryLink, number),
                  Localization::GetText(LocalizeSheet::Define, "SpecialMoveCategory", number));
  });
  ReplaceAll(text, granted,
             [](const std::smatch& m) { return LinkOf(std::string(SkillSpecialMoveLink), WithoutTags(m.str(0))); });
  return text;
}

// Does not fill the table: before the first tap on a link the caller sees it empty.
const SkillText::LinkTable& SkillText::LinkNameList() { return Table(); }

// Ids are built with the same prefixes the text builders use, since the lookup compares whole
// strings. The enum loops start at 1, so number 0 of those kinds has no entry, and emplace keeps
// the first entry when an id repeats.
void SkillText::FillLinkNameList() {
  LinkTable& table = Table();
  for (int32_t n = 1; n <= static_cast<int32_t>(ComradeType::Comrade12); ++n)
    table.emplace(Prefixed(ComradeTypeLink, n), std::pair{LinkType::ComradeType, n});
  for (int32_t n = 1; n <= static_cast<int32_t>(SpecialMoveCategory::Magic); ++n)
    table.emplace(Prefixed(SpecialMoveCategoryLink, n), std::pair{LinkType::SpecialMoveCategory, n});
  for (int32_t n = 1; n <= static_cast<int32_t>(KnowledgeType::Dark); ++n)
    table.emplace(Prefixed(KnowledgeTypeLink, n), std::pair{LinkType::KnowledgeType, n});
  if (const Utility::MasterDataManager* master = PlayerDataManager::MasterData()) {
    auto add = [&table](const auto& rows) {
      for (const auto& row : rows) table.emplace(GetStatusLinkText(row.Id()), std::pair{LinkType::Status, row.Id()});
    };
    add(master->WeaponStatusMasterDataList());
    add(master->ArmorStatusMasterDataList());
    add(master->SpecialMoveStatusMasterDataList());
    add(master->TacticsStatusMasterDataList());
    add(master->SacredTreasureStatusMasterDataList());
    add(master->GuardianStatusMasterDataList());
  }
  table.emplace(std::string(SkillSpecialMoveLink), std::pair{LinkType::SkillSpecialMove, 0});
}

void SkillText::SetSkillDetailDialog(SkillDetailDialogManager* manager) { skillDetailDialogManager_ = manager; }
SkillDetailDialogManager* SkillText::GetSkillDetailDialog() const { return skillDetailDialogManager_.Get(); }

void SkillText::Awake() { GetTextLabelEx().SetRaycastTarget(true); }

void SkillText::OnEnable() {
  TextEx::OnEnable();
  // A manager that was set beforehand and still exists is kept; the scene search is just the
  // fallback.
  if (skillDetailDialogManager_.Get()) return;
  if (auto* engine = platform::engine::Engine::Current())
    skillDetailDialogManager_ = engine->FindFirstObjectOfType<SkillDetailDialogManager>(true);
}

std::string SkillText::LinkAt(platform::engine::Vector2 screen) {
  using platform::ui::Canvas;
  // Stays null for an overlay canvas and also when the label has no canvas or root canvas.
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
  if (Table().empty()) FillLinkNameList();
  const auto it = Table().find(id);
  SkillDetailDialogManager* manager = skillDetailDialogManager_.Get();
  if (it == Table().end() || !manager) return;
  const auto [type, number] = it->second;
  switch (type) {
    case LinkType::Status:
      manager->OpenDialog(number);
      break;
    case LinkType::SpecialMoveCategory:
      // The cast picks the overload. A bare number would go to the status overload and open the
      // popup of an unrelated id.
      manager->OpenDialog(static_cast<SpecialMoveCategory>(number));
      break;
    case LinkType::KnowledgeType:
      manager->OpenDialog(static_cast<KnowledgeType>(number));
      break;
    case LinkType::ComradeType:
      manager->OpenDialog(static_cast<ComradeType>(number));
      break;
    case LinkType::SkillSpecialMove:
      manager->OpenDialogSkillSpecialMove();
      break;
  }
}

}  // namespace Orvane
