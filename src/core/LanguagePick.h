#pragma once
// The server's per-language texts come as en/jp/kr/tw/cn fields; a language the record
// lacks (empty) or does not know reads as English.
#include "core/GameTypes.h"

namespace Orvane::Data::Network {

template <class Record, class IsEmpty>
const auto& PickLanguage(const Record& record, LocalizeType language, IsEmpty isEmpty) {
  const auto* picked = &record.en;
  switch (language) {
    case LocalizeType::Japanese:
      picked = &record.jp;
      break;
    case LocalizeType::Korean:
      picked = &record.kr;
      break;
    case LocalizeType::TraditionalChinese:
      picked = &record.tw;
      break;
    case LocalizeType::SimplifiedChinese:
      picked = &record.cn;
      break;
    default:
      break;
  }
  return isEmpty(*picked) ? record.en : *picked;
}

}  // namespace Orvane::Data::Network
