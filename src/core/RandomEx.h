#pragma once
// Chance tests and picks drawn from the app-wide generator.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "platform/random/Random.h"

namespace Orvane::Utility::RandomEx {

// rate >= 1 always wins and rate <= 0 never does, both without drawing; otherwise one
// unit draw u in [0, 1] wins when u <= rate.
bool Lottery(float rate);

namespace detail {
inline std::size_t SelectIndex(std::size_t count) {
  if (count == 0) throw std::invalid_argument("RandomEx::Select: empty collection");
  return static_cast<std::size_t>(platform::random::App().Range(0, static_cast<int>(count)));
}
}  // namespace detail

template <typename T, typename A>
const T& Select(const std::vector<T, A>& list) {
  return list[detail::SelectIndex(list.size())];
}

template <typename T, std::size_t N>
const T& Select(const std::array<T, N>& array) {
  return array[detail::SelectIndex(N)];
}

template <typename T, std::size_t N>
const T& Select(const T (&array)[N]) {
  return array[detail::SelectIndex(N)];
}

}  // namespace Orvane::Utility::RandomEx
