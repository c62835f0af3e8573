/*
 * Maps checked, possibly negative indices onto flat std::array storage. The three class templates
 * share detail::Offset, which checks one index and shifts it to start at 0; the forms with two and
 * three indices combine the shifted values so that the last index runs fastest. The elements lie
 * inside the object itself, so copying an array copies them all, and a large local one takes that
 * much stack.
 */
#pragma once
// Fixed-size arrays indexed over the ranges the sail uses directly (meridian
// -64..64, point -66..66, layer -2..2). Every index is checked: a read outside
// the range is error 9, never a read of other memory.
#include <algorithm>
#include <array>
#include <cstddef>

#include "base/errors.h"

namespace vn6 {

namespace detail {
template <int Lo, int Hi>
constexpr std::size_t Offset(int i) {
  static_assert(Lo <= Hi);
  // Tested before the cast, because a negative difference would wrap to a huge unsigned value. For
  // -64..64, index -64 gives 0 and 64 gives 128.
  if (i < Lo || i > Hi) Raise(kErrSubscript);
  return static_cast<std::size_t>(i - Lo);
}
}  // namespace detail

template <class T, int Lo, int Hi>
class Array1 {
 public:
  static constexpr int kLo = Lo, kHi = Hi;
  static constexpr std::size_t kSize = Hi - Lo + 1;
  T& operator()(int i) { return data_[detail::Offset<Lo, Hi>(i)]; }
  const T& operator()(int i) const { return data_[detail::Offset<Lo, Hi>(i)]; }
  void Erase() { data_.fill(T{}); }
  bool operator==(const Array1&) const = default;

 private:
  std::array<T, kSize> data_{};
};

template <class T, int Lo1, int Hi1, int Lo2, int Hi2>
class Array2 {
 public:
  static constexpr std::size_t kRows = Hi2 - Lo2 + 1;
  static constexpr std::size_t kSize = (Hi1 - Lo1 + 1) * kRows;
  T& operator()(int i, int j) { return data_[Index(i, j)]; }
  const T& operator()(int i, int j) const { return data_[Index(i, j)]; }
  void Erase() { data_.fill(T{}); }
  bool operator==(const Array2&) const = default;

 private:
  static constexpr std::size_t Index(int i, int j) {
    // Each index is checked alone, so a j out of range cannot slip into the next i. With -64..64
    // by -66..66, kRows is 133 and (0, 0) lands at 64 * 133 + 66 = 8578.
    return detail::Offset<Lo1, Hi1>(i) * kRows + detail::Offset<Lo2, Hi2>(j);
  }
  std::array<T, kSize> data_{};
};

template <class T, int Lo1, int Hi1, int Lo2, int Hi2, int Lo3, int Hi3>
class Array3 {
 public:
  static constexpr std::size_t kN3 = Hi3 - Lo3 + 1;
  static constexpr std::size_t kN2 = (Hi2 - Lo2 + 1) * kN3;
  static constexpr std::size_t kSize = (Hi1 - Lo1 + 1) * kN2;
  T& operator()(int i, int j, int k) { return data_[Index(i, j, k)]; }
  const T& operator()(int i, int j, int k) const { return data_[Index(i, j, k)]; }
  void Erase() { data_.fill(T{}); }
  bool operator==(const Array3&) const = default;

 private:
  static constexpr std::size_t Index(int i, int j, int k) {
    return detail::Offset<Lo1, Hi1>(i) * kN2 + detail::Offset<Lo2, Hi2>(j) * kN3 +
           detail::Offset<Lo3, Hi3>(k);
  }
  std::array<T, kSize> data_{};
};

}  // namespace vn6
