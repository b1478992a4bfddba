#pragma once
// The server's state: one SQLite database (a file, or memory). Values reach SQL only as
// bound parameters, never spliced into the statement text.
#include <cstdint>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

struct sqlite3;

namespace gameserver {

class Database {
 public:
  using Value = std::variant<std::nullptr_t, int64_t, double, std::string>;
  using Row = std::vector<Value>;

  // ":memory:" or a file path; throws std::runtime_error when it cannot be opened.
  explicit Database(const std::string& path);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Statements without parameters, such as a schema; throws on failure.
  void Exec(std::string_view script);
  // One statement with its parameters bound in order (?1, ?2, ...); the rows it yields.
  // Throws std::runtime_error with SQLite's message on failure.
  std::vector<Row> Query(std::string_view sql, const std::vector<Value>& params = {});

  // Runs `work` as one write transaction (BEGIN IMMEDIATE): no other thread's
  // statement and no other process's write comes between its statements. An exception
  // rolls it back and passes on.
  template <typename F>
  auto Atomically(F&& work) {
    std::lock_guard lock(mutex_);
    Exec("BEGIN IMMEDIATE");
    try {
      if constexpr (std::is_void_v<decltype(work())>) {
        work();
        Exec("COMMIT");
      } else {
        auto result = work();
        Exec("COMMIT");
        return result;
      }
    } catch (...) {
      try {
        Exec("ROLLBACK");
      } catch (...) {
      }
      throw;
    }
  }

  static int64_t Int(const Value& v);
  static std::string Text(const Value& v);

 private:
  sqlite3* db_ = nullptr;
  // Recursive: statements run inside Atomically.
  std::recursive_mutex mutex_;
};

}  // namespace gameserver
