#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "design/box_names.h"
#include "tests/practice_check_fixture.h"

// The site's data (bearing capacity computed, sliding on the soil, the
// passive in front of the footing, pressure at rest, strip and line loads, a
// battered front face) each default to the check as it stood before them:
// these walls keep the figures the check gave then, to 1e-12 relative.
// Figures: the static and seismic sums, factors, e and qmax, and each
// steel's factored moment (the steel areas follow the section's own rules,
// which change on their own).

namespace {

constexpr double kNaN = kNotReached;

struct DefaultsCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> boxes;
  std::initializer_list<std::pair<const char*, const char*>> data;
  std::vector<double> figures;
};

std::vector<double> FiguresOf(const PracticeCheck& check) {
  std::vector<double> f;
  const auto add = [&f](const StabilityCase& s) {
    for (double v :
         {s.sumV, s.sumMR, s.sumH, s.sumMO, s.FSoverturning, s.FSsliding, s.e, s.qmax, s.qmin}) {
      f.push_back(v);
    }
  };
  add(check.stability);
  if (check.seismicCase) add(check.seismic);
  for (const SteelRow& row : check.steel) f.push_back(row.Mu);
  return f;
}

const DefaultsCase kCases[] = {
    {"the window's defaults",
     {},
     {},
     {14.288398958187111, 22.310540224126701, 4.0632246164008592, 5.6885142046283388,
      3.9220329635415525, 2.1099103605963356, 0.096676741338968863, 6.9751358755291362,
      4.3648638126193555, 6.6350829682784935, 3.646832037083636, 3.1000659445638914, kNaN, kNaN,
      kNaN, kNaN}},
    {"a surcharge behind a sloping backfill",
     {{box::kSurcharge, "1.5"}},
     {{"beta", "10"}},
     {15.720969009831061, 25.789319941512513, 6.505768622798298, 11.005299133341609,
      2.3433547447503082, 1.449879687952774, 0.31959857191456686, 10.985645299494202,
      1.4913147987347222, 11.551282453804873, 8.4255570103508219, 4.9851859307357325, kNaN, kNaN,
      kNaN, kNaN}},
    {"a key with its passive counted",
     {{box::kBaseFriction, "0.45"}},
     {{"key_depth_cm", "40"}, {"key_width_cm", "40"}, {"passive", "counted"}},
     {14.672398958187111, 22.709900209478263, 4.0632246164008592, 5.6885142046283388,
      3.9922375848162313, 1.7484740515814436, 0.099904306520135044, 7.2073354292640168,
      4.437426177486552, 6.6350829682784935, 3.5523680392808976, 3.1908606060222242,
      0.21412840586593801, kNaN, kNaN, kNaN, kNaN}},
    {"water behind the wall, gamma_sat given",
     {},
     {{"hw", "2"}, {"gamma_sat", "1.7"}},
     {11.768398975809804, 22.310540042362231, 5.5212444823169449, 10.894127064050918,
      2.0479419701266255, 1.2788855281958591, 0.28990936361257069, 7.8935158371108836,
      1.4464837741977425, 7.4018676964974652, 6.4355015958517283, 3.5679226597890912, kNaN, kNaN,
      kNaN, kNaN}},
    {"an earthquake with a surcharge",
     {{box::kSurcharge, "1"}},
     {{"kh", "0.2"}, {"kv", "0.05"}},
     {14.288398958187111,
      22.310540224126701,
      5.2013827920182143,
      8.0786462648815629,
      2.761668167241357,
      1.6482231857132317,
      0.26395454952780761,
      9.2333863265303417,
      2.1066133616181499,
      13.573979010277755,
      21.195013212920365,
      10.215215328570791,
      18.828361694277604,
      1.1256960938540947,
      0.79728008346692503,
      1.0856478595141392,
      51.902559296697021,
      0,
      13.633844815797143,
      7.580074747885317,
      10.084662727281863,
      kNaN,
      kNaN,
      kNaN,
      kNaN}},
    {"the tension crack",
     {},
     {{"backfill_cohesion", "tension_crack"}},
     {14.288398958187111, 22.310540224126701, 0, 0, kNaN, kNaN, -0.30144443523756248,
      9.7394997926780089, 1.6004998954704841, 0, -0.90397932661903369, 0.74038597819954433, kNaN,
      kNaN, kNaN, kNaN}},
    {"the engineer's wall",
     {},
     {{"B_check_cm", "300"},
      {"t_check_cm", "50"},
      {"toe_check_cm", "90"},
      {"stem_base_cm", "50"},
      {"phi_foundation", "30"},
      {"gamma_foundation", "1.9"}},
     {17.844999565601334, 32.301465924453709, 4.0632246164008592, 5.6885142046283388,
      5.6783660482331761, 2.6350992562903985, 0.0086605565894517511, 6.0513649409181989,
      5.8453014361493567, 6.2226607213513425, 3.7212922691041239, 2.98503630223437, kNaN, kNaN,
      kNaN, kNaN}},
};

TEST(PracticeCheckDefaults, EachWallKeepsItsFiguresFromBeforeTheSitesData) {
  for (const DefaultsCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const PracticeCheck check = CheckWith(c.boxes, c.data);
    const std::vector<double> figures = FiguresOf(check);
    EXPECT_EQ(figures.size(), c.figures.size()) << check.notice;
    if (figures.size() != c.figures.size()) continue;
    for (std::size_t i = 0; i < figures.size(); ++i) {
      SCOPED_TRACE(i);
      if (std::isnan(c.figures[i])) {
        EXPECT_TRUE(std::isnan(figures[i]));
      } else {
        EXPECT_NEAR(figures[i], c.figures[i], 1e-12 * std::fabs(c.figures[i]));
      }
    }
  }
}

}  // namespace
