#include "design/run_outcome.h"

std::string_view StopKindName(StopKind kind) {
  switch (kind) {
    case StopKind::Complete:
      return "complete";
    case StopKind::SizeFactor:
      return "size_factor";
    case StopKind::Overturning:
      return "overturning";
    case StopKind::MiddleThird:
      return "middle_third";
    case StopKind::Bearing:
      return "bearing";
    case StopKind::HeelShear:
      return "heel_shear";
    case StopKind::HeelFlexure:
      return "heel_flexure";
    case StopKind::ToeShear:
      return "toe_shear";
    case StopKind::ToeFlexure:
      return "toe_flexure";
    case StopKind::StemShear:
      return "stem_shear";
    case StopKind::StemFlexure:
      return "stem_flexure";
    case StopKind::InvalidInput:
      return "invalid_input";
    case StopKind::OutsideMethod:
      return "outside_method";
  }
  return "outside_method";
}

StopKind ShearStop(SectionId section) {
  switch (section) {
    case SectionId::Heel:
      return StopKind::HeelShear;
    case SectionId::Toe:
      return StopKind::ToeShear;
    default:
      return StopKind::StemShear;
  }
}

StopKind FlexureStop(SectionId section) {
  switch (section) {
    case SectionId::Heel:
      return StopKind::HeelFlexure;
    case SectionId::Toe:
      return StopKind::ToeFlexure;
    default:
      return StopKind::StemFlexure;
  }
}
