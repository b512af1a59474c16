#include "tests/property/design_record_checks.h"

#include "design/box_names.h"
#include "design/messages.h"
#include "tests/property/text_forms.h"

namespace {

void JudgeText(const std::string& where, const std::string& text,
               std::vector<std::string>& faults) {
  if (HoldsNanOrInf(text)) faults.push_back(where + " shows nan or inf: " + text);
  for (const char* symbol : {"≥", "≤", "√", "−"}) {
    if (text.find(symbol) != std::string::npos) faults.push_back(where + " uses " + symbol);
  }
}

}  // namespace

std::vector<std::string> JudgeDesignRecord(const DesignRecord& r, const RecordingBoxes& boxes,
                                           const NumberFormat& format) {
  std::vector<std::string> faults;
  const std::string messageLine = boxes.Text(box::kMessageLine);
  if (r.Complete() != (messageLine == wall_text::MsgComplete)) {
    faults.push_back("the record ends as " + std::string(StopKindName(r.stop)) +
                     " but Text6 shows \"" + messageLine + "\"");
  }
  if (!r.Complete() && r.notice != messageLine)
    faults.push_back("the record's notice is not Text6's");

  const std::vector<CheckRow> rows = CheckRows(r);
  int decided = 0;
  for (const CheckRow& row : rows) {
    const std::string where = "check " + std::string(CheckName(row.id));
    const bool keyAsked = row.id == CheckId::Sliding && r.sliding.needsKey;
    if (row.decidedRun) {
      ++decided;
      if (row.verdict != Verdict::Failed)
        faults.push_back(where + " decided the run without failing");
    } else if (decided == 0 && row.verdict != (keyAsked ? Verdict::Failed : Verdict::Passed)) {
      faults.push_back(where + " comes before the deciding check but did not pass");
    } else if (decided > 0 && row.verdict != Verdict::NotReached) {
      faults.push_back(where + " comes after the deciding check but was reached");
    }
    JudgeText(where, CheckFormula(r, row, format), faults);
  }
  if (decided != (r.Complete() ? 0 : 1)) {
    faults.push_back(std::to_string(decided) + " checks decided a run that ended " +
                     std::string(StopKindName(r.stop)));
  }
  JudgeText("Text6's tooltip", DecidingFigures(r, format), faults);

  // The steel areas the boxes show are the record's own.
  const struct {
    SectionId section;
    const char* box;
  } kShown[] = {{SectionId::Heel, box::kHeelSteel},
                {SectionId::Toe, box::kToeSteel},
                {SectionId::StemHalf, box::kStemSteelHalf},
                {SectionId::Stem08, box::kStemSteel08},
                {SectionId::StemBase, box::kStemSteelBase}};
  if (r.Complete()) {
    for (const auto& shown : kShown) {
      const double As = r.sections[static_cast<int>(shown.section)].flexure.As;
      if (AreaText(As, format) != boxes.Text(shown.box)) {
        faults.push_back(std::string(shown.box) + " is not the record's steel area");
      }
    }
  }
  return faults;
}
