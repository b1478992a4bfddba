#include "state/progression/GachaDataController.h"

#include "state/player/StateOrderLog.h"
#include "store/groups/StatusGroups.h"

namespace Orvane {

namespace {
constexpr GachaType kGachaTypes[] = {GachaType::WeaponArmor, GachaType::SpecialMove, GachaType::Tactics,
                                     GachaType::Guardian};
}  // namespace

void GachaData::Lottery(int32_t count) {
  saveData_->SetCount(saveData_->Count() + count);
  OnLottery.Invoke(count);
}

GachaDataController::GachaDataController() {
  StateOrderLog::Record(StateOrderLog::Step::Create, "GachaDataController");
}

void GachaDataController::Initialize(ReincarnationController& /*reincarnationController*/,
                                     StageDataController& /*stageDataController*/, bool /*isReincarnation*/,
                                     SpecialStatusData* /*gachaCountUpData1*/, SpecialStatusData* /*gachaCountUpData2*/,
                                     SpecialStatusData* /*gachaLevelBoostData*/) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "GachaDataController");
  const Data::GachaSaveDataList saved = Data::DataStore::Gacha::LoadGachaDataList();
  gachaDataList_.clear();
  for (GachaType type : kGachaTypes) {
    std::shared_ptr<Data::GachaSaveData> row;
    for (const auto& s : saved) {
      if (s && s->GachaType() == type) {
        row = s->Clone();
        break;
      }
    }
    if (!row) {
      if (type == GachaType::Guardian)
        row = std::make_shared<Data::GuardianGachaSaveData>(type);
      else
        row = std::make_shared<Data::NormalGachaSaveData>(type);
    }
    gachaDataList_.push_back(std::make_unique<GachaData>(row));
    gachaDataList_.back()->OnLottery.Add([this, type](int32_t count) {
      isDirty_ = true;
      OnLottery.Invoke(type, count);
    });
  }
  isDirty_ = false;
}

void GachaDataController::SaveGachaData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "GachaDataController");
  if (!isDirty_) return;
  Data::GachaSaveDataList list;
  for (const auto& g : gachaDataList_) list.push_back(g->SaveData());
  Data::DataStore::Gacha::SaveGachaDataList(list);
  isDirty_ = false;
}

GachaData* GachaDataController::GetGachaData(GachaType gachaType) {
  for (auto& g : gachaDataList_)
    if (g->GetGachaType() == gachaType) return g.get();
  return nullptr;
}

void GachaDataController::AddGachaCount(const std::map<GachaType, int32_t>& counts) {
  for (auto& g : gachaDataList_) {
    auto it = counts.find(g->GetGachaType());
    const int32_t add = it == counts.end() ? 0 : it->second;
    if (g->SaveData()->AddCount() == add) continue;
    g->SaveData()->SetAddCount(add);
    isDirty_ = true;
  }
}

}  // namespace Orvane
