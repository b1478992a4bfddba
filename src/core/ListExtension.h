#pragma once
// Small list helpers shared by the whole game. The front of a list works as a stack
// (Push/Pop); the object pools take their reusable objects from the back (PopLast).
#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/random/Random.h"

namespace Orvane::ListExtension {

template <typename T, typename A>
bool Empty(const std::vector<T, A>& list) {
  return list.empty();
}

// A missing list is the caller's error.
template <typename T, typename A>
bool Empty(const std::vector<T, A>* list) {
  if (list == nullptr) throw std::invalid_argument("ListExtension::Empty: no list given");
  return list->empty();
}

template <typename T, typename A>
bool IsNull(const std::vector<T, A>* list) {
  return list == nullptr;
}

template <typename T, typename A>
bool IsNullOrEmpty(const std::vector<T, A>* list) {
  return list == nullptr || list->empty();
}

// Removes and returns the first element; T{} on an empty list, which stays unchanged.
template <typename T, typename A>
T Pop(std::vector<T, A>& list) {
  if (list.empty()) return T{};
  T item = std::move(list.front());
  list.erase(list.begin());
  return item;
}

template <typename T, typename A>
T PopLast(std::vector<T, A>& list) {
  if (list.empty()) return T{};
  T item = std::move(list.back());
  list.pop_back();
  return item;
}

template <typename T, typename A, typename U>
void Push(std::vector<T, A>& list, U&& item) {
  list.insert(list.begin(), std::forward<U>(item));
}

// Moves the first occurrence of item to the end; false when it is not in the list.
template <typename T, typename A>
bool MoveToLast(std::vector<T, A>& list, const T& item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return false;
  std::rotate(it, it + 1, list.end());
  return true;
}

// Swaps each index with one drawn from [0, count - 1) of the app-wide generator. The
// last index is never drawn, so this is not a uniform shuffle (the last element always
// moves); the draws are kept exactly as the game makes them.
template <typename T, typename A>
std::vector<T, A>& Shuffle(std::vector<T, A>& list) {
  const int count = static_cast<int>(list.size());
  auto& random = platform::random::App();
  for (int i = 0; i < count; ++i) {
    const int j = random.Range(0, count - 1);
    if (j != i) std::swap(list[i], list[j]);
  }
  return list;
}

}  // namespace Orvane::ListExtension
