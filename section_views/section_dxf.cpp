#include "section_views/section_dxf.h"

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <map>
#include <vector>

namespace {

// DXF's codes for the symbols its fonts lack as letters.
constexpr std::array<std::pair<const char*, const char*>, 2> kSymbols{{{"Ø", "%%c"}, {"±", "%%p"}}};
constexpr int kMillimetres = 4;  // $INSUNITS
// dxflib refers the dimension style to the text style of this name.
constexpr const char* kStyle = "Standard";
// The layers' colours (AutoCAD's index): concrete white, bars red,
// dimensions cyan, texts yellow, soil green.
constexpr std::array<std::pair<DrawingLayer, int>, 5> kLayers{{{DrawingLayer::Concrete, 7},
                                                               {DrawingLayer::Rebar, 1},
                                                               {DrawingLayer::Dimensions, 4},
                                                               {DrawingLayer::Text, 2},
                                                               {DrawingLayer::Soil, 3}}};

// dxflib's ASCII writer, its output kept in a string rather than a file, so
// that the caller writes the file whole or not at all. Numbers are written
// in the C locale's shortest exact form.
class StringWriter : public DL_WriterA {
 public:
  StringWriter() : DL_WriterA("", DL_Codes::AC1015) {}
  const std::string& Text() const { return text_; }

  void dxfReal(int gc, double value) const override {
    char number[32];
    const auto result = std::to_chars(number, number + sizeof number, value);
    std::string written(number, result.ptr);
    if (written.find_first_of(".e") == std::string::npos) written += ".0";
    Put(gc, written);
  }
  void dxfInt(int gc, int value) const override { Put(gc, std::to_string(value)); }
  void dxfHex(int gc, int value) const override {
    char number[16];
    const auto result = std::to_chars(number, number + sizeof number, value, 16);
    std::string written(number, result.ptr);
    for (char& c : written) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    Put(gc, written);
  }
  void dxfString(int gc, const char* value) const override { Put(gc, value); }
  void dxfString(int gc, const std::string& value) const override { Put(gc, value); }

 private:
  void Put(int gc, const std::string& value) const {
    text_ += (gc < 10 ? "  " : gc < 100 ? " " : "") + std::to_string(gc) + "\n" + value + "\n";
  }
  mutable std::string text_;
};

std::string DxfText(std::string text) {
  for (const auto& [symbol, code] : kSymbols) {
    for (std::size_t at = text.find(symbol); at != std::string::npos; at = text.find(symbol, at))
      text.replace(at, std::string(symbol).size(), code);
  }
  return text;
}

DL_Attributes On(DrawingLayer layer) {
  return DL_Attributes(LayerName(layer), 256, -1, "BYLAYER", 1.0);  // colour by layer
}

void Polyline(DL_Dxf& dxf, DL_WriterA& dw, const DrawnPolyline& line) {
  dxf.writePolyline(
      dw, DL_PolylineData(static_cast<int>(line.points.size()), 0, 0, line.closed ? 1 : 0),
      On(line.layer));
  for (const SectionPoint& p : line.points) dxf.writeVertex(dw, DL_VertexData(p.x, p.y, 0, 0));
  dxf.writePolylineEnd(dw);
}

void Circle(DL_Dxf& dxf, DL_WriterA& dw, const DrawnCircle& circle) {
  dxf.writeCircle(dw, DL_CircleData(circle.centre.x, circle.centre.y, 0, circle.radius),
                  On(circle.layer));
}

void Text(DL_Dxf& dxf, DL_WriterA& dw, const DrawnText& text) {
  const int justification = text.align == TextAlign::Left     ? 0
                            : text.align == TextAlign::Centre ? 1
                                                              : 2;
  dxf.writeText(dw,
                DL_TextData(text.at.x, text.at.y, 0, text.at.x, text.at.y, 0, text.height, 1, 0,
                            justification, 0, DxfText(text.text), kStyle, 0),
                On(text.layer));
}

}  // namespace

std::string SectionDxf(const SectionDrawing& drawing) {
  // The marks in their order, each a block.
  std::vector<std::string> marks;
  for (const DrawnPolyline& line : drawing.polylines)
    if (!line.mark.empty() && std::find(marks.begin(), marks.end(), line.mark) == marks.end())
      marks.push_back(line.mark);
  for (const DrawnCircle& circle : drawing.circles)
    if (!circle.mark.empty() && std::find(marks.begin(), marks.end(), circle.mark) == marks.end())
      marks.push_back(circle.mark);

  DL_Dxf dxf;
  StringWriter dw;
  dxf.writeHeader(dw);
  dw.dxfString(9, "$INSUNITS");
  dw.dxfInt(70, kMillimetres);
  dw.dxfString(9, "$MEASUREMENT");
  dw.dxfInt(70, 1);  // metric
  dw.dxfString(9, "$EXTMIN");
  dw.coord(10, drawing.low.x, drawing.low.y);
  dw.dxfString(9, "$EXTMAX");
  dw.coord(10, drawing.high.x, drawing.high.y);
  dw.sectionEnd();

  dw.sectionTables();
  dxf.writeVPort(dw);
  dw.tableLinetypes(3);
  dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "BYBLOCK", 0, 0, 0.0));
  dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "BYLAYER", 0, 0, 0.0));
  dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
  dw.tableEnd();
  dw.tableLayers(static_cast<int>(kLayers.size()) + 1);
  dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 7, 100, "CONTINUOUS", 1.0));
  for (const auto& [layer, colour] : kLayers) {
    dxf.writeLayer(dw, DL_LayerData(LayerName(layer), 0),
                   DL_Attributes("", colour, 100, "CONTINUOUS", 1.0));
  }
  dw.tableEnd();
  dw.tableStyle(1);
  dxf.writeStyle(dw, DL_StyleData(kStyle, 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
  dw.tableEnd();
  dxf.writeView(dw);
  dxf.writeUcs(dw);
  dw.tableAppid(1);
  dxf.writeAppid(dw, "ACAD");
  dw.tableEnd();
  dxf.writeDimStyle(dw, 1, 1, 1, 1, 1);
  dxf.writeBlockRecord(dw);
  for (const std::string& mark : marks) dxf.writeBlockRecord(dw, mark);
  dw.tableEnd();
  dw.sectionEnd();

  dw.sectionBlocks();
  for (const char* space : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
    dxf.writeBlock(dw, DL_BlockData(space, 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, space);
  }
  for (const std::string& mark : marks) {
    dxf.writeBlock(dw, DL_BlockData(mark, 0, 0.0, 0.0, 0.0));
    for (const DrawnPolyline& line : drawing.polylines)
      if (line.mark == mark) Polyline(dxf, dw, line);
    for (const DrawnCircle& circle : drawing.circles)
      if (circle.mark == mark) Circle(dxf, dw, circle);
    dxf.writeEndBlock(dw, mark);
  }
  dw.sectionEnd();

  dw.sectionEntities();
  for (const DrawnPolyline& line : drawing.polylines)
    if (line.mark.empty()) Polyline(dxf, dw, line);
  for (const DrawnCircle& circle : drawing.circles)
    if (circle.mark.empty()) Circle(dxf, dw, circle);
  for (const std::string& mark : marks) {
    dxf.writeInsert(dw, DL_InsertData(mark, 0, 0, 0, 1, 1, 1, 0, 1, 1, 0, 0),
                    On(DrawingLayer::Rebar));
  }
  for (const DrawnText& text : drawing.texts) Text(dxf, dw, text);
  dw.sectionEnd();
  dxf.writeObjects(dw);
  dxf.writeObjectsEnd(dw);
  dw.dxfEOF();
  return dw.Text();
}
