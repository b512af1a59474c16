#include "ui/details_window/detailing_words.h"

#include "detailing/wall_detailing.h"
#include "practice_check/figure_text.h"
#include "ui/controls/core_text.h"

namespace {

QString Figure(double value, const NumberFormat& format) {
  return CoreText(CheckFigureText(value, format));
}

}  // namespace

QString ShapeWords(BarShape shape) {
  switch (shape) {
    case BarShape::Straight:
      return QStringLiteral("مستقیم");
    case BarShape::L:
      return QStringLiteral("L");
    case BarShape::U:
      return QStringLiteral("U");
  }
  return {};
}

QString CutoffWords(const WallDetailing& detailing, const NumberFormat& format) {
  const StemCutoff& c = detailing.cutoff;
  const QString none = QStringLiteral(
      "میلگردهای پشت دیوار همه تا بالای دیوار می‌روند: ");
  switch (c.verdict) {
    case CutoffVerdict::Cut: {
      const bool a = c.shearCase == "7.7.3.5(a)";
      const double limit = (a ? kShearShareA : kShearShareB) * c.phiVn;
      return QStringLiteral(
                 "نیمی از میلگردهای پشت دیوار (S2) %1 m بالای روی پی قطع می‌شوند: نیم دیگر از "
                 "%2 m به بالا بس است و میلگردها بیشترِ d و 12 db (%3 m) از آن می‌گذرند، دست‌کم "
                 "ld = %4 m (ACI 318-19 7.7.3.3، 7.7.3.4)؛ در نقطه قطع Vu = %5 t/m <= %6 t/m (%7)")
          .arg(Figure(c.cutHeight, format), Figure(c.theoreticalHeight, format),
               Figure(c.extension, format), Figure(c.ld, format), Figure(c.Vu, format),
               Figure(limit, format),
               QString::fromUtf8(c.shearCase.data(), static_cast<int>(c.shearCase.size())));
    }
    case CutoffVerdict::SpacingTooWide:
      return none +
             QStringLiteral(
                 "دو برابر فاصله آن‌ها از بیشترین فاصله مجاز بیشتر است (ACI 318-19 7.7.2.3)");
    case CutoffVerdict::HalfNeverEnough:
      return none +
             QStringLiteral(
                 "نیمی از آن‌ها لنگر یا کمینه آرماتور را در هیچ ارتفاعی تأمین نمی‌کند "
                 "(ACI 318-19 7.6.1.1)");
    case CutoffVerdict::NotDeveloped:
      return none +
             QStringLiteral("میلگردهای ممتد پس از نقطه قطع نظری ld ندارند (ACI 318-19 7.7.3.4)");
    case CutoffVerdict::ShearTooHigh:
      return none +
             QStringLiteral(
                 "برش در نقطه قطع از آنچه ACI 318-19 7.7.3.5 می‌پذیرد بیشتر است");
    case CutoffVerdict::AboveTheTop:
      return none +
             QStringLiteral(
                 "نقطه قطع به بالای دیوار می‌رسد (ACI 318-19 7.7.3.3)");
  }
  return {};
}

QString StemBaseWords(const WallDetailing& detailing, const NumberFormat& format) {
  if (detailing.continuousStemBars) {
    return QStringLiteral(
        "میلگردهای پشت دیوار یکسره تا پی می‌روند و با قلاب استاندارد روی میلگردهای پایین پی "
        "می‌نشینند (ACI 318-19 25.4.3.1)");
  }
  if (detailing.Bar("D1") == nullptr) return {};
  return QStringLiteral(
             "میلگردهای انتظار D1 با قلاب استاندارد روی میلگردهای پایین پی، با وصله پوششی "
             "رده B به طول %1 m بالای روی پی (ACI 318-19 جدول 25.5.2.1، 25.4.3.1)")
      .arg(Figure(detailing.lap, format));
}
