#include "screens/hero/SkillDetailDialogManager.h"

#include "core/Define.h"
#include "core/Localization.h"
#include "shell/TaskDialogManager.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"
#include "state/characters/SkillData.h"
#include "state/player/PlayerDataManager.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

using platform::engine::GameObject;

namespace {

// A master skill row at its base value, granted, without its request.
class RowLine final : public SkillData {
 public:
  RowLine(const Data::SkillMasterData& row, float value) : row_(row), value_(value) { Initialize(); }
  Orvane::SkillType GetSkillType() const override { return row_.Skill(); }
  int32_t StatusId() const override { return row_.StatusId(); }
  SpecialMoveType SkillSpecialMove() const override { return row_.SkillSpecialMove(); }
  SpecialMoveCategory SkillSpecialMoveCategory() const override { return row_.SkillSpecialMoveCategory(); }
  KnowledgeType SkillKnowledge() const override { return row_.SkillKnowledge(); }
  float Value() const override { return value_; }
  bool IsValidity() const override { return true; }

 private:
  const Data::SkillMasterData& row_;
  float value_;
};

template <class Rows>
void AddLines(const Rows& rows, std::vector<std::string>& lines) {
  for (const auto& row : rows) lines.push_back(RowLine(row, row.BaseValue()).GetSkillText());
}

template <class Rows>
const auto* RowOf(const Rows& rows, int32_t id) {
  for (const auto& row : rows)
    if (row.Id() == id) return &row;
  return static_cast<decltype(&*rows.begin())>(nullptr);
}

std::string ComradeName(const Utility::MasterDataManager& master, ComradeType type) {
  for (const auto& row : master.ComradeStatusMasterDataList())
    if (row.Type() == type) return row.Name();
  return {};
}

}  // namespace

SkillDetailDialog* SkillDetailDialog::Create(GameObject* parent) {
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "SkillDetailDialog", {900, 900});
  auto* dialog = frame.root.Object().AddComponent<SkillDetailDialog>();
  dialog->title_ = frame.titleText;
  Kit::Label(frame.body, {}, Kit::TextStyle::Body, Kit::TextAnchor::UpperLeft).Into(dialog->body_);
  frame.Bind(*dialog);
  frame.root.Active(false);
  return dialog;
}

void SkillDetailDialog::SetContents(const std::string& title, const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += (joined.empty() ? "" : "\n") + line;
  if (TextEx* t = title_.Get()) t->SetRichText(title);
  if (TextEx* b = body_.Get()) b->SetRichText(joined);
}

void SkillDetailDialogManager::Initialize(TaskDialogManager* taskDialogManager) {
  taskDialogManager_ = taskDialogManager;
  if (taskDialogManager_)
    taskDialogManager_->AddPrefabDialog(DialogType::SkillDetail,
                                        [](GameObject* parent) -> ITaskDialog* { return SkillDetailDialog::Create(parent); });
}

void SkillDetailDialogManager::OpenDialog(int32_t id) { Queue({Kind::Status, id}); }
void SkillDetailDialogManager::OpenDialog(SpecialMoveCategory category) {
  Queue({Kind::SpecialMoveCategory, static_cast<int32_t>(category)});
}
void SkillDetailDialogManager::OpenDialog(KnowledgeType knowledge) {
  Queue({Kind::KnowledgeType, static_cast<int32_t>(knowledge)});
}
void SkillDetailDialogManager::OpenDialog(ComradeType comrade) { Queue({Kind::ComradeType, static_cast<int32_t>(comrade)}); }
void SkillDetailDialogManager::OpenDialogSkillSpecialMove() { Queue({Kind::SkillSpecialMove, 0}); }

void SkillDetailDialogManager::Queue(Request request) {
  if (!taskDialogManager_) return;
  requests_.push_back(request);
  taskDialogManager_->OpenPrefabDialog<SkillDetailDialog>(DialogType::SkillDetail, nullptr, [request](SkillDetailDialog* d) {
    const Contents contents = ContentsOf(request);
    d->SetContents(contents.title, contents.lines);
    d->OpenDialog();
  });
}

SkillDetailDialogManager::Contents SkillDetailDialogManager::ContentsOf(Request request) {
  Contents c;
  const Utility::MasterDataManager* master = PlayerDataManager::MasterData();
  if (!master) return c;
  const int32_t n = request.number;
  switch (request.kind) {
    case Kind::Status:
      switch (Define::GetItemKind(n)) {
        case ItemKind::Weapon:
          if (const auto* row = RowOf(master->WeaponStatusMasterDataList(), n)) c.title = row->Name();
          break;
        case ItemKind::Armor:
          if (const auto* row = RowOf(master->ArmorStatusMasterDataList(), n)) c.title = row->Name();
          break;
        case ItemKind::SpecialMove:
          if (const auto* row = RowOf(master->SpecialMoveStatusMasterDataList(), n)) {
            c.title = row->Name();
            c.lines.push_back(row->Description());
          }
          break;
        case ItemKind::Tactics:
          if (const auto* row = RowOf(master->TacticsStatusMasterDataList(), n)) {
            c.title = row->Name();
            AddLines(row->SkillDataList(), c.lines);
          }
          break;
        case ItemKind::Guardian:
          if (const auto* row = RowOf(master->GuardianStatusMasterDataList(), n)) {
            c.title = Data::GuardianStatusMasterData::GetName(n);
            AddLines(row->GuardianSkillMasterDataList(), c.lines);
          }
          break;
        case ItemKind::SacredTreasure:
          if (const auto* row = RowOf(master->SacredTreasureStatusMasterDataList(), n)) {
            c.title = row->Name();
            AddLines(row->SacredTreasureMasterDataList(), c.lines);
          }
          break;
        default:
          break;
      }
      break;
    case Kind::SpecialMoveCategory: {
      c.title = Localization::GetText(LocalizeSheet::Define, "SpecialMoveCategory", n);
      const auto category = static_cast<SpecialMoveCategory>(n);
      for (const auto& row : master->SpecialMoveStatusMasterDataList())
        for (SpecialMoveCategory k : row.CategoryList())
          if (k == category) c.lines.push_back(row.Name());
      break;
    }
    case Kind::KnowledgeType: {
      c.title = Localization::GetText(LocalizeSheet::Define, "Knowledge", n);
      const auto knowledge = static_cast<KnowledgeType>(n);
      for (const auto& comrade : master->ComradeStatusMasterDataList())
        for (const auto& k : comrade.KnowledgeDataList())
          if (k.Knowledge() == knowledge) c.lines.push_back(RowLine(k, k.BaseValue()).GetSkillText());
      break;
    }
    case Kind::ComradeType: {
      const auto type = static_cast<ComradeType>(n);
      c.title = ComradeName(*master, type);
      for (const auto& comrade : master->ComradeStatusMasterDataList())
        if (comrade.Type() == type) AddLines(comrade.KnowledgeDataList(), c.lines);
      break;
    }
    case Kind::SkillSpecialMove:
      // The moves no one can own as items are the ones skills grant.
      for (const auto& row : master->SpecialMoveStatusMasterDataList())
        if (!row.IsItem()) {
          c.title += (c.title.empty() ? "" : ", ") + row.Name();
          c.lines.push_back(row.Description());
        }
      break;
  }
  return c;
}

}  // namespace Orvane
