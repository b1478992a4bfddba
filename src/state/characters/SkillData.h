#pragma once
// One passive skill line: what it does, how strong it is now, whether its owner grants
// it, which activation request it has, and every text shown for it. Feature objects
// derive their lines from this base; texts are made on first use and cached.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameTypes.h"
#include "store/master/CharacterMasterData.h"
#include "store/master/MasterTypes.h"

namespace Orvane {

class SkillData {
 public:
  using RequestRow = Data::SkillRequestMasterData;

  static constexpr std::string_view RequestValueColor = "#0055ff";
  static constexpr std::string_view ValueColor = "#ff360e";
  static constexpr std::string_view NegativeValueColor = "#0055ff";
  static constexpr std::string_view ValueLinkFormat = "<color={1}><u><link=\"{0}\">{2}</link></u></color>";
  static constexpr std::string_view ValueColorFormat = "<color={0}>{1}</color>";
  static constexpr std::string_view Index0 = "{0}";
  static constexpr std::string_view Index1 = "{1}";
  static constexpr char Sharp = '#';

  // A colour with channels 0 to 1; its code is "#RRGGBBAA".
  struct Color {
    float r = 1, g = 1, b = 1, a = 1;
  };

  SkillData() = default;
  virtual ~SkillData() = default;
  SkillData(const SkillData&) = delete;
  SkillData& operator=(const SkillData&) = delete;

  virtual int32_t SkillNumber() const { return 0; }
  virtual Orvane::SkillType GetSkillType() const = 0;
  virtual int32_t StatusId() const = 0;
  virtual SpecialMoveType SkillSpecialMove() const = 0;
  virtual SpecialMoveCategory SkillSpecialMoveCategory() const = 0;
  virtual KnowledgeType SkillKnowledge() const = 0;
  virtual float Value() const = 0;
  // The value shown in texts.
  virtual float TextValue() const { return Value(); }
  // The owner grants the skill now.
  virtual bool IsValidity() const = 0;
  virtual int32_t SkillRequestId() const { return 0; }

  // Clears the caches and rebuilds the per-count prefix; call again when the row behind
  // the line (or its request id) changes.
  void Initialize();
  void ResetStatus();

  // The request row of SkillRequestId, or an empty row (type None) when there is none.
  const RequestRow& MainSkillRequestData() const;
  // The rows a multi request lists, in its order; ids without a row are left out.
  const std::vector<const RequestRow*>& SubSkillRequestDataList() const;

  std::string SkillName() const;
  std::string GetSkillText() const;
  std::string FormatText() const;
  std::string NoneRequestFormatText() const;
  std::string RequestText() const;
  std::string RequestFormatText() const;
  // Request id -> condition text, one entry per condition row, in request order.
  const std::vector<std::pair<int32_t, std::string>>& RequestTextList() const;
  const std::string& PerCountText() const { return perCountText; }

  std::string GetRequestText(bool isFormat, std::string_view requestColorCode) const;
  std::string GetRequestFormatText(std::string_view requestColorCode) const { return GetRequestText(true, requestColorCode); }
  std::string GetRequestFormatText(Color color) const;

  std::string GetNoneRequestSkillText(bool isSkillOnly, bool isNewline) const;
  std::string GetNoneRequestSkillText(std::string_view color, float value, bool isSkillOnly, bool isNewline) const;
  std::string GetNoneRequestSkillText(Color color, float value, bool isSkillOnly, bool isNewline) const;

  // The value-change text of level-up screens; color is RRGGBBAA.
  std::string ChangeValue(int32_t level, bool isMaxLevel, float nextValue, std::string_view color) const;
  std::string ToReadableString(float value) const;

  static std::string GetRequestText(const RequestRow& data, bool isEnd, std::string_view requestColor);
  static std::string_view GetValueColor(float value, Orvane::SkillType skillType);
  static std::string GetSpecialMoveType(std::string_view colorHtml, SpecialMoveType specialMoveType);
  static std::string GetSpecialMoveCategoryType(std::string_view colorHtml, const std::vector<SpecialMoveCategory>& list);
  static std::string GetKnowledge(std::string_view colorHtml, const std::vector<KnowledgeType>& list);
  static std::string GetWeapon(std::string_view colorHtml, const std::vector<int32_t>& weaponIdList);
  static std::string GetGuardian(std::string_view colorHtml, const std::vector<int32_t>& guardianIdList);
  static std::string GetComrade(std::string_view colorHtml, const std::vector<ComradeType>& list);

  static bool IsPerCountRequest(SkillRequestType type);
  static std::string ColorCode(Color color);

 private:
  mutable std::string skillName;
  mutable std::string skillText;
  mutable std::string formatText;
  mutable std::string noneRequestformatText;
  mutable std::string requestText;
  mutable std::string requestFormatText;
  mutable float textValue = 0;
  std::string perCountText;
  mutable std::vector<std::pair<int32_t, std::string>> requestTextList;
  mutable const RequestRow* mainSkillRequestData = nullptr;
  mutable std::vector<const RequestRow*> skillRequestDataList;
  mutable bool hasSkillText = false;
  mutable bool hasFormatText = false;
  mutable bool hasNoneRequestFormatText = false;
  mutable bool hasRequestText = false;
  mutable bool hasRequestFormatText = false;
  mutable bool hasRequestTextList = false;
  mutable bool hasSubRows = false;
};

}  // namespace Orvane
