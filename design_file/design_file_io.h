#pragma once

#include <QByteArray>
#include <QString>

#include "design_file/design_file_format.h"

// Reads and checks the design file at `path`. On failure the problem is a
// whole Persian notice that names the file and what is wrong with it.
DesignFileReading ReadDesignFileAt(const QString& path);

// Writes `bytes` to `path` atomically: either the whole new file is there,
// or any earlier file at `path` is as it was. Returns "" on success, else a
// Persian notice that names the file and the reason.
QString WriteDesignFileAt(const QString& path, const QByteArray& bytes);
