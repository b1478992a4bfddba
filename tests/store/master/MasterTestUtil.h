/*
 * Parses JSON text and converts it to the requested type.
 */
#pragma once
#include <string>

#include <nlohmann/json.hpp>

template <class T>
T ParseRow(const std::string& text) {
  return nlohmann::json::parse(text).get<T>();
}
