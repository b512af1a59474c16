#pragma once

#include <QString>

struct PracticeCheck;
struct NumberFormat;

// The check's calculation sheet in the report (rich text, right to left):
// each part of the check's derivation under its heading, its lines (a
// Persian label, the formula left to right, the clause) and its table of
// forces with their arms and moments; "" where the check has no figure.
QString DerivationSection(const PracticeCheck& check, const NumberFormat& format);

// The check's basis (check_basis.h) under its heading, as the same lines.
QString BasisSection(const PracticeCheck& check, const NumberFormat& format);
