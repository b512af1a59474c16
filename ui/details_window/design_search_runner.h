#pragma once

#include <QObject>
#include <atomic>
#include <memory>
#include <thread>

#include "design_search/design_search.h"

// Runs the design to current practice off the window's thread, so the
// window stays live: its progress and its end come back as signals on the
// thread that started it, and Cancel stops it at the search's next look.
// One search at a time; destroying the runner stops a search and waits
// for its thread.
class DesignSearchRunner : public QObject {
  Q_OBJECT

 public:
  explicit DesignSearchRunner(QObject* parent = nullptr);
  ~DesignSearchRunner() override;

  bool Running() const { return running_; }
  // Starts a search of `input`; nothing when one runs.
  void Start(DesignSearchInput input);
  // Asks the running search to stop: it ends with DesignOutcome::Cancelled.
  void Cancel();

 signals:
  // The fraction done, 0 to 1, now and then.
  void Progressed(double done);
  // The search has ended, `result` its end (Cancelled when stopped).
  void Finished(const DesignResult& result);

 private:
  void Join();

  std::thread thread_;
  std::shared_ptr<std::atomic<bool>> cancel_;
  bool running_ = false;
};
