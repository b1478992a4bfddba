// Tables read directly from simdjson's parse must come out exactly as the document
// reading makes them: the same rows where the direct reading accepts a text, and the
// document's own error where it does not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/config/Settings.h"
#include "store/master/MasterDataManager.h"
#include "store/master/MasterRows.h"
#include "support/PackagedMaster.h"

namespace {

namespace MJ = Orvane::Data::MasterJson;
using nlohmann::json;

struct Outcome {
  bool direct = false;  // the direct reading accepted the text
};

// Both readings of one text for one record type; their results must agree.
template <class T>
Outcome Compare(const std::string& text, const std::string& where) {
  Outcome out;
  std::vector<T> direct;
  out.direct = MJ::ReadTableDirect<T>(text, direct);
  std::vector<T> document;
  bool documentOk = true;
  try {
    document = MJ::ReadTableDocument<T>(text);
  } catch (const std::exception&) {
    documentOk = false;
  }
  if (out.direct) {
    EXPECT_TRUE(documentOk) << where << ": the direct reading accepted what the document refuses\n" << text.substr(0, 400);
    EXPECT_TRUE(MJ::OpsOf<std::vector<T>>().equal(&direct, &document))
        << where << ": the rows differ\n" << text.substr(0, 400);
  }
  // Whatever the direct reading refuses the loader reads as a document: the same outcome.
  std::vector<T> loaded;
  bool loadedOk = true;
  try {
    loaded = MJ::ReadTable<T>(text);
  } catch (const std::exception&) {
    loadedOk = false;
  }
  EXPECT_EQ(loadedOk, documentOk) << where;
  if (loadedOk && documentOk) {
    EXPECT_TRUE(MJ::OpsOf<std::vector<T>>().equal(&loaded, &document)) << where;
  }
  return out;
}

Outcome CompareKind(Orvane::MasterDataKind kind, const std::string& text, const std::string& where) {
  switch (kind) {
#define ORVANE_COMPARE_CASE(k, list, record, sorted) \
  case Orvane::MasterDataKind::k:                    \
    return Compare<Orvane::Data::record>(text, where);
    ORVANE_MASTER_TABLES(ORVANE_COMPARE_CASE)
#undef ORVANE_COMPARE_CASE
    default:
      return {};
  }
}

// Values that probe every rule: null keeps the default, wrong kinds, out of range,
// fractions, nested structures where scalars belong and the other way round.
const std::vector<json>& Probes() {
  static const std::vector<json> probes = {
      nullptr, true, -1, 0, 7, 4294967296LL, -2147483649LL, 18446744073709551615ULL, 1.5, -0.0, 1e39,
      "", "text", json::array(), json::array({1, 2}), json::array({nullptr}), json::object(),
      json::object({{"a", 1}}), json::array({json::object({{"a", 1}})}), json::array({json::array()})};
  return probes;
}

TEST(DirectRows, ThePackagedTablesReadDirectlyToTheSameRows) {
  for (const auto& [kind, name] : Orvane::Define::MasterData::MasterDataList()) {
    const std::string text = orvane_test::PackagedTableText(name);
    ASSERT_FALSE(text.empty()) << name;
    EXPECT_TRUE(CompareKind(kind, text, name).direct) << name << " was not read directly";
  }
}

TEST(DirectRows, EveryChangedValueGivesTheDocumentsOutcome) {
  std::mt19937 rng(1234);
  int direct = 0;
  int refused = 0;
  for (const auto& [kind, name] : Orvane::Define::MasterData::MasterDataList()) {
    const json table = json::parse(orvane_test::PackagedTableText(name));
    const json& rows = table.at("i");
    if (rows.empty()) continue;
    const json& row = rows[rng() % rows.size()];
    // Each key of a row set to each probe, and a nested value's first key as well, in a
    // table of that row between two sound ones.
    for (const auto& [key, value] : row.items()) {
      for (const json& probe : Probes()) {
        json changed = {{"i", json::array({row, row, row})}};
        changed["i"][1][key] = probe;
        CompareKind(kind, changed.dump(), name + " key " + key + " = " + probe.dump()).direct ? ++direct : ++refused;
        if (value.is_array() && !value.empty() && value[0].is_object() && !value[0].empty()) {
          json nested = {{"i", json::array({row, row, row})}};
          json& inner = nested["i"][1][key][0];
          inner[inner.begin().key()] = probe;
          CompareKind(kind, nested.dump(), name + " key " + key + "[0] = " + probe.dump()).direct ? ++direct
                                                                                                  : ++refused;
        }
      }
    }
  }
  // Both kinds of outcome were exercised.
  EXPECT_GT(direct, 100);
  EXPECT_GT(refused, 100);
}

TEST(DirectRows, TheFileFormsShapesGiveTheDocumentsOutcome) {
  using Row = Orvane::Data::StageContentMasterData;
  const std::vector<std::string> texts = {
      R"({"i": []})",
      R"({"i": [], "x": {"i": [1]}})",
      R"({"x": [1, {"y": []}], "i": [{"a": 3}]})",
      R"({"i": [{"a": 3, "a": 4}]})",
      R"({"i": [{"a": 3, "a": null}]})",
      R"({"i": [{"a": "x", "a": 4}]})",
      R"({"i": [{"a": 1}], "i": [{"a": 2}]})",
      R"({"i": [{"a": 1, "zz": [[[{"a": "deep"}]]], "b": [{"a": [{"a": 5}]}]}]})",
      R"({"i": [{"b": [{"a": [{"a": 5, "q": null, "a": 6}]}]}]})",
      R"({"i": [{"b": [null]}]})",
      R"({"i": [{"b": [{"a": null}]}]})",
      R"({"i": [{"b": {"a": []}}]})",
      R"({"i": [[]]})",
      R"({"i": [null]})",
      R"({"i": [1]})",
      R"({"i": null})",
      R"({"i": {}})",
      R"({"j": []})",
      R"([])",
      R"("i")",
      R"({"i": []} {"i": []})",
      R"({"i": [{"a": 1}])",
      R"({"i": [{"a": 1,}]})",
      R"({"i": [{"n": "\ud800"}]})",
      R"({"i": [{"n": "caf\u00e9", "o": 2147483647, "p": 3.4e38}]})",
      R"({"i": [{"o": 2147483648}]})",
      R"({"i": [{"p": 3.5e38}]})",
      R"({"i": [{"p": -0}, {"p": -0.0}, {"o": -0}]})",
      R"({"i": [{"n": "\udc00"}]})",
      R"({"i": [{"n": "\ud83d\ude00"}]})",
      "{\"i\": [{\"n\": \"\xff\"}]}",
      "\xef\xbb\xbf{\"i\": [{\"a\": 2}]}",
      R"({"i": [{"o": 18446744073709551616}]})",
      R"({"i": [{"p": 1e-400}]})",
  };
  for (const std::string& text : texts) Compare<Row>(text, text);
  // The shapes a table may take are read directly; the rest reach the document reading.
  std::vector<Row> rows;
  EXPECT_TRUE(MJ::ReadTableDirect<Row>(R"({"x": [1, {"y": []}], "i": [{"a": 3}]})", rows));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].a, 3);
  EXPECT_FALSE(MJ::ReadTableDirect<Row>(R"({"i": [{"a": 3, "a": 4}]})", rows));
  EXPECT_EQ(MJ::ReadTable<Row>(R"({"i": [{"a": 3, "a": null}]})")[0].a, Row{}.a);
}

TEST(DirectRows, ATableThatFailsNamesItsRowAndKeyAsBefore) {
  using Row = Orvane::Data::StageContentMasterData;
  try {
    MJ::ReadTable<Row>(R"({"i": [{"a": 1}, {"o": 2.5, "a": 9}]})");
    FAIL() << "a fraction was read into an integer";
  } catch (const std::invalid_argument& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("row 1 (a = 9)"), std::string::npos) << message;
    EXPECT_NE(message.find("key \"o\""), std::string::npos) << message;
  }
}

}  // namespace
