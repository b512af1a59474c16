// The loads' derivation for the calculation sheet: the formulas of the
// earth pressure and stability stages with the run's numbers put in.
#include "design/load_derivation.h"

#include <cmath>

#include "design/check_rows.h"
#include "design/earth_pressure.h"
#include "design/stability.h"
#include "design/wall_constants.h"

namespace {

// The meaning and unit of a quantity as the quantities table gives them.
struct Named {
  std::string_view meaning;
  std::string_view unit;
};

Named NamedOf(const std::vector<NamedQuantity>& quantities, std::string_view symbol) {
  for (const NamedQuantity& q : quantities) {
    if (q.symbol == symbol) return {q.meaning, q.unit};
  }
  return {};
}

// The numbers of a formula.
class Numbers {
 public:
  explicit Numbers(const NumberFormat& format) : format_(format) {}
  // A figure the run computed.
  std::string operator()(double value) const { return FigureText(value, format_); }
  // A constant of the method, as the checks' formulas print it.
  std::string Constant(double value) const { return ConstantText(value); }

 private:
  const NumberFormat& format_;
};

// "generic = with numbers", or the generic formula alone where the run did
// not reach the quantity.
std::string Formula(const std::string& generic, double value, const std::string& numbers) {
  return std::isfinite(value) ? generic + " = " + numbers : generic;
}

// A derived quantity's row: its name and unit from the run's quantities, its
// formula with the numbers where the run reached it, and a note only then.
DerivationRow RowOf(const std::vector<NamedQuantity>& quantities, std::string_view symbol,
                    double value, const std::string& generic, const std::string& numbers,
                    std::string note = {}) {
  const Named named = NamedOf(quantities, symbol);
  return {symbol,     named.meaning,
          named.unit, Formula(generic, value, numbers),
          value,      std::isfinite(value) ? std::move(note) : std::string()};
}

// A derivation's rows as they are added, each named from the run's own
// quantities.
class DerivationRows {
 public:
  explicit DerivationRows(const DesignRecord& r) : quantities_(Quantities(r)) {}
  void operator()(std::string_view symbol, double value, const std::string& generic,
                  const std::string& numbers, std::string note = {}) {
    rows_.push_back(RowOf(quantities_, symbol, value, generic, numbers, std::move(note)));
  }
  std::vector<DerivationRow> Take() { return std::move(rows_); }

 private:
  std::vector<NamedQuantity> quantities_;
  std::vector<DerivationRow> rows_;
};

}  // namespace

std::vector<DerivationRow> LoadDerivation(const DesignRecord& r, const NumberFormat& f) {
  const Numbers n(f);
  const EarthPressure& p = r.pressure;
  const DesignInputs& in = r.inputs;
  DerivationRows add(r);
  const std::string pi = n.Constant(kMethodPi);
  const std::string radians = "(" + pi + "/180)*phi";
  add("Ka", p.Ka, "(1 - sin " + radians + ")/(sin " + radians + " + 1)",
      "(1 - sin " + n(p.phiRad) + ")/(sin " + n(p.phiRad) + " + 1)");
  add("gammaKg", p.gammaKg, "gamma*1000", n(in.gamma) + "*1000");
  const std::string floor = std::to_string(kMinimumFluidPressure);
  add("Kg", p.Kg, "max(gammaKg*Ka, " + floor + ")",
      "max(" + n(p.gammaKg) + "*" + n(p.Ka) + ", " + floor + ") = max(" + n(p.gammaKg * p.Ka) +
          ", " + floor + ")",
      p.kgAtFloor ? "کمینه " + floor + " گرفته شد" : std::string());
  add("Htot", p.Htot, "H + Df", n(in.H) + " + " + n(in.Df));
  const std::string share = n.Constant(kThicknessShare);
  add("t", p.t, share + "*Htot*k", share + "*" + n(p.Htot) + "*" + n(in.k));
  add("hs", p.hs, "q*1000/gammaKg", n(r.q) + "*1000/" + n(p.gammaKg));
  add("ps", p.ps, "Kg*hs", n(p.Kg) + "*" + n(p.hs));
  add("pa", p.pa, "Kg*Htot", n(p.Kg) + "*" + n(p.Htot));
  add("cT", p.cT, "(c10 + c10)*1000*sqrt(Ka), c10 = c*10",
      "(" + n(p.c10) + " + " + n(p.c10) + ")*1000*sqrt(" + n(p.Ka) + ")");
  const double PsBefore = p.ps * p.Htot - p.cT;
  add("Ps", p.Ps, "max(ps*Htot - cT, 0)",
      "max(" + n(p.ps) + "*" + n(p.Htot) + " - " + n(p.cT) + ", 0) = max(" + n(PsBefore) + ", 0)",
      std::isfinite(PsBefore) && PsBefore < 0 ? "منفی شد و صفر گرفته شد" : std::string());
  add("Pa", p.Pa, "pa*Htot*0.5 - cT", n(p.pa) + "*" + n(p.Htot) + "*0.5 - " + n(p.cT));
  add("MO", p.MO, "Ps*Htot*0.5 + Pa*Htot/3",
      n(p.Ps) + "*" + n(p.Htot) + "*0.5 + " + n(p.Pa) + "*" + n(p.Htot) + "/3");
  add("L0", p.L0, "sqrt(2*MO/(gammaKg*(Htot + hs)))",
      "sqrt(2*" + n(p.MO) + "/(" + n(p.gammaKg) + "*(" + n(p.Htot) + " + " + n(p.hs) + ")))");
  const std::string widthFactor = n.Constant(kWidthEstimateFactor);
  add("Bt", p.Bt, "Int(" + widthFactor + "*L0*k)",
      "Int(" + widthFactor + "*" + n(p.L0) + "*" + n(in.k) + ")");
  const std::string least = n.Constant(kLeastWidthShare);
  add("Bmin", p.Bmin, least + "*Htot", least + "*" + n(p.Htot));
  add("B", p.B, "max(Bt, Bmin)", "max(" + n(p.Bt) + ", " + n(p.Bmin) + ")");
  return add.Take();
}

std::vector<WeightRow> WeightsAndArms(const DesignRecord& r, const NumberFormat& f) {
  const std::vector<NamedQuantity> quantities = Quantities(r);
  const Numbers n(f);
  const EarthPressure& p = r.pressure;
  const Stability& s = r.stability;
  const std::string stemTop = n.Constant(kStemTop);
  const std::string concrete = std::to_string(kConcreteUnitWeight);
  const std::string width = n.Constant(kSlopedStemWidth);
  const std::string B = n(p.B), t = n(p.t), Htot = n(p.Htot), gammaKg = n(p.gammaKg);
  // The heel's backfill stands on 2B/3 - 0.3; the arms take 2/3 as a quotient first.
  const std::string backWidth = "(2*" + B + "/3 - " + stemTop + ")";
  const std::string backArm = "((2/3)*" + B + " - " + stemTop + ")";
  const auto row = [&](std::string_view weight, std::string_view arm, double W, double x,
                       const std::string& generic, const std::string& numbers,
                       const std::string& armGeneric, const std::string& armNumbers) {
    return WeightRow{weight,
                     arm,
                     NamedOf(quantities, weight).meaning,
                     Formula(generic, W, numbers),
                     Formula(armGeneric, x, armNumbers),
                     W,
                     x,
                     W * x};
  };
  return {
      row("W1", "x1", s.W1, s.x1, "gammaKg*((Htot - t) + hs)*(2*B/3 - " + stemTop + ")",
          gammaKg + "*((" + Htot + " - " + t + ") + " + n(p.hs) + ")*" + backWidth,
          "((2/3)*B - " + stemTop + ")*0.5", backArm + "*0.5"),
      row("W2", "x2", s.W2, s.x2, width + "*(Htot - t)*(" + concrete + " - gammaKg)",
          width + "*(" + Htot + " - " + t + ")*(" + concrete + " - " + gammaKg + ")",
          "((2/3)*B - " + stemTop + ") - (t - " + stemTop + ")/3",
          backArm + " - (" + t + " - " + stemTop + ")/3"),
      row("W3", "x3", s.W3, s.x3, "B*t*" + concrete, B + "*" + t + "*" + concrete, "B*0.5",
          B + "*0.5"),
      row("W4", "x4", s.W4, s.x4, stemTop + "*(Htot - t)*" + concrete,
          stemTop + "*(" + Htot + " - " + t + ")*" + concrete,
          "((2/3)*B - " + stemTop + ") + (t - " + stemTop + ")/2",
          backArm + " + (" + t + " - " + stemTop + ")/2"),
  };
}

std::vector<DerivationRow> ResultantDerivation(const DesignRecord& r, const NumberFormat& f) {
  const Numbers n(f);
  const EarthPressure& p = r.pressure;
  const Stability& s = r.stability;
  DerivationRows add(r);
  add("sumW", s.sumW, "W1 + W2 + W3 + W4",
      n(s.W1) + " + " + n(s.W2) + " + " + n(s.W3) + " + " + n(s.W4));
  add("sumWx", s.sumWx, "W1*x1 + W2*x2 + W3*x3 + W4*x4",
      n(s.W1 * s.x1) + " + " + n(s.W2 * s.x2) + " + " + n(s.W3 * s.x3) + " + " + n(s.W4 * s.x4));
  add("xbar", s.xbar, "sumWx/sumW", n(s.sumWx) + "/" + n(s.sumW));
  add("MR", s.MR, "sumW*(B - xbar)", n(s.sumW) + "*(" + n(p.B) + " - " + n(s.xbar) + ")");
  add("xR", s.xR, "(sumWx + MO)/sumW", "(" + n(s.sumWx) + " + " + n(p.MO) + ")/" + n(s.sumW));
  add("e", s.e, "xR - B/2", n(s.xR) + " - " + n(p.B) + "/2");
  return add.Take();
}
