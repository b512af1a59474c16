#include "ui/details_window/design_search_runner.h"

#include <QMetaObject>
#include <QPointer>
#include <cmath>
#include <utility>

namespace {

// Progress is sent on at most this many steps: a queued call a wall
// would flood the window's thread for nothing.
constexpr double kProgressSteps = 100;

}  // namespace

DesignSearchRunner::DesignSearchRunner(QObject* parent) : QObject(parent) {
  qRegisterMetaType<DesignResult>("DesignResult");
}

DesignSearchRunner::~DesignSearchRunner() {
  if (cancel_) cancel_->store(true);
  Join();
}

void DesignSearchRunner::Join() {
  if (thread_.joinable()) thread_.join();
}

void DesignSearchRunner::Start(DesignSearchInput input) {
  if (running_) return;
  // The thread of a search that has ended is joined before the next starts.
  Join();
  running_ = true;
  cancel_ = std::make_shared<std::atomic<bool>>(false);
  QPointer<DesignSearchRunner> self(this);
  thread_ = std::thread([self, input = std::move(input), cancel = cancel_]() {
    double sent = -1;
    DesignSearchControl control;
    control.cancel = cancel.get();
    control.progress = [&](double done) {
      const double step = std::floor(done * kProgressSteps) / kProgressSteps;
      if (step <= sent) return;
      sent = step;
      QMetaObject::invokeMethod(
          self,
          [self, step] {
            if (self) emit self->Progressed(step);
          },
          Qt::QueuedConnection);
    };
    DesignResult result = DesignToCurrentPractice(input, control);
    QMetaObject::invokeMethod(
        self,
        [self, result = std::move(result)] {
          if (!self) return;
          self->running_ = false;
          emit self->Finished(result);
        },
        Qt::QueuedConnection);
  });
}

void DesignSearchRunner::Cancel() {
  if (running_ && cancel_) cancel_->store(true);
}
