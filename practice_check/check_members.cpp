#include "practice_check/check_members.h"

#include <cmath>
#include <utility>

#include "practice_check/aci_section.h"
#include "practice_check/check_data_reading.h"

namespace {

// Which combination the section's steel comes from, when there is an earthquake.
constexpr std::string_view kSeismicGovernsNote = "ترکیب بار با زلزله حاکم است";
constexpr std::string_view kStaticGovernsNote = "ترکیب بار بدون زلزله حاکم است";

constexpr std::string_view kResultantLeavesNote =
    "برآیند نیروها از زیر پی بیرون می‌افتد؛ فشار خاک زیر پی و نیروهای این بخش محاسبه نمی‌شوند";

SectionForces SectionOf(const MemberForce& force, const MemberForce& seismic,
                        const CheckWall& wall) {
  SectionForces section;
  section.Mu = force.Mu;
  section.Vu = force.Vu;
  section.seismicMu = seismic.Mu;  // NaN without a seismic case
  section.seismicVu = seismic.Vu;
  section.d = force.d * kCentimetresPerMetre;
  section.h = force.h * kCentimetresPerMetre;
  section.footingThickness = wall.t * kCentimetresPerMetre;
  return section;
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
    MemberDesign design = m.force->leaves || seismic.leaves
                              ? MemberWithoutFigures(m.member, std::string(kResultantLeavesNote))
                              : DesignMember(m.member, SectionOf(*m.force, seismic, check.wall),
                                             materials, format, formulas);
    // With an earthquake the sheet says which combination gave the steel.
    if (std::isfinite(seismic.Mu) && std::isfinite(design.steel.Mu)) {
      std::string& note = design.steel.note;
      if (!note.empty()) note += "؛ ";
      note += design.steel.seismicGoverns ? kSeismicGovernsNote : kStaticGovernsNote;
    }
    check.rows.push_back(std::move(design.flexure));
    check.rows.push_back(std::move(design.shear));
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
