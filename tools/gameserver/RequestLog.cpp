/*
 * Keeps a mutex-guarded list of requests that tests can read while the server is still adding to
 * it. Begin stores an entry and returns its sequence number; Finish uses that number to find the
 * entry again and fill in the outcome. Both wake WaitUntil, which then rechecks its condition. The
 * readers return copies, so a result already handed out does not change when the log does.
 */
#include "gameserver/RequestLog.h"

#include <algorithm>
#include <cctype>

namespace gameserver {

namespace {

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool IsCredential(std::string_view name) {
  return SameName(name, "ApiKey") || SameName(name, "Auth") || SameName(name, "Authorization");
}

}  // namespace

std::optional<std::string> LoggedRequest::Header(std::string_view name) const {
  for (const auto& [k, v] : headers) {
    if (k.size() == name.size() && std::equal(k.begin(), k.end(), name.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        })) {
      return v;
    }
  }
  return std::nullopt;
}

RequestLog::Entries RequestLog::All() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

RequestLog::Entries RequestLog::ForPath(std::string_view path) const {
  std::lock_guard lock(mutex_);
  Entries out;
  for (const auto& e : entries_) {
    if (e.path == path) out.push_back(e);
  }
  return out;
}

size_t RequestLog::Size() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

void RequestLog::Clear() {
  // The numbering is not reset, so a Finish for a request begun before the clear cannot hit a
  // newer entry.
  std::lock_guard lock(mutex_);
  entries_.clear();
}

bool RequestLog::WaitUntil(const std::function<bool(const Entries&)>& until, std::chrono::milliseconds timeout) const {
  // The condition runs with the mutex held, so it must not call back into this log. It is checked
  // before the first wait, so one that already holds returns at once.
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return until(entries_); });
}

void RequestLog::SetCapacity(size_t capacity) {
  std::lock_guard lock(mutex_);
  capacity_ = std::max<size_t>(1, capacity);
  if (entries_.size() > capacity_) entries_.erase(entries_.begin(), entries_.end() - static_cast<std::ptrdiff_t>(capacity_));
}

void RequestLog::KeepContents(bool keep) {
  std::lock_guard lock(mutex_);
  keepContents_ = keep;
}

bool RequestLog::KeepsContents() const {
  std::lock_guard lock(mutex_);
  return keepContents_;
}

uint64_t RequestLog::Begin(LoggedRequest entry) {
  std::lock_guard lock(mutex_);
  entry.seq = nextSeq_++;
  if (!keepContents_) {
    entry.body.clear();
    entry.body.shrink_to_fit();
    std::erase_if(entry.headers, [](const auto& h) { return IsCredential(h.first); });
  }
  // Dropped a slice at a time, so an entry is not moved for every request.
  if (entries_.size() >= capacity_) {
    // With a capacity of 2000, a full log loses its 250 oldest entries and the next 249 requests
    // append without erasing. Below a capacity of 8 the division gives 0, so the lower bound of 1
    // still makes room.
    const size_t drop = std::min(entries_.size(), std::max<size_t>(1, capacity_ / 8));
    entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(drop));
  }
  entries_.push_back(std::move(entry));
  changed_.notify_all();
  return entries_.back().seq;
}

void RequestLog::Finish(uint64_t seq, int status, bool dropped, bool aborted) {
  std::lock_guard lock(mutex_);
  // Searched from the newest end. An entry already dropped or cleared is not found, and its
  // outcome goes unrecorded.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (it->seq != seq) continue;
    it->finished = true;
    it->status = status;
    it->dropped = dropped;
    it->aborted = aborted;
    break;
  }
  changed_.notify_all();
}

}  // namespace gameserver
