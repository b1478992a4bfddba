/*
 * Sets up one self-contained scene around a single tactic: its name, its skill lines as one text,
 * and the conditions of one line ticked against a fixed hero. BuildScene makes the canvas and
 * calls Build once; Build then works in order of need, first the master data, next the channels,
 * the dialog queue and the popup owner, then the tactic, and last the views that read them. The
 * views keep pointers into what was built before them, so the order of both building and release
 * matters.
 */
#include "screens/hero/SkillTextCheck.h"

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Stretch.h"
#include "state/player/PlayerDataManager.h"
#include "store/master/MasterDataKind.h"

namespace Orvane::SkillTextCheck {

using platform::engine::GameObject;
using platform::ui::Stretch;

namespace {

// A linear search by id. The result points into the master list and is not owned by the caller; an
// unknown id gives null, which both callers check.
const Data::SkillRequestMasterData* RequestRow(const Utility::MasterDataManager& master, int32_t id) {
  for (const auto& row : master.SkillRequestMasterDataList())
    if (row.Id() == id) return &row;
  return nullptr;
}

}  // namespace

// Runs once, called by BuildScene rather than by the engine. Without the tactic's master row it
// stops halfway: queue and popup owner exist by then, while the tactic, the label and the request
// view stay empty, so their getters give null.
void SkillTextCheckManager::Build() {
  // The game reads its master tables on the title scene; this scene may be opened first.
  master_ = std::make_unique<ScopedMasterData>(
      [](const Utility::MasterDataManager& m) { return !m.TacticsStatusMasterDataList().empty(); });
  const Utility::MasterDataManager* master = &master_->Get();

  GameObject& root = GetGameObject();
  auto* channels = root.AddComponent<ChannelButtonManager>();
  channels->ForceChangeChannel(ChannelType::LevelUpStatus);

  auto* back = GameObject::Create("Background", &root)->AddComponent<platform::ui::Image>();
  Stretch(back->GetRectTransform());
  back->SetColor({0.12f, 0.14f, 0.2f, 1});
  back->SetRaycastTarget(false);

  GameObject* content = GameObject::Create("Content", &root);
  Stretch(*content->AddComponent<platform::ui::RectTransform>());
  GameObject* dialogLayer = GameObject::Create("DialogLayer", &root);
  Stretch(*dialogLayer->AddComponent<platform::ui::RectTransform>());

  queue_ = std::make_unique<TaskDialogManager>();
  queue_->Initialize(channels, nullptr, dialogLayer, MainGame::Reference<bool>([] { return true; }));
  auto* details = GameObject::Create("SkillDetailDialogManager", &root)->AddComponent<SkillDetailDialogManager>();
  details->Initialize(nullptr);
  // Registered with the queue before a text can open a popup, so the queue hears of the first
  // opening too.
  queue_->AddDialog(DialogType::SkillDetail, details);
  details_ = details;

  const Data::TacticsStatusMasterData* row = nullptr;
  for (const auto& r : master->TacticsStatusMasterDataList())
    if (r.Id() == TacticId) row = &r;
  if (!row) {
    platform::engine::Log::Error("the tactic " + std::to_string(TacticId) + " is not in the master data");
    return;
  }
  Data::TacticsStatusSaveData save;
  save.SetId(TacticId);
  save.SetLevel(TacticLevel);
  save.SetQuantity(1);
  tactic_ = std::make_unique<TacticsStatusData>(*row, save, nullptr);

  auto* title = GameObject::Create("TacticName", content)->AddComponent<TextEx>();
  title->LabelRect().SetSizeDelta({900, 100});
  title->LabelRect().SetAnchoredPosition({0, 700});
  title->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::MiddleCenter);
  title->GetTextLabelEx().SetRaycastTarget(false);
  title->SetColor({0.95f, 0.95f, 0.95f, 1});
  title->SetFontSize(56);
  title->SetText(tactic_->MasterData().Name());

  auto* label = GameObject::Create("TacticSkillText", content)->AddComponent<SkillText>();
  label->LabelRect().SetSizeDelta({900, 560});
  label->LabelRect().SetAnchoredPosition({0, 320});
  label->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::UpperLeft);
  label->SetColor({0.95f, 0.95f, 0.95f, 1});
  label->SetFontSize(36);
  std::string text;
  // The break goes in front of a line and is left out while the text is still empty: three lines
  // give two breaks, with none at either end.
  for (const auto& line : tactic_->TacticsSkillDataList())
    text += (text.empty() ? "" : "\n") + line->GetSkillText();
  label->SetRichText(text);
  label_ = label;

  // The multi-request line's conditions, each read against the fixture hero.
  const TacticsSkillData* requestLine = nullptr;
  for (const auto& line : tactic_->TacticsSkillDataList())
    if (line->SkillNumber() == RequestLineNumber) requestLine = line.get();
  // Null when the tactic has no line of that number or the line's request id has no row; content_
  // then stays empty and the request view gets no data below.
  const Data::SkillRequestMasterData* multi = requestLine ? RequestRow(*master, requestLine->SkillRequestId()) : nullptr;
  if (multi) {
    std::vector<std::shared_ptr<SkillContent>> subs;
    // An id without a row is skipped, so the content can hold fewer conditions than the list
    // names. Each condition keeps pointers to hero_ and to the line owned by tactic_, so both must
    // outlive content_.
    for (int32_t id : multi->MultiRequestIdList())
      if (const Data::SkillRequestMasterData* sub = RequestRow(*master, id))
        subs.push_back(std::make_shared<HeroStatusRequestSkillContentT<FixtureHero>>(&hero_, requestLine, id, sub));
    content_ = std::make_shared<MultiRequestSkillContent>(std::move(subs), requestLine, multi->Id());
  }
  SkillRequest* request = SkillRequest::Create(content, SkillRequest::DialogAchieveCheckBoxSprite,
                                                 SkillRequest::DialogNotAchieveCheckBoxSprite);
  auto& requestRect = *request->GetGameObject().GetComponent<platform::ui::RectTransform>();
  requestRect.SetAnchoredPosition({0, -420});
  for (SkillRequestContent* r : request->SkillRequestContentList())
    if (SkillText* t = r->GetSkillText()) t->SetSkillDetailDialog(details);
  if (content_) request->SetData(*content_);
  request_ = request;
}

// The queue goes first, while the master data it was built after is still there.
void SkillTextCheckManager::OnDestroy() {
  queue_.reset();
  master_.reset();
}

void BuildScene(platform::engine::Scene&) {
  GameObject* root = GameObject::Create("SkillTextCanvas");
  Stretch(*root->AddComponent<platform::ui::RectTransform>());
  root->AddComponent<platform::ui::Canvas>();
  root->AddComponent<SkillTextCheckManager>()->Build();
}

}  // namespace Orvane::SkillTextCheck
