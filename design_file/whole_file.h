#pragma once

#include <QString>
#include <functional>

class QIODevice;

// A file written whole or not at all: into a new file renamed over the old
// one only once every byte is on the disk, so that a failure (a folder that
// cannot be written, a full disk) leaves what stood there before and no half
// file. A device or a pipe (/dev/stdout, a FIFO) is written straight. `write`
// puts the content on the device, false when it could not. "" when written,
// else the Persian notice: "<what> «name» نوشته نشد: reason".
QString WriteWholeFile(const QString& path, const QString& what,
                       const std::function<bool(QIODevice&)>& write);

// Whether `output` names the existing file `design` (through a link or
// another spelling of its path): an export must not write over the design.
bool IsTheSameFile(const QString& output, const QString& design);
