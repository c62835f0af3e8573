/*
 * Pins the error numbers callers rely on: fixed-bound arrays raise 9 outside their declared
 * ranges, and RuntimeError pairs each listed number with its text, whether built directly or from
 * an errno value.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "base/errors.h"
#include "base/indexed_array.h"
#include "tests/support/error_number.h"

namespace vn6 {
namespace {

using testing::ErrorNumberOf;

TEST(IndexedArray, NegativeRangesIndexDirectly) {
  Array3<float, -64, 64, 0, 40, -2, 2> a;
  a(-64, 0, -2) = 1;
  a(64, 40, 2) = 2;
  a(0, 20, 0) = 3;
  EXPECT_EQ(a(-64, 0, -2), 1);
  EXPECT_EQ(a(64, 40, 2), 2);
  EXPECT_EQ(a(0, 20, 0), 3);
  // Never assigned, so it shows that elements start at zero and that writing its neighbour (0, 20,
  // 0) did not spill over.
  EXPECT_EQ(a(0, 20, 1), 0);
  a.Erase();
  EXPECT_EQ(a(64, 40, 2), 0);
}

TEST(IndexedArray, OutsideTheRangeIsError9) {
  Array2<float, -66, 66, -1, 1> b;
  Array1<int, 0, 2> c;
  // One past the upper bound 66; the next line goes one below the lower bound -1, so each
  // dimension is checked separately.
  EXPECT_EQ(ErrorNumberOf([&] { b(67, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { b(0, -2); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { c(3); }), 9);
  // A corner inside both ranges: 0 means nothing was raised.
  EXPECT_EQ(ErrorNumberOf([&] { b(-66, 1) = 1; }), 0);
}

TEST(RuntimeError, CarriesNumberAndStandardText) {
  struct Case { int number; const char* text; };
  const Case cases[] = {{5, "Invalid procedure call or argument"}, {6, "Overflow"},
                        {9, "Subscript out of range"},           {11, "Division by zero"},
                        {52, "Bad file name or number"},          {53, "File not found"},
                        {61, "Disk full"},                        {70, "Permission denied"},
                        {75, "Path/File access error"},           {76, "Path not found"},
                        {380, "Invalid property value"},          {32755, "Cancel was selected."}};
  for (const Case& c : cases) {
    RuntimeError e(c.number);
    EXPECT_EQ(e.Number(), c.number);
    EXPECT_EQ(e.Description(), c.text);
  }
}

TEST(RuntimeError, FileErrorsMapFromErrno) {
  EXPECT_EQ(FileError(ENOENT).Number(), 53);
  EXPECT_EQ(FileError(EACCES).Number(), 70);
  EXPECT_EQ(FileError(ENOSPC).Number(), 61);
  // A path component that is not a folder counts as a path error, 76, not as a missing file, 53.
  EXPECT_EQ(FileError(ENOTDIR).Number(), 76);
  EXPECT_FALSE(FileError(EACCES).Description().empty());
}

}  // namespace
}  // namespace vn6
