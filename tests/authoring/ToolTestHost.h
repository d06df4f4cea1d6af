#pragma once
// A tool host for tests: records messages, information notices, questions and waits; answers
// questions as told; a Reload reopens the main query on the table as the run controls do.

#include <string>
#include <vector>

#include "authoring/ToolHost.h"
#include "database/DataModule.h"

class TToolTestHost : public TToolHost {
public:
  explicit TToolTestHost(TDataModule1& data) : data_(data) {}
  void Message(const std::string& text) override { messages.push_back(text); }
  void Inform(const std::string& text) override { notices.push_back(text); }
  bool Confirm(const std::string& question) override {
    questions.push_back(question);
    return answer;
  }
  void Wait(uint32_t ms) override { waited += ms; }
  void ReloadTable(const std::string& name) override {
    reloads.push_back(name);
    data_.ScriptRead(name);
  }
  void ShowGridTab(bool sub) override { subTabShown = sub; }
  void StopRun() override { ++stops; }

  std::vector<std::string> messages, notices, questions, reloads;
  bool answer = true;
  uint32_t waited = 0;
  int stops = 0;
  bool subTabShown = false;

private:
  TDataModule1& data_;
};
