#pragma once

#include <QWidget>
#include <vector>

struct DerivationPart;
class QVBoxLayout;

// The check's calculation sheet on the details window's page, as the
// report prints it: each part's heading, its lines (a Persian label with
// the clause, the formula left to right beneath) and its table of forces.
// Made anew for every check shown; empty for a check with no figure.
class DerivationView : public QWidget {
  Q_OBJECT

 public:
  explicit DerivationView(QWidget* parent);

  void Show(const std::vector<DerivationPart>& parts);

 private:
  QVBoxLayout* layout_ = nullptr;
};
