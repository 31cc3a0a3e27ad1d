#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace rw {

// Design events and attribution tokens, appended as JSON lines to the analytics log of the save
// folder (and kept in memory for the sim's report).
class TamzorAnalyticsManager {
 public:
  struct Record {
    std::string kind;  // "design", "attribution", "start"
    int logType = 0;
    std::string category, action, label, value;
  };

  static TamzorAnalyticsManager& Instance();
  static void DesignEvent(int _logType, const std::string& sort, const std::string& type,
                          const std::string& position, const std::string& extra);
  void LogAttributionEventToken(const std::string& _eventToken);

  // Appends from now on to the analytics log of `saveFolder` (none when empty).
  void SetLogFolder(const std::filesystem::path& saveFolder);
  // Starts the attribution channel with the app token, in production mode with its logging
  // suppressed (the token itself is never written out).
  void Init(const std::string& appToken);
  const std::vector<Record>& records() const { return records_; }
  void ClearRecords() { records_.clear(); }

 private:
  void Append(const Record& record);
  static bool EndsTorn(const std::filesystem::path& file);  // the last line has no newline

  std::filesystem::path logFile_;
  std::ofstream log_;  // open from the first record after the folder was set
  bool tailChecked_ = false;  // the file's end was looked at since the folder was set
  std::vector<Record> records_;
  bool attributionStarted_ = false;
};

}  // namespace rw
