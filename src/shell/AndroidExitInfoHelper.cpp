#include "shell/AndroidExitInfoHelper.h"

#include <exception>
#include <fstream>
#include <stdexcept>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"

namespace Orvane {

const bool AndroidExitInfoHelper::resetRegistered_ =
    platform::engine::ProcessState::Register("shell.exit_info", [] {
      sceneKey_.clear();
      previousSummary_.clear();
      current_.clear();
      stateSummaryMap_.clear();
    });

namespace {

std::size_t Utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

void LogFailure(const std::exception& e) {
  platform::engine::Log::Exception(std::string("AndroidExitInfoHelper: ") + e.what());
}

}  // namespace

void AndroidExitInfoHelper::CheckPreviousExit() {
  try {
    previousSummary_ = ReadStoredSummary();
  } catch (const std::exception& e) {
    LogFailure(e);
  }
}

void AndroidExitInfoHelper::SetProcessStateByChangeScene(const std::string& sceneKey, bool isBefore) {
  try {
    sceneKey_ = sceneKey;
    Record(std::string(isBefore ? "BeforeChangeScene:" : "AfterChangeScene:") + " " + sceneKey);
  } catch (const std::exception& e) {
    LogFailure(e);
  }
}

void AndroidExitInfoHelper::SetProcessStateByKey(const std::string& key) {
  try {
    std::string text = "Scene: " + sceneKey_;
    if (!key.empty()) text += ", " + key;
    Record(text);
  } catch (const std::exception& e) {
    LogFailure(e);
  }
}

void AndroidExitInfoHelper::SetProcessStateByString(const std::string& stateString) {
  try {
    Record(stateString);
  } catch (const std::exception& e) {
    LogFailure(e);
  }
}

void AndroidExitInfoHelper::SetQuitProcessState() {
  try {
    Record(std::string(quitSummary));
  } catch (const std::exception& e) {
    LogFailure(e);
  }
}

void AndroidExitInfoHelper::SetProcessStateSummary(const std::string& stateString) { Record(stateString); }

void AndroidExitInfoHelper::Record(const std::string& stateString) {
  if (stateString.empty()) return;
  auto it = stateSummaryMap_.find(stateString);
  if (it == stateSummaryMap_.end()) it = stateSummaryMap_.emplace(stateString, Encode(stateString)).first;
  current_ = it->second;

  const auto path = SummaryPath();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + path.string());
  out.write(reinterpret_cast<const char*>(current_.data()), static_cast<std::streamsize>(current_.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::vector<uint8_t> AndroidExitInfoHelper::Encode(const std::string& text) {
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t next = end + Utf8SequenceLength(static_cast<unsigned char>(text[end]));
    if (next > text.size() || next > maxStateSummaryBytes) break;
    end = next;
  }
  return std::vector<uint8_t>(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end));
}

std::vector<uint8_t> AndroidExitInfoHelper::SignedBytesToBytes(const std::vector<int8_t>& signedBytes) {
  std::vector<uint8_t> out;
  out.reserve(signedBytes.size());
  for (int8_t b : signedBytes) out.push_back(static_cast<uint8_t>(b));
  return out;
}

std::string AndroidExitInfoHelper::CurrentSummary() { return std::string(current_.begin(), current_.end()); }

std::filesystem::path AndroidExitInfoHelper::SummaryPath() {
  return platform::engine::Application::PersistentDataPath() / "process_state_summary";
}

std::string AndroidExitInfoHelper::ReadStoredSummary() {
  std::ifstream in(SummaryPath(), std::ios::binary);
  if (!in) return {};
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace Orvane
