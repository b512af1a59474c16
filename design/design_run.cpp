#include "design/design_run.h"

#include <string>

#include "design/box_names.h"
#include "design/design_record.h"
#include "design/message_line.h"
#include "design/messages.h"
#include "design/result_texts.h"

namespace {

// The boxes of the vertical steel at the three stem sections.
constexpr const char* kStemSteelBoxes[3] = {box::kStemSteelHalf, box::kStemSteel08,
                                            box::kStemSteelBase};

// Notes how a stage ended in the record; true when it stopped the run.
template <typename Quantities>
bool Stops(const StageResult<Quantities>& stage, DesignRecord& record) {
  if (!stage.Stopped()) return false;
  record.stop = stage.kind;
  record.limit = stage.limit;
  record.notice = *stage.stop;
  return true;
}

// One section through the section procedure; a section that passes shows
// MsgComplete in the message line.
bool RunSection(Boxes& boxes, SectionId id, const SectionLoads& loads, const Materials& materials,
                DesignRecord& record) {
  const StageResult<SectionFigures> section = DesignSection(id, loads, materials);
  record.sections[static_cast<int>(id)] = section.quantities;
  if (Stops(section, record)) return false;
  ShowMessage(boxes, box::kMessageLine, wall_text::MsgComplete);
  return true;
}

// The shear key's four boxes: the key and its depth, or emptied.
void WriteShearKey(Boxes& boxes, const Sliding& sliding, const NumberFormat& format) {
  if (sliding.needsKey) {
    const std::string keyText = CmText(sliding.hKey, format);
    ShowMessage(boxes, box::kShearKeyMessage, wall_text::MsgShearKey);
    ShowMessage(boxes, box::kShearKeyLabel, wall_text::LabelShearKey);
    ShowMessage(boxes, box::kShearKeyDepth, keyText);
    ShowMessage(boxes, box::kShearKeyWidth, keyText);
    return;
  }
  for (const char* key :
       {box::kShearKeyMessage, box::kShearKeyLabel, box::kShearKeyDepth, box::kShearKeyWidth}) {
    boxes.SetText(key, "");
  }
}

// The whole run, filling the record; returns false when it ended early, with
// the text that ends it in record.notice.
bool Design(Boxes& boxes, const NumberFormat& format, DesignRecord& r) {
  const StageResult<DesignInputs> read = ReadDesignInputs(boxes, format, &r.inputStop);
  r.inputs = read.quantities;
  if (Stops(read, r)) return false;
  const DesignInputs& inputs = r.inputs;
  if (!Holds(kSizeFactorRelation, inputs.k, kLargestSizeFactor)) {
    Stops(StopWith<bool>(StopKind::SizeFactor, wall_text::MsgSizeFactor), r);
    return false;
  }
  const StageResult<double> surcharge = ReadSurcharge(inputs, format, &r.inputStop);
  r.q = surcharge.quantities;
  if (Stops(surcharge, r)) return false;

  const StageResult<EarthPressure> pressure = ComputeEarthPressure(inputs, surcharge.quantities);
  r.pressure = pressure.quantities;
  if (Stops(pressure, r)) return false;
  const EarthPressure& p = r.pressure;
  r.toeLength = ToeLength(p);
  // A footing as thick as half its width leaves no toe to design.
  if (!Holds(kToeLengthRelation, r.toeLength, kShortestToe)) {
    Stops(StopAtLimit<bool>(MethodLimit::ToeOfNoLength), r);
    return false;
  }

  const StageResult<Stability> stability = CheckStability(inputs, p);
  r.stability = stability.quantities;
  if (Stops(stability, r)) return false;

  const Materials materials{inputs.fc, inputs.fy};
  if (!RunSection(boxes, SectionId::Heel, HeelLoads(p, r.stability, r.footing), materials, r)) {
    return false;
  }
  if (!RunSection(boxes, SectionId::Toe, ToeLoads(p, r.stability, r.footing), materials, r)) {
    return false;
  }
  r.stem = StemPressures(p);
  for (int i = 0; i < 3; ++i) {
    const auto id = static_cast<SectionId>(static_cast<int>(SectionId::StemHalf) + i);
    if (!RunSection(boxes, id, StemSectionLoads(p, i, r.stem), materials, r)) return false;
    boxes.SetText(kStemSteelBoxes[i],
                  AreaText(r.sections[static_cast<int>(id)].flexure.As, format));
  }
  // Two thirds of the horizontal steel at the front face, one third at the back.
  StemHorizontalSteel(p, r.stem);
  boxes.SetText(box::kHorizontalFront, AreaText(FrontHorizontalSteel(r.stem), format));
  boxes.SetText(box::kHorizontalBack, AreaText(BackHorizontalSteel(r.stem), format));

  WriteResultTexts(boxes, r, format);
  const StageResult<Sliding> sliding = CheckSliding(inputs, p, r.stability);
  r.sliding = sliding.quantities;
  if (Stops(sliding, r)) return false;
  WriteShearKey(boxes, r.sliding, format);
  return true;
}

}  // namespace

DesignRecord DesignWall(Boxes& boxes, const NumberFormat& format) {
  DesignRecord record;
  if (Design(boxes, format, record)) {
    record.stop = StopKind::Complete;
  } else {
    ShowMessage(boxes, box::kMessageLine, record.notice);
  }
  return record;
}

void RunDesign(Boxes& boxes, const NumberFormat& format) { DesignWall(boxes, format); }
