#include "ui/details_window/practice_design_bar.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <utility>

#include "ui/details_window/design_search_runner.h"
#include "ui/details_window/paragraph.h"

namespace {

// A search that ends sooner shows no progress: a bar that flashes for a
// moment says nothing.
constexpr int kProgressAfterMs = 100;
constexpr int kProgressSteps = 1000;

}  // namespace

PracticeDesignBar::PracticeDesignBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("practiceDesignBar"));
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  design_ = new QPushButton(QStringLiteral("طراحی به ضوابط روز"), this);
  design_->setObjectName(QStringLiteral("designToPractice"));
  design_->setAutoDefault(false);
  design_->setAccessibleName(design_->text());
  const QString what = QStringLiteral(
      "ارزان‌ترین دیوار شبکه ۵ سانتی‌متری که همه کنترل‌های ضوابط روز را برآورد؛ "
      "اندازه‌های تایپ‌شده ثابت می‌مانند");
  design_->setToolTip(what);
  design_->setAccessibleDescription(what);
  layout->addWidget(design_, 0, 0);
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("designProgress"));
  progress_->setAccessibleName(QStringLiteral("پیشرفت طراحی به ضوابط روز"));
  progress_->setRange(0, kProgressSteps);
  progress_->hide();
  layout->addWidget(progress_, 0, 1);
  cancel_ = new QPushButton(QStringLiteral("لغو"), this);
  cancel_->setObjectName(QStringLiteral("cancelDesign"));
  cancel_->setAutoDefault(false);
  cancel_->setAccessibleName(QStringLiteral("لغو طراحی به ضوابط روز"));
  cancel_->hide();
  layout->addWidget(cancel_, 0, 2);
  layout->setColumnStretch(1, 1);
  outcome_ = Paragraph(this);
  outcome_->setObjectName(QStringLiteral("designOutcome"));
  outcome_->setAccessibleName(QStringLiteral("نتیجه طراحی به ضوابط روز"));
  outcome_->hide();
  layout->addWidget(outcome_, 1, 0, 1, 3);

  runner_ = new DesignSearchRunner(this);
  showProgress_ = new QTimer(this);
  showProgress_->setSingleShot(true);
  showProgress_->setInterval(kProgressAfterMs);
  connect(showProgress_, &QTimer::timeout, this, [this] {
    if (!runner_->Running()) return;
    progress_->show();
    cancel_->show();
  });
  connect(design_, &QPushButton::clicked, this, &PracticeDesignBar::Requested);
  connect(cancel_, &QPushButton::clicked, runner_, &DesignSearchRunner::Cancel);
  connect(runner_, &DesignSearchRunner::Progressed, this, [this](double done) {
    progress_->setValue(static_cast<int>(std::lround(done * kProgressSteps)));
  });
  connect(runner_, &DesignSearchRunner::Finished, this, &PracticeDesignBar::OnFinished);
}

bool PracticeDesignBar::Running() const { return runner_->Running(); }

void PracticeDesignBar::Run(DesignSearchInput input) {
  if (runner_->Running()) return;
  outcome_->hide();
  progress_->setValue(0);
  design_->setEnabled(false);
  runner_->Start(std::move(input));
  showProgress_->start();
}

void PracticeDesignBar::ShowRefusal(const QString& notice) {
  outcome_->setText(notice);
  outcome_->show();
}

void PracticeDesignBar::OnFinished(const DesignResult& result) {
  showProgress_->stop();
  progress_->hide();
  cancel_->hide();
  design_->setEnabled(true);
  switch (result.outcome) {
    case DesignOutcome::Complete:
      outcome_->hide();
      emit Found(result);
      return;
    case DesignOutcome::Cancelled:
      outcome_->setText(
          QStringLiteral("طراحی لغو شد؛ اندازه‌ها دست نخوردند."));
      break;
    case DesignOutcome::None:
    case DesignOutcome::Data:
      outcome_->setText(QString::fromStdString(result.notice));
      break;
  }
  outcome_->show();
}
