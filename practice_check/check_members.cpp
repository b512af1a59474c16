#include "practice_check/check_members.h"

#include <cmath>
#include <utility>

#include "practice_check/aci_section.h"
#include "practice_check/check_data_reading.h"
#include "practice_check/development_length.h"
#include "practice_check/figure_text.h"

namespace {

// Which combination the section's steel comes from, when there is an earthquake.
constexpr std::string_view kSeismicGovernsNote = "ترکیب بار با زلزله حاکم است";
constexpr std::string_view kStaticGovernsNote = "ترکیب بار بدون زلزله حاکم است";

constexpr std::string_view kNoBarsNote = "میلگردی انتخاب نشد؛ طول مهاری محاسبه نشد";

// Why the heel or the toe has no figure: which resultant leaves the base,
// its e against B/2.
constexpr std::string_view kServiceLeaves = "برآیند بارهای بهره‌برداری";
constexpr std::string_view kSeismicServiceLeaves =
    "برآیند بارهای بهره‌برداری با زلزله";
constexpr std::string_view kFactoredLeaves = "برآیند ترکیب بار ضریب‌دار";
constexpr std::string_view kLeavesBase = "از زیر پی بیرون می‌افتد";
constexpr std::string_view kServiceWithin =
    "برآیند بارهای بهره‌برداری درون پی است";
constexpr std::string_view kNoFiguresHere =
    "فشار خاک زیر پی و نیروهای این بخش محاسبه نمی‌شوند";

std::string LeavesNote(const MemberForce& force, const MemberForce& seismic,
                       const PracticeCheck& check, const NumberFormat& format) {
  using n = FormulaText::Figure;
  FormulaText text(format);
  const double halfB = check.wall.B / 2;
  if (force.leaves && !force.factoredLeaves) {
    text << kServiceLeaves << " " << kLeavesBase << ": |e| = " << n{std::fabs(check.stability.e)};
  } else if (seismic.leaves && !seismic.factoredLeaves) {
    text << kSeismicServiceLeaves << " " << kLeavesBase
         << ": |e| = " << n{std::fabs(check.seismic.e)};
  } else {
    const MemberForce& leaving = force.leaves ? force : seismic;
    text << kFactoredLeaves << " U = " << CombinationText(leaving.leavingCombination, format) << " "
         << kLeavesBase << ": |eu| = " << n{std::fabs(leaving.leavingE)};
  }
  text << " m >= B/2 = " << n{halfB} << " m";
  if ((force.leaves && force.factoredLeaves) || (!force.leaves && seismic.factoredLeaves)) {
    text << "، " << kServiceWithin;
  }
  text << "؛ " << kNoFiguresHere;
  return text.Take();
}

SectionForces SectionOf(const MemberForce& force, const MemberForce& seismic, SectionMember member,
                        const CheckSoil& soil) {
  SectionForces section;
  // The stem takes the size effect; the footing's members as the engineer says.
  section.sizeEffect = member == SectionMember::Stem || soil.footingSizeEffect;
  section.Mu = force.Mu;
  section.Vu = force.Vu;
  section.seismicMu = seismic.Mu;  // NaN without a seismic case
  section.seismicVu = seismic.Vu;
  section.d = force.d * kCentimetresPerMetre;
  section.h = force.h * kCentimetresPerMetre;
  section.cover = force.cover * kCentimetresPerMetre;
  return section;
}

// Where each member's tension bars are anchored, cm: the stem's into the
// footing down to its bottom mat (the footing's bottom cover below), the
// heel's top bars from the stem's back face on to the toe's end, the toe's
// bottom bars from the stem's front face on to the heel's end (the end
// cover, cast against earth, short of each end).
struct AnchorageFacts {
  SectionMember member;
  PracticeCheckId id;
  std::string_view word;
  std::string_view name;
};

constexpr AnchorageFacts kAnchorages[] = {
    {SectionMember::Stem, PracticeCheckId::StemAnchorage, "stem_anchorage",
     "مهار میلگرد دیوار در پی"},
    {SectionMember::Heel, PracticeCheckId::HeelAnchorage, "heel_anchorage", "مهار میلگرد پاشنه"},
    {SectionMember::Toe, PracticeCheckId::ToeAnchorage, "toe_anchorage", "مهار میلگرد پنجه"},
};

const AnchorageFacts* AnchorageFactsOf(SectionMember member) {
  for (const AnchorageFacts& facts : kAnchorages) {
    if (facts.member == member) return &facts;
  }
  return nullptr;
}

double AvailableLength(SectionMember member, const CheckWall& wall, const CheckSoil& soil) {
  const double endCover = soil.coverEarth / kMillimetresPerMetre * kCentimetresPerMetre;
  switch (member) {
    case SectionMember::Stem:
      return wall.t * kCentimetresPerMetre - endCover;
    case SectionMember::Heel:
      return (wall.stemBase + wall.toe) * kCentimetresPerMetre - endCover;
    case SectionMember::Toe:
      return (wall.stemBase + wall.heel) * kCentimetresPerMetre - endCover;
    case SectionMember::Key:
      break;
  }
  return kNotReached;
}

// The member's anchorage row, and its development figures on its steel row.
PracticeCheckRow AnchorageOfMember(const AnchorageFacts& facts, SteelRow& steel,
                                   const PracticeCheckRow& flexure, const CheckWall& wall,
                                   const CheckSoil& soil, const AciMaterials& materials,
                                   const NumberFormat& format, CheckFormulas formulas) {
  if (!std::isfinite(steel.diameter)) {
    return AnchorageRowWithoutFigures(
        facts.id, facts.word, facts.name,
        flexure.note.empty() ? std::string(kNoBarsNote) : flexure.note);
  }
  AnchoredBar bar;
  bar.db = steel.diameter;
  bar.cover = steel.cover;
  bar.spacing = steel.spacing;
  bar.sideCover = steel.cover;
  // The heel's top bars have the footing's depth below them, cast in one lift.
  if (facts.member == SectionMember::Heel) bar.concreteBelow = steel.h - steel.cover - bar.db / 10;
  const Anchorage anchorage =
      AnchorageOf(bar, AvailableLength(facts.member, wall, soil), materials);
  steel.ld = anchorage.straight.ld;
  steel.ldAvailable = anchorage.available;
  steel.hookNeeded = anchorage.hooked;
  if (anchorage.hooked) steel.ldh = anchorage.hook.ldh;
  if (facts.member == SectionMember::Stem) steel.lap = ClassBLapLength(anchorage.straight.ld);
  PracticeCheckRow row =
      AnchorageRow(facts.id, facts.word, facts.name, anchorage, bar, materials, format, formulas);
  // The hook, on the steel's row too: the schedule bends these bars.
  if (anchorage.hooked) {
    if (!steel.note.empty()) steel.note += "؛ ";
    steel.note += row.note;
  }
  return row;
}

}  // namespace

void AddMemberChecks(PracticeCheck& check, const MemberForces& forces, const NumberFormat& format,
                     CheckFormulas formulas) {
  const AciMaterials materials{check.soil.fc, check.soil.fy};
  check.steel.reserve(8);  // four flexural steels and four of shrinkage
  const struct {
    SectionMember member;
    const MemberForce* force;
    const MemberForce* seismic;  // the key's passive force is the static one
  } members[] = {{SectionMember::Stem, &forces.stem, &forces.stemSeismic},
                 {SectionMember::Heel, &forces.heel, &forces.heelSeismic},
                 {SectionMember::Toe, &forces.toe, &forces.toeSeismic},
                 {SectionMember::Key, &forces.key, nullptr}};
  const MemberForce none;
  for (const auto& m : members) {
    if (m.member == SectionMember::Key && !forces.keyDesigned) continue;
    const MemberForce& seismic = m.seismic != nullptr ? *m.seismic : none;
    MemberDesign design =
        m.force->leaves || seismic.leaves
            ? MemberWithoutFigures(m.member, LeavesNote(*m.force, seismic, check, format))
            : DesignMember(m.member, SectionOf(*m.force, seismic, m.member, check.soil), materials,
                           format, formulas);
    // With an earthquake the sheet says which combination gave the steel.
    if (std::isfinite(seismic.Mu) && std::isfinite(design.steel.Mu)) {
      std::string& note = design.steel.note;
      if (!note.empty()) note += "؛ ";
      note += design.steel.seismicGoverns ? kSeismicGovernsNote : kStaticGovernsNote;
    }
    // The terms are the sheet's: a run of figures alone (the search) keeps none.
    if (formulas == CheckFormulas::Written && std::isfinite(design.steel.Mu)) {
      for (const MemberForce* force : {m.force, m.seismic}) {
        if (force == nullptr || !std::isfinite(force->Mu)) continue;
        const bool merged = std::isfinite(force->termsMu);
        design.steel.combinations.push_back({CombinationText(force->combination, format),
                                             force->terms, merged ? force->termsMu : force->Mu,
                                             merged ? force->termsVu : force->Vu});
        if (std::isfinite(force->shearVu)) {
          design.steel.combinations.push_back({CombinationText(force->shearCombination, format),
                                               force->shearTerms, force->shearMu, force->shearVu});
        }
      }
    }
    design.steel.cover = m.force->cover * kCentimetresPerMetre;
    check.rows.push_back(std::move(design.flexure));
    check.rows.push_back(std::move(design.shear));
    if (const AnchorageFacts* anchorage = AnchorageFactsOf(m.member)) {
      check.rows.push_back(AnchorageOfMember(*anchorage, design.steel, check.rows.end()[-2],
                                             check.wall, check.soil, materials, format, formulas));
    }
    check.steel.push_back(std::move(design.steel));
  }
  const CheckWall& w = check.wall;
  for (SteelRow& row : StemHorizontalSteel(w.stemTop * kCentimetresPerMetre,
                                           w.stemBase * kCentimetresPerMetre, format)) {
    check.steel.push_back(std::move(row));
  }
  for (SteelRow& row : FootingLongitudinalSteel(w.t * kCentimetresPerMetre, format)) {
    check.steel.push_back(std::move(row));
  }
}
