#pragma once

class QWidget;
class WidgetBoxes;

// Ctrl+C on `window` with no text selected in the focused box copies the
// design's summary (DesignSummary) to the clipboard; with a selection it
// copies the selection, as always.
void CopySummaryOnCopyKey(QWidget& window, const WidgetBoxes& boxes);
