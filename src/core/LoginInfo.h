#pragma once
// The login record: the user's id and password, as the clock hands them out and the game
// client sends them.
#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

namespace Orvane::Data::Network {

struct LoginInfo {
  LoginInfo() = default;
  LoginInfo(std::string userId, std::string userPassword) : id(std::move(userId)), passwd(std::move(userPassword)) {}
  std::string id;
  std::string passwd;
  const std::string& Id() const { return id; }
  const std::string& PassWord() const { return passwd; }
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
};

}  // namespace Orvane::Data::Network
