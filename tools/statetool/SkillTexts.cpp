/*
 * Turns the skill-carrying master rows into granted skill lines and reports, first, how each reads
 * in one language and then what is missing in each shipped language. SkillRows flattens the tables
 * into labelled rows, RowLine presents a row as SkillData, and Lacks lists the empty names, texts
 * and request texts. SkillTextsReport drives them and joins the result. They share the localizer's
 * current language: a line's getters take no language argument, so the language has to be switched
 * before a line is built and read, and it is put back at the end.
 */
#include "SkillTexts.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "platform/l10n/Localizer.h"
#include "state/characters/SkillData.h"
#include "store/master/MasterDataManager.h"

namespace statetool {

namespace {

using namespace Orvane;

// One skill-carrying master row: where it sits and what its line is made of.
struct SkillRow {
  // Label for the report, made of the table and the entry's id. The skill id is added when the
  // line is printed.
  std::string where;
  // Borrowed from the master data, never owned, so the manager must stay alive and unchanged while
  // the rows are in use.
  const Data::SkillMasterData* row;
  // Kept apart from the row because the tables name their value differently (BaseValue,
  // RisingValue, Value or a list).
  float value;
  // 0 where the table's rows carry no request id.
  int32_t requestId;
};

// A line of a master row at a fixed value, granted.
class RowLine : public SkillData {
 public:
  RowLine(const Data::SkillMasterData& row, float value, int32_t requestId)
      : row_(row), value_(value), requestId_(requestId) {
    // Called in the body, after the members are set: virtual calls made during this constructor
    // already reach the overrides below, and those read row_, value_ and requestId_.
    Initialize();
  }
  Orvane::SkillType GetSkillType() const override { return row_.Skill(); }
  int32_t StatusId() const override { return row_.StatusId(); }
  SpecialMoveType SkillSpecialMove() const override { return row_.SkillSpecialMove(); }
  SpecialMoveCategory SkillSpecialMoveCategory() const override { return row_.SkillSpecialMoveCategory(); }
  KnowledgeType SkillKnowledge() const override { return row_.SkillKnowledge(); }
  float Value() const override { return value_; }
  bool IsValidity() const override { return true; }
  int32_t SkillRequestId() const override { return requestId_; }

 private:
  const Data::SkillMasterData& row_;
  float value_;
  int32_t requestId_;
};

// Appends table after table in a fixed order, which is also the order of the report. Nested tables
// give one row per skill, so a tactic with three skills yields three rows sharing an id and told
// apart by their number.
std::vector<SkillRow> SkillRows(const Utility::MasterDataManager& m) {
  std::vector<SkillRow> rows;
  for (const auto& t : m.TacticsStatusMasterDataList())
    for (const auto& s : t.SkillDataList())
      rows.push_back({fmt::format("TacticsStatus {} number {}", t.Id(), s.SkillNumber()), &s, s.BaseValue(), 0});
  for (const auto& g : m.GuardianStatusMasterDataList())
    for (const auto& s : g.GuardianSkillMasterDataList())
      rows.push_back({fmt::format("GuardianStatus {}", g.Id()), &s, s.BaseValue(), s.SkillRequestId()});
  for (const auto& t : m.SacredTreasureStatusMasterDataList())
    for (const auto& s : t.SacredTreasureMasterDataList())
      rows.push_back({fmt::format("SacredTreasureStatus {}", t.a), &s, s.BaseValue(), 0});
  for (const auto& c : m.ComradeStatusMasterDataList())
    for (const auto& k : c.KnowledgeDataList())
      rows.push_back({fmt::format("ComradeStatus {} knowledge", static_cast<int32_t>(c.Type())), &k, k.BaseValue(), 0});
  for (const auto& k : m.KizunaBoostMasterDataList())
    rows.push_back({fmt::format("KizunaBoosts {}", k.Id()), &k, k.BaseValue(), 0});
  for (const auto& t : m.TrainingMasterDataList())
    rows.push_back({fmt::format("TrainingData {}", t.Id()), &t, t.RisingValue(), 0});
  for (const auto& h : m.HiddenTreasureStatusMasterDataList())
    for (const auto& s : h.SkillList())
      rows.push_back({fmt::format("HiddenTreasureStatus {}", h.Id()), &s, s.BaseValue(), h.SkillRequestId()});
  for (const auto& r : m.RankingBattleMasterDataList())
    rows.push_back({fmt::format("RankingBattleData {}", static_cast<int32_t>(r.Ranking())), &r, r.Value(), 0});
  for (const auto& r : m.RankingSkillMasterDataList()) {
    // Each ranking skill has two sides and gives two rows, the positive one first.
    for (const auto* c : {&r.Positive(), &r.Negative()}) {
      // These skills hold a list of values and the first stands for the row: {5, 10} gives 5. An
      // empty list gives 0, since front() on it would be undefined.
      const float value = c->SkillValueList().empty() ? 0.0f : c->SkillValueList().front();
      // Compares addresses, not contents, so two sides with equal data still get the right label.
      rows.push_back({fmt::format("RankingSkillData {}{}", r.Id(), c == &r.Positive() ? " positive" : " negative"), c,
                      value, c->SkillRequestId()});
    }
  }
  for (const auto& c : m.CollectionMasterDataList())
    rows.push_back({fmt::format("CollectionData {}", c.a), &c, c.BaseValue(), 0});
  return rows;
}

// Whether the line's own text and name come from its type's terms.
bool OwnText(int32_t type) {
  // False for the types whose text is borrowed, so an empty text is not blamed on a term of their
  // own: 105000 and 203000 give false, 108000 gives true.
  return !((type >= 101000 && type <= 107000) || type == 201000 || type == 202000 || type == 203000 || type == 401000);
}
// Differs from OwnText only at 203000, which has a name term of its own but no text term.
bool OwnName(int32_t type) {
  return !((type >= 101000 && type <= 107000) || type == 201000 || type == 202000 || type == 401000);
}

// What a line lacks in the current language, or nothing.
std::string Lacks(const SkillRow& row, const std::string& language) {
  // The language argument serves only the term lookups below. The line's own getters follow the
  // localizer's current language, so the caller must have set the same one.
  auto& l10n = platform::l10n::Localizer::Instance();
  const RowLine line(*row.row, row.value, row.requestId);
  const auto type = static_cast<int32_t>(line.GetSkillType());
  std::vector<std::string> lacking;
  // Without a type there are no terms to look for, so this one message replaces the other checks.
  if (type == 0) return fmt::format("skill id {} decodes to no skill", row.row->SkillId());
  auto absent = [&](const std::string& term) { return l10n.GetTranslation(term, language).empty(); };
  // An empty name is traced to its cause. If the type has its own term and the term is absent, the
  // term is named, as in "name (Skill/SkillName_203000)". Otherwise the blank comes from something
  // the line shows, as with type 201000.
  if (line.SkillName().empty()) {
    const std::string term = fmt::format("Skill/SkillName_{}", type);
    lacking.push_back(OwnName(type) && absent(term) ? "name (" + term + ")" : "name (a name it shows)");
  }
  if (line.NoneRequestFormatText().empty()) {
    const std::string term = fmt::format("Skill/Skill_{}", type);
    lacking.push_back(OwnText(type) && absent(term) ? "text (" + term + ")" : "text (a text it shows)");
  }
  // A multi-request is checked through its sub-requests instead of itself, a single request as it
  // is, and None leaves the list empty so that no request is reported.
  std::vector<const Data::SkillRequestMasterData*> requests;
  const auto& main = line.MainSkillRequestData();
  if (main.Type() == SkillRequestType::MultiRequest)
    requests = line.SubSkillRequestDataList();
  else if (main.Type() != SkillRequestType::None)
    requests.push_back(&main);
  for (const auto* r : requests) {
    // Each request has two wordings, and either can be missing alone. Request 12 without both adds
    // "request 12 text" and "request 12 end text".
    for (bool isEnd : {false, true}) {
      if (SkillData::GetRequestText(*r, isEnd, SkillData::RequestValueColor).empty())
        lacking.push_back(fmt::format("request {} {}text", r->Id(), isEnd ? "end " : ""));
    }
  }
  std::string out;
  for (const auto& s : lacking) out += (out.empty() ? "" : ", ") + s;
  return out;
}

}  // namespace

// An unknown language returns false before anything changes, leaving both the report and the
// current language as they were.
bool SkillTextsReport(const Utility::MasterDataManager& master, const std::string& language, std::string& report) {
  auto& l10n = platform::l10n::Localizer::Instance();
  const auto& shipped = platform::l10n::ShippedLanguages();
  if (std::find(shipped.begin(), shipped.end(), language) == shipped.end()) return false;
  // Copied before the first switch, because the loops below move the current language through the
  // whole shipped list.
  const std::string previous = l10n.CurrentLanguage();
  const std::vector<SkillRow> rows = SkillRows(master);
  report.clear();
  l10n.SetCurrentLanguage(language);
  for (const auto& row : rows) {
    // Built after the language switch and anew for each row, so nothing worked out under another
    // language can be carried over.
    const RowLine line(*row.row, row.value, row.requestId);
    report += fmt::format("{} skill {}: {} | {}\n", row.where, row.row->SkillId(), line.SkillName(), line.GetSkillText());
  }
  // Gathered apart from the report so that the row count can be printed first and an empty result
  // can be told from a list of gaps.
  std::string lacking;
  for (const auto& lang : shipped) {
    l10n.SetCurrentLanguage(lang);
    for (const auto& row : rows) {
      const std::string lacks = Lacks(row, lang);
      if (!lacks.empty()) lacking += fmt::format("  {}: {} skill {}: {}\n", lang, row.where, row.row->SkillId(), lacks);
    }
  }
  // With no earlier language there is nothing to restore, and the last shipped one stays current.
  if (!previous.empty()) l10n.SetCurrentLanguage(previous);
  report += fmt::format("skill rows: {}\n", rows.size());
  report += lacking.empty() ? "every row has a name and a text in every language\n" : "lacking:\n" + lacking;
  return true;
}

}  // namespace statetool
