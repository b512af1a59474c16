#include "tests/recording_boxes.h"

std::string RecordingBoxes::Text(std::string_view box) const {
  const auto found = texts.find(box);
  return found == texts.end() ? std::string() : found->second;
}

void RecordingBoxes::SetText(std::string_view box, std::string_view text) {
  texts[std::string(box)] = std::string(text);
  writes.emplace_back(std::string(box), std::string(text));
}

RecordingBoxes RecordingBoxes::WithDefaults() {
  RecordingBoxes boxes;
  boxes.texts = {{"Text1", "3"},   {"Text2", "1.7"}, {"Text3", "210"},  {"Text4", "4000"},
                 {"Text5", "2.4"}, {"Text11", "1"},  {"Text7", "0"},    {"Text8", "1.2"},
                 {"Text24", "5"},  {"Text9", "35"},  {"Text10", "0.6"}, {"Text39", "0.2"}};
  return boxes;
}
