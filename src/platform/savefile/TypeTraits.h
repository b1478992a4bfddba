#pragma once
// Which container a stored value's type is, for the readers that shape values by type.
#include <array>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <vector>

namespace platform::savefile {

template <typename T>
struct IsVector : std::false_type {};
template <typename U, typename A>
struct IsVector<std::vector<U, A>> : std::true_type {};

template <typename T>
struct IsArray : std::false_type {};
template <typename U, std::size_t N>
struct IsArray<std::array<U, N>> : std::true_type {};

template <typename T>
struct IsOptional : std::false_type {};
template <typename U>
struct IsOptional<std::optional<U>> : std::true_type {};

}  // namespace platform::savefile
