/*
 * Collects analytics records in memory and, once a log folder is set, appends each one to a file
 * as a line of JSON. Design events, attribution tokens and the start note all pass through Append.
 * The file is opened lazily by the first record after the folder changes, and records made before
 * that are not written to it later.
 */
#include "game/services/tamzor_analytics_manager.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace rw {

TamzorAnalyticsManager& TamzorAnalyticsManager::Instance() {
  static TamzorAnalyticsManager instance;
  return instance;
}

void TamzorAnalyticsManager::SetLogFolder(const std::filesystem::path& saveFolder) {
  logFile_ = saveFolder.empty() ? std::filesystem::path() : saveFolder / "analytics.jsonl";
  log_.close();
  // Closing a stream that is not open sets its fail bit, which would otherwise linger.
  log_.clear();
  tailChecked_ = false;
}

bool TamzorAnalyticsManager::EndsTorn(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  // A missing or empty file has no last line and so counts as whole.
  if (!in || in.tellg() <= 0) return false;
  in.seekg(-1, std::ios::end);
  return in.get() != '\n';
}

void TamzorAnalyticsManager::Init(const std::string& appToken) {
  attributionStarted_ = !appToken.empty();
  Append({"start", 0, "", "", "", attributionStarted_ ? "attribution on" : "attribution off"});
}

void TamzorAnalyticsManager::DesignEvent(int _logType, const std::string& sort, const std::string& type,
                                         const std::string& position, const std::string& extra) {
  Instance().Append({"design", _logType, sort, type, position, extra});
}

void TamzorAnalyticsManager::LogAttributionEventToken(const std::string& _eventToken) {
  // Until Init has received a non-empty app token, event tokens are dropped and do not reach the
  // memory list either.
  if (!attributionStarted_) return;
  Append({"attribution", 0, "", _eventToken, "", ""});
}

void TamzorAnalyticsManager::Append(const Record& r) {
  records_.push_back(r);
  if (logFile_.empty()) return;
  nlohmann::json line{{"kind", r.kind}};
  if (r.kind == "design")
    line.update({{"logType", r.logType}, {"category", r.category}, {"action", r.action}, {"label", r.label},
                 {"value", r.value}});
  else if (r.kind == "attribution")
    line["token"] = r.action;
  else
    line["note"] = r.value;
  // The old file's end is examined once per folder, since every line written afterwards carries
  // its own newline.
  const bool torn = !tailChecked_ && EndsTorn(logFile_);
  tailChecked_ = true;
  if (!log_.is_open()) {
    log_.clear();
    log_.open(logFile_, std::ios::app);
  }
  if (!log_) {
    Log::Warning("analytics: cannot write {}", logFile_.string());
    // Closing makes the next record try to open the file again; this one stays in memory only.
    log_.close();
    return;
  }
  // A run killed mid-line left half a record: it keeps its own line, the new one starts clean.
  if (torn) log_ << '\n';
  // Flushed line by line, so the file holds every record as soon as it is made.
  log_ << line.dump() << '\n' << std::flush;
}

}  // namespace rw
