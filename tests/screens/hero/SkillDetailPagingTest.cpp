// The skill detail popup's rows: five a row, and a last row of one or two filled to three
// from the row before, in order.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "screens/hero/SkillDetailDialogManager.h"
#include "support/TestBed.h"

namespace {

class SkillDetailPaging : public orvane_test::TestBed {
 protected:
  SkillDetailPaging() : TestBed(false) {}
};

TEST_F(SkillDetailPaging, RowsOfFiveWithNoLastRowBelowThree) {
  struct Case {
    int count;
    std::vector<size_t> rows;
  };
  for (const Case& c : {Case{0, {}}, Case{1, {1}}, Case{5, {5}}, Case{6, {3, 3}}, Case{7, {4, 3}}, Case{8, {5, 3}},
                        Case{10, {5, 5}}, Case{11, {5, 3, 3}}, Case{12, {5, 4, 3}}, Case{13, {5, 5, 3}},
                        Case{16, {5, 5, 3, 3}}}) {
    std::vector<int> elements(static_cast<size_t>(c.count));
    std::iota(elements.begin(), elements.end(), 0);
    const auto rows = Orvane::SkillDetailDialog::GetAdjustList(elements);
    std::vector<size_t> sizes;
    std::vector<int> flat;
    for (const auto& row : rows) {
      sizes.push_back(row.size());
      flat.insert(flat.end(), row.begin(), row.end());
    }
    EXPECT_EQ(sizes, c.rows) << c.count << " elements";
    EXPECT_EQ(flat, elements) << "the order is kept";
  }
}

}  // namespace
