#pragma once

class QTextDocument;

// Every row of every table of `document`, laid out in pages `pageHeight`
// tall (its page size set), stands whole on one page. Qt's layout moves a
// row to the next page only when no line of it fits; a row of several lines
// it parts, and each page then draws the whole row, clipped, so its text is
// in both pages' text and the printed row is cut. Here a row that a page
// would part starts the next page: the table is split before it, the rest
// after a page break and under the table's header rows again. Where the
// header rows or the first row would be parted, the table (with its heading)
// starts the next page. A row taller than a page, already at the top of
// one, is left as the layout breaks it: drawn, over as many pages as it
// takes. Returns the first place in the document from which the layout
// moved, -1 where nothing moved.
int KeepRowsWhole(QTextDocument& document, double pageHeight);
